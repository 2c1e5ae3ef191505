#pragma once
// `PinnedNote`: the one row of a note list whose note has the pinned id, for the note inspector's editor
// (a Repeater over it makes the editor while a note is selected, none while none is). The row is the
// source's, under its role names, and follows its edits; the editor lives on while the notes are
// republished, as the list keeps the note's row.
//
//   Repeater { model: PinnedNote { notes: PianoRollState.notes; pinnedNote: PianoRollState.selectedNote } }
//
// `notes` is any list model with an id role (the application's NoteListModel, or a ListModel); anything
// else shows nothing. `pinnedNote` −1 shows no row and reads none.

#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class PinnedNoteModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PinnedNote)
    Q_PROPERTY(QVariant notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(int pinnedNote READ pinnedNote WRITE setPinnedNote NOTIFY pinnedNoteChanged)

public:
    explicit PinnedNoteModel(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

    QVariant notes() const { return notes_; }
    void setNotes(const QVariant& notes);
    int pinnedNote() const { return pinned_; }
    void setPinnedNote(int note_id);

Q_SIGNALS:
    void notesChanged();
    void pinnedNoteChanged();

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QVariant notes_;
    int pinned_ = -1;
    // The source's id role; looked up again while it has none (a ListModel's roles come with its first row).
    mutable int id_role_ = -1;
};

}  // namespace zorvi
