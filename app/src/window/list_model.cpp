/*
 * Keeps rows of values, one column per role, and tells Qt's views of no more than what changed.
 * Replacing the whole list goes through assign_rows(), which compares old and new rows so that
 * equal rows cause no signal; the other changers touch a single row. A change in the number of
 * rows is wrapped in Qt's begin and end calls and followed by countChanged. Reads outside the rows
 * or columns give an invalid QVariant.
 */
#include "window/list_model.hpp"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace zorvi {

ListModel::ListModel(QList<QByteArray> roles, QObject* parent) : RowListModel(parent), roles_(std::move(roles)) {}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Column k answers to Qt::UserRole + k, so UserRole + 2 reads column 2; a model with one role
    // answers the display role from column 0 as well. Other roles below UserRole give a negative
    // column, which the next check turns away.
    const int column = role == Qt::DisplayRole && roles_.size() == 1 ? 0 : role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size()) return {};
    return rows_[static_cast<std::size_t>(index.row())].value(column);
}

QHash<int, QByteArray> ListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + i, roles_[i]);
    return names;
}

QVariant ListModel::get(int row) const
{
    if (row < 0 || row >= count()) return {};
    const QVariantList& values = rows_[static_cast<std::size_t>(row)];
    // With one role a row is its bare value; with more it is a map keyed by role name.
    if (roles_.size() == 1) return values.value(0);
    QVariantMap map;
    for (int i = 0; i < roles_.size(); ++i) map.insert(QString::fromUtf8(roles_[i]), values.value(i));
    return map;
}

void ListModel::assign_values(const QVariantList& values)
{
    std::vector<QVariantList> rows;
    rows.reserve(static_cast<std::size_t>(values.size()));
    for (const QVariant& v : values) rows.push_back(QVariantList{v});
    assign_rows(std::move(rows));
}

void ListModel::assign_rows(std::vector<QVariantList> rows)
{
    const int old_count = count();
    const int new_count = static_cast<int>(rows.size());
    const int common = std::min(old_count, new_count);
    // Rows both lists have: report each run of changed rows once.
    int run_start = -1;
    // Goes one step past the common rows so that a run reaching their end is still reported: with
    // 3 common rows of which 1 and 2 changed, r = 3 counts as unchanged and emits for rows 1 to 2.
    for (int r = 0; r <= common; ++r) {
        const bool changed = r < common && rows_[static_cast<std::size_t>(r)] != rows[static_cast<std::size_t>(r)];
        if (changed) {
            rows_[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r)];
            if (run_start < 0) run_start = r;
        } else if (run_start >= 0) {
            Q_EMIT dataChanged(index(run_start), index(r - 1));
            run_start = -1;
        }
    }
    if (new_count > old_count) {
        beginInsertRows({}, old_count, new_count - 1);
        for (int r = old_count; r < new_count; ++r) rows_.push_back(std::move(rows[static_cast<std::size_t>(r)]));
        endInsertRows();
        Q_EMIT countChanged();
    } else if (new_count < old_count) {
        beginRemoveRows({}, new_count, old_count - 1);
        rows_.resize(static_cast<std::size_t>(new_count));
        endRemoveRows();
        Q_EMIT countChanged();
    }
}

void ListModel::append_row(QVariantList row)
{
    const int at = count();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
    Q_EMIT countChanged();
}

void ListModel::remove_last_row()
{
    if (rows_.empty()) return;
    const int last = count() - 1;
    beginRemoveRows({}, last, last);
    rows_.pop_back();
    endRemoveRows();
    Q_EMIT countChanged();
}

void ListModel::set_value(int row, int column, const QVariant& value)
{
    if (row < 0 || row >= count() || column < 0 || column >= roles_.size()) return;
    QVariantList& values = rows_[static_cast<std::size_t>(row)];
    while (values.size() < roles_.size()) values.append(QVariant());
    // An equal value ends here without a signal, which spares the views and stops a write-back
    // loop.
    if (values[column] == value) return;
    values[column] = value;
    QList<int> roles{Qt::UserRole + column};
    if (roles_.size() == 1) roles.append(Qt::DisplayRole);
    Q_EMIT dataChanged(index(row), index(row), roles);
}

QVariant ListModel::value(int row, int column) const
{
    if (row < 0 || row >= count()) return {};
    return rows_[static_cast<std::size_t>(row)].value(column);
}

}  // namespace zorvi
