#include "markup/list_row_qml.hpp"

#include <QJSValue>
#include <QVariantList>

namespace zorvi {

namespace {

// The item model a list value holds, if it is one.
QAbstractItemModel* item_model(const QVariant& list)
{
    return list.metaType().flags() & QMetaType::PointerToQObject
               ? qobject_cast<QAbstractItemModel*>(list.value<QObject*>())
               : nullptr;
}

// A list value's rows: a JavaScript array as the markup hands it over, or a list of values.
int list_count(const QVariant& list)
{
    if (list.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = list.value<QJSValue>();
        return array.isArray() ? array.property(QStringLiteral("length")).toInt() : 0;
    }
    if (list.canConvert<QVariantList>() && list.metaType() != QMetaType::fromType<QString>())
        return static_cast<int>(list.value<QVariantList>().size());
    return 0;
}

QVariant list_at(const QVariant& list, int row)
{
    if (list.metaType() == QMetaType::fromType<QJSValue>())
        return list.value<QJSValue>().property(static_cast<quint32>(row)).toVariant();
    return list.value<QVariantList>().at(row);
}

}  // namespace

ListRowQml::ListRowQml(QObject* parent) : QObject(parent) {}

void ListRowQml::setModel(const QVariant& model)
{
    model_ = model;
    QAbstractItemModel* items = item_model(model);
    holds_items_ = items != nullptr;
    follow(items);
    Q_EMIT modelChanged();
    refresh();
}

void ListRowQml::setIndex(int index)
{
    if (index == index_) return;
    index_ = index;
    Q_EMIT indexChanged();
    refresh();
}

void ListRowQml::follow(QAbstractItemModel* items)
{
    if (items == items_) return;
    for (const QMetaObject::Connection& c : connections_) disconnect(c);
    connections_.clear();
    items_ = items;
    if (!items) return;
    const auto all = [this] { refresh(); };
    connections_.push_back(connect(items, &QAbstractItemModel::dataChanged, this,
                                   [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                                       if (index_ >= top_left.row() && index_ <= bottom_right.row()) refresh();
                                   }));
    connections_.push_back(connect(items, &QAbstractItemModel::rowsInserted, this, all));
    connections_.push_back(connect(items, &QAbstractItemModel::rowsRemoved, this, all));
    connections_.push_back(connect(items, &QAbstractItemModel::rowsMoved, this, all));
    connections_.push_back(connect(items, &QAbstractItemModel::modelReset, this, all));
    connections_.push_back(connect(items, &QAbstractItemModel::layoutChanged, this, all));
    connections_.push_back(connect(items, &QObject::destroyed, this, all));
}

void ListRowQml::refresh()
{
    // A model that is gone has no rows; the list value still names it, so it is not looked at.
    const bool items = holds_items_;
    const int count = items ? (items_ ? items_->rowCount() : 0) : list_count(model_);
    QVariant value;
    if (index_ >= 0 && index_ < count)
        value = items ? items_->data(items_->index(index_, 0), Qt::DisplayRole) : list_at(model_, index_);
    const bool count_changed = count != count_;
    // Values of different types are different values, even where they compare equal (0 and false).
    const bool value_changed = value.metaType() != value_.metaType() || value != value_;
    count_ = count;
    value_ = std::move(value);
    if (count_changed) Q_EMIT countChanged();
    if (value_changed) Q_EMIT valueChanged();
}

}  // namespace zorvi
