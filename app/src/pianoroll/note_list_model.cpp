#include "pianoroll/note_list_model.hpp"

#include <QVariantMap>

#include <unordered_set>

namespace zorvi {
namespace {

enum Role { Id = Qt::UserRole, Length, Pitch, Start, Velocity };

bool same_ids(const std::vector<daw::Note>& a, const std::vector<daw::Note>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id) return false;
    return true;
}

}  // namespace

NoteListModel::NoteListModel(QObject* parent) : RowListModel(parent) {}

QVariant NoteListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count()) return {};
    const daw::Note& n = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Id: return n.id;
    case Length: return n.length;
    case Pitch: return n.pitch;
    case Start: return n.start;
    case Velocity: return n.velocity;
    default: return {};
    }
}

QHash<int, QByteArray> NoteListModel::roleNames() const
{
    return {{Id, "id"}, {Length, "length"}, {Pitch, "pitch"}, {Start, "start"}, {Velocity, "velocity"}};
}

void NoteListModel::changed(int row)
{
    if (run_first_ >= 0 && row == run_last_ + 1) {
        run_last_ = row;
        return;
    }
    flush_changes();
    run_first_ = run_last_ = row;
}

void NoteListModel::flush_changes()
{
    if (run_first_ >= 0) Q_EMIT dataChanged(index(run_first_), index(run_last_));
    run_first_ = run_last_ = -1;
}

void NoteListModel::remove_rows_without(const std::vector<daw::Note>& notes)
{
    std::unordered_set<std::int32_t> kept;
    kept.reserve(notes.size());
    for (const daw::Note& n : notes) kept.insert(n.id);
    // From the end, one removal per run of rows whose note is gone.
    for (int r = count() - 1; r >= 0;) {
        if (kept.contains(rows_[static_cast<std::size_t>(r)].id)) {
            --r;
            continue;
        }
        int first = r;
        while (first > 0 && !kept.contains(rows_[static_cast<std::size_t>(first - 1)].id)) --first;
        beginRemoveRows({}, first, r);
        rows_.erase(rows_.begin() + first, rows_.begin() + r + 1);
        endRemoveRows();
        r = first - 1;
    }
}

void NoteListModel::publish(const std::vector<daw::Note>& notes)
{
    const int before = count();
    if (!same_ids(rows_, notes)) {
        remove_rows_without(notes);
        std::unordered_set<std::int32_t> listed;  // the ids with a row, gathered when first needed
        bool gathered = false;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const int at = static_cast<int>(i);
            if (i < rows_.size() && rows_[i].id == notes[i].id) continue;
            // The note's row further down (the order changed), or none yet: move it up or insert it,
            // with the new notes after it in one insertion (a clip opened is thousands of them).
            std::size_t found = i + 1;
            while (found < rows_.size() && rows_[found].id != notes[i].id) ++found;
            if (found < rows_.size()) {
                beginMoveRows({}, static_cast<int>(found), static_cast<int>(found), {}, at);
                const daw::Note moved = rows_[found];
                rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(found));
                rows_.insert(rows_.begin() + at, moved);
                endMoveRows();
            } else {
                // Past the last row every note left is new (a note painted, a clip opened after the ids
                // it shares with the last one); elsewhere the run ends at a note that has a row.
                std::size_t end = notes.size();
                if (i < rows_.size()) {
                    if (!gathered) {
                        for (const daw::Note& n : rows_) listed.insert(n.id);
                        gathered = true;
                    }
                    end = i + 1;
                    while (end < notes.size() && !listed.contains(notes[end].id)) ++end;
                }
                beginInsertRows({}, at, at + static_cast<int>(end - i) - 1);
                rows_.insert(rows_.begin() + at, notes.begin() + static_cast<std::ptrdiff_t>(i),
                             notes.begin() + static_cast<std::ptrdiff_t>(end));
                endInsertRows();
                if (gathered)
                    for (std::size_t k = i; k < end; ++k) listed.insert(notes[k].id);
                i = end - 1;
            }
        }
        if (rows_.size() > notes.size()) {  // rows of ids listed twice before
            beginRemoveRows({}, static_cast<int>(notes.size()), count() - 1);
            rows_.resize(notes.size());
            endRemoveRows();
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (rows_[i] == notes[i]) continue;
        rows_[i] = notes[i];
        changed(static_cast<int>(i));
    }
    flush_changes();
    if (count() != before) Q_EMIT countChanged();
}

}  // namespace zorvi
