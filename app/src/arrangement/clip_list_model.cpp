/*
 * Keeps clip rows in a vector and, beside it, a hash from each id to the first row that holds it,
 * so a lookup by id reads no rows. Writes through replace, append, remove and reset bring the hash
 * back in line before they signal that the change is done, so a slot that then calls find gets the
 * new places. Ids may repeat; the earliest row wins.
 */
#include "arrangement/clip_list_model.hpp"

#include <algorithm>
#include <utility>

namespace zorvi {
namespace {

QVariant role_value(const ClipRow& row, int role)
{
    switch (role) {
    case ClipListModel::NameRole: return row.name;
    case ClipListModel::ImageRole: return row.image;
    case ClipListModel::StartRole: return row.start;
    case ClipListModel::ColorRole: return row.color;
    case ClipListModel::FadeInRole: return row.fade_in;
    case ClipListModel::FadeOutRole: return row.fade_out;
    case ClipListModel::GainDbRole: return row.gain_db;
    case ClipListModel::IdRole: return row.id;
    case ClipListModel::LengthRole: return row.length;
    case ClipListModel::TrackRole: return row.track;
    case ClipListModel::IsMidiRole: return row.is_midi;
    case ClipListModel::SelectedRole: return row.selected;
    default: return {};
    }
}

// The roles whose values differ: a zoom-time rewrite of one image must not re-evaluate every binding
// of the clip's view.
QList<int> changed_roles(const ClipRow& a, const ClipRow& b)
{
    QList<int> roles;
    // The walk counts on the roles being consecutive in the enum. A role outside this range, or
    // without a case in role_value, would change without the views being told.
    for (int role = ClipListModel::NameRole; role <= ClipListModel::SelectedRole; ++role) {
        if (role_value(a, role) != role_value(b, role)) roles.append(role);
    }
    return roles;
}

}  // namespace

ClipListModel::ClipListModel(QObject* parent) : RowListModel(parent) {}

QVariant ClipListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    return role_value(row(index.row()), role);
}

QHash<int, QByteArray> ClipListModel::roleNames() const
{
    return {
        {NameRole, "name"},     {ImageRole, "image"},     {StartRole, "start"},   {ColorRole, "color"},
        {FadeInRole, "fadeIn"}, {FadeOutRole, "fadeOut"}, {GainDbRole, "gainDb"}, {IdRole, "id"},
        {LengthRole, "length"}, {TrackRole, "track"},     {IsMidiRole, "isMidi"}, {SelectedRole, "selected"},
    };
}

std::optional<int> ClipListModel::find(int clip_id) const
{
    const auto it = first_row_.find(clip_id);
    if (it == first_row_.end()) return std::nullopt;
    return static_cast<int>(it->second);
}

std::optional<std::size_t> ClipListModel::scan_for(int clip_id, std::size_t from) const
{
    for (std::size_t i = from; i < rows_.size(); ++i) {
        if (rows_[i].id == clip_id) return i;
    }
    return std::nullopt;
}

bool ClipListModel::is_first_row(int clip_id, std::size_t row) const
{
    const auto it = first_row_.find(clip_id);
    return it != first_row_.end() && it->second == row;
}

void ClipListModel::refind(int clip_id, std::size_t from)
{
    if (const std::optional<std::size_t> at = scan_for(clip_id, from))
        first_row_[clip_id] = *at;
    else
        first_row_.erase(clip_id);
}

void ClipListModel::replace(int index, const ClipRow& row)
{
    const auto place = static_cast<std::size_t>(index);
    ClipRow& current = rows_.at(place);
    const QList<int> roles = changed_roles(current, row);
    if (roles.isEmpty()) return;
    const int old_id = current.id;
    current = row;
    if (row.id != old_id) {
        // The slot already holds the new row and no earlier row has the old id, so the search for
        // its next holder starts one past it.
        if (is_first_row(old_id, place)) refind(old_id, place + 1);
        const auto first = first_row_.try_emplace(row.id, place).first;
        // An id already known keeps its earlier row: with id 7 first at row 2, writing 7 into row
        // 4 leaves 2, and writing it into row 0 gives 0.
        first->second = std::min(first->second, place);
    }
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at, roles);
}

void ClipListModel::append(const ClipRow& row)
{
    const int at = count();
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    // Changes nothing when the id is already known, as the earlier row stays its first.
    first_row_.try_emplace(row.id, rows_.size() - 1);
    endInsertRows();
    Q_EMIT countChanged();
}

void ClipListModel::remove(int index)
{
    beginRemoveRows({}, index, index);
    const auto at = static_cast<std::size_t>(index);
    const int id = rows_[at].id;
    rows_.erase(rows_.begin() + index);
    // The rows behind it moved one place forward; a later row with the same id becomes its first.
    for (std::size_t i = at; i < rows_.size(); ++i) {
        // An entry equal to i + 1 pointed at this very row before the shift. With ids 5, 7, 9 and
        // row 0 removed, 7 goes from 1 to 0 and 9 from 2 to 1.
        const auto first = first_row_.find(rows_[i].id);
        if (first != first_row_.end() && first->second == i + 1) first->second = i;
    }
    // The loop leaves the removed row's own entry alone. The scan starts at the gap itself, since
    // the next row now sits there.
    if (is_first_row(id, at)) refind(id, at);
    endRemoveRows();
    Q_EMIT countChanged();
}

void ClipListModel::set_selected(int index, bool selected)
{
    // Works on a copy so that replace can compare it with the stored row; setting the flag it
    // already has signals nothing.
    ClipRow row = this->row(index);
    row.selected = selected;
    replace(index, row);
}

void ClipListModel::reset(std::vector<ClipRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    first_row_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) first_row_.try_emplace(rows_[i].id, i);
    endResetModel();
    Q_EMIT countChanged();
}

}  // namespace zorvi
