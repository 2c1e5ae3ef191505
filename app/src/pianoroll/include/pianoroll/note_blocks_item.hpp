#pragma once
// `NoteBlocks`: every note of the piano roll's grid drawn by one item as large as the grid's view, and
// the pointer gestures on them. A block is a rectangle with a 1 px border and corners rounded off,
// drawn as opaque as its note is loud, its pitch written in it when it is wide enough; the selected
// note's block is lighter with a border in the text colour (the shapes: note_drawing_rules.hpp).
//
//   NoteBlocks { anchors.fill: grid; notes: PianoRollState.notes; selectedNote: PianoRollState.selectedNote
//                beatWidth: …; rowHeight: …; scrollX: …; scrollY: …; highestNote: 127
//                noteColor: Theme.green; textColor: Theme.text }
//
// On a block: a right press asks to delete its note, a Control press to toggle its selection, any other
// left press starts a drag (`dragStarted`) that moves the note or, from its right-hand 6 px, resizes it,
// in quarter beats from where it was at the press and measured in the grid's content, so the drag goes
// on unchanged while the notes are republished and the view scrolls; the release ends it. A wheel turn
// over a block asks the panel to scroll or zoom, as one over empty grid does. What falls on no block
// (presses, wheel turns) goes on to the items under this one: the grid's own touch area.

#include "pianoroll/note_layer_item.hpp"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class NoteBlocksItem : public NoteLayerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(NoteBlocks)
    Q_PROPERTY(double beatWidth READ beatWidth WRITE setBeatWidth NOTIFY viewChanged)
    Q_PROPERTY(double rowHeight READ rowHeight WRITE setRowHeight NOTIFY viewChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY viewChanged)
    Q_PROPERTY(double scrollY READ scrollY WRITE setScrollY NOTIFY viewChanged)
    Q_PROPERTY(int highestNote READ highestNote WRITE setHighestNote NOTIFY viewChanged)
    Q_PROPERTY(QColor noteColor READ noteColor WRITE setNoteColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY coloursChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    Q_PROPERTY(bool resizing READ resizing NOTIFY dragChanged)

public:
    explicit NoteBlocksItem(QQuickItem* parent = nullptr);

    double beatWidth() const { return view_.beat_width; }
    void setBeatWidth(double v) { if (set_view(view_.beat_width, v)) Q_EMIT viewChanged(); }
    double rowHeight() const { return view_.row_height; }
    void setRowHeight(double v) { if (set_view(view_.row_height, v)) Q_EMIT viewChanged(); }
    double scrollX() const { return view_.scroll_x; }
    void setScrollX(double v) { if (set_view(view_.scroll_x, v)) Q_EMIT viewChanged(); }
    double scrollY() const { return view_.scroll_y; }
    void setScrollY(double v) { if (set_view(view_.scroll_y, v)) Q_EMIT viewChanged(); }
    int highestNote() const { return view_.highest_note; }
    void setHighestNote(int v) { if (set_view(view_.highest_note, v)) Q_EMIT viewChanged(); }
    QColor noteColor() const { return note_colour_; }
    void setNoteColor(const QColor& c) { if (set_view(note_colour_, c)) Q_EMIT coloursChanged(); }
    QColor textColor() const { return text_colour_; }
    void setTextColor(const QColor& c) { if (set_view(text_colour_, c)) Q_EMIT coloursChanged(); }
    bool dragging() const { return drag_ == Drag::Move; }
    bool resizing() const { return drag_ == Drag::Resize; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void viewChanged();
    void coloursChanged();
    void dragChanged();
    void deleteRequested(int noteId);
    void toggleRequested(int noteId);
    // A move or resize drag began on the note: the panel selects it and opens the gesture.
    void dragStarted(int noteId);
    void startDragged(int noteId, double start);
    void lengthDragged(int noteId, double length);
    void dragEnded();
    void zoomRequested(double factor);
    void scrollRequested(double dx, double dy);

protected:
    Box shape(const daw::Note& note) const override { return block_box(note, view_); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Move, Resize };
    void end_drag();
    void show_cursor(Qt::CursorShape shape);

    GridView view_;
    QColor note_colour_{0x4c, 0xaf, 0x50};
    QColor text_colour_{Qt::white};
    Drag drag_ = Drag::None;
    int drag_note_ = -1;
    double press_x_ = 0;  // the pointer's x in the grid's content at the press
    double drag_origin_ = 0;  // the note's start (a move) or length (a resize) at the press
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    bool cursor_set_ = false;
};

}  // namespace zorvi
