#pragma once
// `ListRow`: one row of a list as a value that bindings can follow. The list is a list value (replaced
// whole when it changes) or an item model whose rows change in place (the application's C++ lists, a
// ListModel); `value` is the row's display value, undefined where the list has no such row, and `count`
// the number of rows. An item model's changes are followed from C++: a change of other rows wakes
// nothing, and reading a row makes no call from the markup into the model. The meters rewrite their
// lists' rows every tick while the song plays, and each track row and mixer strip follows several rows.

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorvi {

class ListRowQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListRow)
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)

public:
    explicit ListRowQml(QObject* parent = nullptr);

    QVariant model() const { return model_; }
    void setModel(const QVariant& model);
    int index() const { return index_; }
    void setIndex(int index);
    int count() const { return count_; }
    QVariant value() const { return value_; }

Q_SIGNALS:
    void modelChanged();
    void indexChanged();
    void countChanged();
    void valueChanged();

private:
    void follow(QAbstractItemModel* items);
    void refresh();

    QVariant model_;
    bool holds_items_ = false;
    QPointer<QAbstractItemModel> items_;
    std::vector<QMetaObject::Connection> connections_;
    int index_ = 0;
    int count_ = 0;
    QVariant value_;
};

}  // namespace zorvi
