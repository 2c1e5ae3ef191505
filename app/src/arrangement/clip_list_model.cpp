#include "arrangement/clip_list_model.hpp"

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
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == clip_id) return static_cast<int>(i);
    }
    return std::nullopt;
}

void ClipListModel::replace(int index, const ClipRow& row)
{
    ClipRow& current = rows_.at(static_cast<std::size_t>(index));
    const QList<int> roles = changed_roles(current, row);
    if (roles.isEmpty()) return;
    current = row;
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at, roles);
}

void ClipListModel::append(const ClipRow& row)
{
    const int at = count();
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    endInsertRows();
    Q_EMIT countChanged();
}

void ClipListModel::remove(int index)
{
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
    Q_EMIT countChanged();
}

void ClipListModel::set_selected(int index, bool selected)
{
    ClipRow row = this->row(index);
    row.selected = selected;
    replace(index, row);
}

void ClipListModel::reset(std::vector<ClipRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

}  // namespace zorvi
