#pragma once
// `RowListModel`: the shell every flat list the views show shares. `count` for the markup that indexes the
// list, with its signal, which the list emits after rows came or went; a row count of a flat list; and
// `get(row)`, the row's values by role name (nothing outside the list). The list says how many rows it has,
// its role names and what each role holds. Main thread only.

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class RowListModel : public QAbstractListModel {
    Q_OBJECT
    // Known to QML as the lists' base, so the markup's tools see the `count` and `get` every list has.
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const final;
    Q_INVOKABLE virtual QVariant get(int row) const;

Q_SIGNALS:
    void countChanged();
};

}  // namespace zorvi
