/*
 * Edits the rows in place by position whenever a new name list arrives, changing the row count
 * only between the model's begin and end calls, since count() reads names_ directly.
 */
#include "clippool/pattern_name_list.hpp"

#include <QJSValue>

#include <algorithm>

namespace zorvi {

namespace {

constexpr int name_role = Qt::UserRole + 1;

QStringList texts_of(const QVariant& value)
{
    QVariant list = value;
    // A script array can arrive wrapped in a QJSValue; unwrapped it becomes a variant list, which
    // the type check below accepts.
    if (list.canConvert<QJSValue>()) list = list.value<QJSValue>().toVariant();
    if (list.metaType().id() == QMetaType::QStringList || list.metaType().id() == QMetaType::QVariantList)
        return list.toStringList();
    return {};
}

}  // namespace

void PatternNameList::setNames(const QVariant& names)
{
    const QStringList now = texts_of(names);
    const int before = count(), after = static_cast<int>(now.size());
    // Names are matched by position, not followed: going from A, B, C to A, C removes row 2, then
    // changes row 1 from B to C.
    const int kept = std::min(before, after);
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        names_.erase(names_.begin() + after, names_.end());
        endRemoveRows();
    }
    for (int row = 0; row < kept; ++row) {
        if (names_[row] == now[row]) continue;
        names_[row] = now[row];
        Q_EMIT dataChanged(index(row, 0), index(row, 0), {name_role});
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        names_.append(now.mid(before));
        endInsertRows();
    }
    if (after != before) Q_EMIT countChanged();
    Q_EMIT namesChanged();
}

QHash<int, QByteArray> PatternNameList::roleNames() const { return {{name_role, "name"}}; }

QVariant PatternNameList::data(const QModelIndex& index, int role) const
{
    if (role != name_role || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return names_[index.row()];
}

}  // namespace zorvi
