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
// anywhere over the grid asks the panel to scroll (Shift: across) or, with Control, to zoom. A press
// on no block goes on to the items under this one: the grid's own touch area.

#include "pianoroll/note_layer_item.hpp"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// The base is named in full: Qt's type registration finds a base class by its qualified name only.
class NoteBlocksItem : public zorvi::NoteLayerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(NoteBlocks)
    Q_PROPERTY(double rowHeight READ rowHeight WRITE setRowHeight NOTIFY viewChanged)
    Q_PROPERTY(double scrollY READ scrollY WRITE setScrollY NOTIFY viewChanged)
    Q_PROPERTY(int highestNote READ highestNote WRITE setHighestNote NOTIFY viewChanged)
    Q_PROPERTY(QColor noteColor READ noteColor WRITE setNoteColor NOTIFY coloursChanged)

public:
    explicit NoteBlocksItem(QQuickItem* parent = nullptr);

    double rowHeight() const { return row_height_; }
    void setRowHeight(double v) { set_input(row_height_, v, &NoteLayerItem::viewChanged); }
    double scrollY() const { return scroll_y_; }
    void setScrollY(double v) { set_input(scroll_y_, v, &NoteLayerItem::viewChanged); }
    int highestNote() const { return highest_note_; }
    void setHighestNote(int v) { set_input(highest_note_, v, &NoteLayerItem::viewChanged); }
    QColor noteColor() const { return note_colour_; }
    void setNoteColor(const QColor& c) { set_input(note_colour_, c, &NoteLayerItem::coloursChanged); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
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
    Box shape(const daw::Note& note) const override { return block_box(note, view()); }
    std::optional<Qt::CursorShape> cursor_at(QPointF at) const override;
    void drag_ended() override { Q_EMIT dragEnded(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    GridView view() const { return {beat_width_, row_height_, scroll_x_, scroll_y_, highest_note_}; }

    double row_height_ = 20, scroll_y_ = 0;
    std::int32_t highest_note_ = 127;
    QColor note_colour_{0x4c, 0xaf, 0x50};
    bool resizing_ = false;   // the drag under way resizes its note (else it moves it)
    double press_x_ = 0;      // the pointer's x in the grid's content at the press
    double drag_origin_ = 0;  // the note's start (a move) or length (a resize) at the press
};

}  // namespace zorvi
