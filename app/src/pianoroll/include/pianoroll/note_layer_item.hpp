#pragma once
// The common part of the piano roll's two note drawings (the grid's blocks and the velocity lane's bars):
// one painted item as large as the view that draws every note of a note list itself, instead of an item
// per note, so a clip of thousands of notes in view costs a picture, not thousands of scene nodes.
//
// `notes` is any list model with the roles id, pitch, start, length and velocity (the application's
// NoteListModel, read straight from its rows, or a ListModel); anything else draws nothing. The item
// keeps the notes as plain records (20 bytes each) and follows the model row by row: a changed, added or
// removed row repaints only where its note was and is now; a reset, a move or a change of the view's
// scale or scroll repaints the whole picture. A change of the selection repaints only the notes whose
// look it changes.
//
// Both drawings share the horizontal view (beatWidth px a beat, scrolled by scrollX), the text colour,
// and the pointer's part: a press on a note starts a drag of it whose cursor stays until the release or
// a lost grab ends it; hovering shows the cursor of what lies under the pointer, or none (the cursor of
// the item under this one shows through).
//
// Main thread only, like the models it reads.

#include "markup/drawing_inputs.hpp"
#include "pianoroll/note_drawing_rules.hpp"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QColor>

#include <array>
#include <optional>
#include <vector>

namespace zorvi {

class NoteLayerItem : public QQuickPaintedItem, public DrawingInputs<NoteLayerItem> {
    Q_OBJECT
    // Known to QML as the drawings' base, so the markup's tools see the properties both inherit.
    QML_ANONYMOUS
    Q_PROPERTY(QVariant notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(int selectedNote READ selectedNote WRITE setSelectedNote NOTIFY selectedNoteChanged)
    // The notes selected together (a Control-click, a marquee): drawn as selected, as the one selected note is.
    Q_PROPERTY(QVariantList selectedNotes READ selectedNotes WRITE setSelectedNotes NOTIFY selectedNotesChanged)
    Q_PROPERTY(double beatWidth READ beatWidth WRITE setBeatWidth NOTIFY viewChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY viewChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY coloursChanged)

public:
    explicit NoteLayerItem(QQuickItem* parent = nullptr);

    QVariant notes() const { return notes_; }
    void setNotes(const QVariant& notes);
    int selectedNote() const { return selected_; }
    void setSelectedNote(int note_id);
    QVariantList selectedNotes() const;
    void setSelectedNotes(const QVariantList& ids);
    double beatWidth() const { return beat_width_; }
    void setBeatWidth(double v) { set_input(beat_width_, v, &NoteLayerItem::viewChanged); }
    double scrollX() const { return scroll_x_; }
    void setScrollX(double v) { set_input(scroll_x_, v, &NoteLayerItem::viewChanged); }
    QColor textColor() const { return text_colour_; }
    void setTextColor(const QColor& c) { set_input(text_colour_, c, &NoteLayerItem::coloursChanged); }

    // The notes drawn, and where the note `id` is drawn in the item (an empty rectangle for a note not in
    // the list): for the tests and the benchmarks, which look at the drawing from C++.
    int note_count() const { return static_cast<int>(rows_.size()); }
    QRectF note_rect(int id) const;

Q_SIGNALS:
    void notesChanged();
    void selectedNoteChanged();
    void selectedNotesChanged();
    void viewChanged();
    void coloursChanged();

protected:
    // Where a note is drawn, in the item.
    virtual Box shape(const daw::Note& note) const = 0;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    const std::vector<daw::Note>& rows() const { return rows_; }
    const daw::Note* find(int id) const;
    // Whether the note `id` is drawn as selected: the selected note, or one of the notes selected together.
    bool is_selected(int id) const;
    void redraw(const daw::Note& note);
    // The whole picture painted anew at the next frame. A painted item told to repaint a part after being
    // told to repaint it whole repaints only that part, so the parts are not asked for while it is pending.
    void redraw_all();
    // A property of the view repaints everything when it changes.
    void input_changed() override { redraw_all(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    // The pointer's part. What cursor a point of the item shows; none where it has nothing to grab.
    virtual std::optional<Qt::CursorShape> cursor_at(QPointF at) const = 0;
    // A press took the note `id` for a drag: `cursor` stays on until the drag ends.
    void begin_drag(int id, Qt::CursorShape cursor);
    // The note under a drag, −1 for none.
    int drag_note() const { return drag_note_; }
    // The drag has ended (released, or the grab lost), once per drag.
    virtual void drag_ended() = 0;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

    double beat_width_ = 80, scroll_x_ = 0;
    QColor text_colour_{Qt::white};

private:
    void end_drag();
    void show_cursor(std::optional<Qt::CursorShape> shape);
    // Repaints the notes whose ids are listed (sorted), in one pass over the rows.
    void redraw_ids(const std::vector<int>& ids);

    void follow(QAbstractItemModel* model);
    void reload();
    bool resolve_roles();
    daw::Note read(int row) const;
    void rows_changed(int first, int last);
    void rows_inserted(int first, int last);
    void rows_removed(int first, int last);

    QVariant notes_;
    QPointer<QAbstractItemModel> model_;
    QList<QMetaObject::Connection> links_;
    const class NoteListModel* list_ = nullptr;  // the application's model, read straight from its rows
    std::array<int, 5> roles_{-1, -1, -1, -1, -1};
    std::vector<daw::Note> rows_;
    int selected_ = -1;
    std::vector<int> selected_together_;  // sorted
    bool whole_picture_due_ = false;      // the whole picture is to be painted at the next frame
    int drag_note_ = -1;
    std::optional<Qt::CursorShape> cursor_;  // the item's own cursor, none while what lies under shows
};

}  // namespace zorvi
