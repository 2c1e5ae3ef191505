/*
 * Builds rowCount() and get() from the count(), roleNames() and data() of a concrete list.
 */
#include "markup/row_list_model.hpp"

#include <QVariantMap>

namespace zorvi {

int RowListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowListModel::get(int row) const
{
    // Checked first, so data() is asked only about rows that exist.
    if (row < 0 || row >= count()) return {};
    const QModelIndex at = index(row);
    QVariantMap map;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        map.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return map;
}

}  // namespace zorvi
