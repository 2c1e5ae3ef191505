#pragma once
// The common part of the piano roll's two note drawings (the grid's blocks and the velocity lane's bars):
// one painted item as large as the view that draws every note of a note list itself, instead of an item
// per note, so a clip of thousands of notes in view costs a picture, not thousands of scene nodes.
//
// `notes` is any list model with the roles id, pitch, start, length and velocity (the application's
// NoteListModel, read straight from its rows, or a ListModel); anything else draws nothing. The item
// keeps the notes as plain records (20 bytes each) and follows the model row by row: a changed, added or
// removed row repaints only where its note was and is now; a reset, a move or a change of the view's
// scale or scroll repaints the whole picture.
//
// Main thread only, like the models it reads.

#include "pianoroll/note_drawing_rules.hpp"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>

#include <array>
#include <vector>

namespace zorvi {

class NoteLayerItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariant notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(int selectedNote READ selectedNote WRITE setSelectedNote NOTIFY selectedNoteChanged)
    // The notes selected together (a Control-click, a marquee): drawn as selected, as the one selected note is.
    Q_PROPERTY(QVariantList selectedNotes READ selectedNotes WRITE setSelectedNotes NOTIFY selectedNotesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit NoteLayerItem(QQuickItem* parent = nullptr);

    QVariant notes() const { return notes_; }
    void setNotes(const QVariant& notes);
    int selectedNote() const { return selected_; }
    void setSelectedNote(int note_id);
    QVariantList selectedNotes() const;
    void setSelectedNotes(const QVariantList& ids);
    int count() const { return static_cast<int>(rows_.size()); }

    // Where the note `id` is drawn, in the item; an empty rectangle for a note not in the list.
    Q_INVOKABLE QRectF noteRect(int id) const;

Q_SIGNALS:
    void notesChanged();
    void selectedNoteChanged();
    void selectedNotesChanged();
    void countChanged();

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
    // For a property of the view: repaints everything when it changes.
    template <typename T>
    bool set_view(T& field, T value) {
        if (field == value) return false;
        field = value;
        redraw_all();
        return true;
    }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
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
    bool whole_ = false;  // the whole picture is to be painted at the next frame
};

}  // namespace zorvi
