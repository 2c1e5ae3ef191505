#include "pianoroll/pinned_note_model.hpp"

namespace zorvi {

void PinnedNoteModel::setNotes(const QVariant& notes)
{
    notes_ = notes;
    id_role_ = -1;
    // A list value (the state's empty start) is no model: nothing to show.
    setSourceModel(qobject_cast<QAbstractItemModel*>(notes.value<QObject*>()));
    Q_EMIT notesChanged();
}

void PinnedNoteModel::setPinnedNote(int note_id)
{
    if (note_id == pinned_) return;
    pinned_ = note_id;
    Q_EMIT pinnedNoteChanged();
    invalidateRowsFilter();
}

bool PinnedNoteModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (pinned_ < 0) return false;  // nothing pinned (no note selected, as when a clip opens): no row is read
    const QAbstractItemModel* source = sourceModel();
    if (id_role_ < 0) id_role_ = source->roleNames().key("id", -1);
    if (id_role_ < 0) return false;
    bool ok = false;
    const int id = source->index(source_row, 0, source_parent).data(id_role_).toInt(&ok);
    return ok && id == pinned_;
}

}  // namespace zorvi
