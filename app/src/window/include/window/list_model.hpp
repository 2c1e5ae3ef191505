// A list the views show, as a C++ model: rows of values under fixed role names (role i is
// Qt::UserRole + i). A one-role list is a plain list of values: delegates read `modelData`, and the
// markup's list helpers (`Models.at`) read its value under the display role too. Replacing the
// contents changes only the rows that differ and adds or removes rows at the end, so views keep their
// delegates across a refresh; rows also come and go one at a time at the end. `get(row)` and `count`
// serve markup that indexes the list. Main thread only.
#pragma once

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace zorvi {

class ListModel final : public RowListModel {
    Q_OBJECT

public:
    // Role names, one per column of a row; {"value"} for a plain list.
    explicit ListModel(QList<QByteArray> roles = {"value"}, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return static_cast<int>(rows_.size()); }

    // The row's value for a plain list, its values by role name otherwise; nothing outside the list.
    QVariant get(int row) const override;

    // Rows of one value each (a plain list), or rows of one value per role.
    void assign_values(const QVariantList& values);
    void assign_rows(std::vector<QVariantList> rows);

    // One row more at the end (one value per role), or the last row fewer (none in an empty list).
    void append_row(QVariantList row);
    void remove_last_row();

    // One value of one row; a row outside the list or an unchanged value is left alone.
    void set_value(int row, int column, const QVariant& value);
    QVariant value(int row, int column = 0) const;
    const std::vector<QVariantList>& rows() const { return rows_; }

private:
    QList<QByteArray> roles_;
    std::vector<QVariantList> rows_;
};

}  // namespace zorvi
