#pragma once
// The beat patterns' names as the clip pool lists them: one row per pattern (role `name`). The names
// reach it whole (`names`, the list the beat sequencer gives on every edit); the rows follow row by row:
// a name that changed is one changed row, new patterns are rows added at the end and patterns gone rows
// removed from the end, so the rows that stay, and a row being dragged, live on.

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// The base is named in full: QML's type registrar finds a base from another room's module only so.
class PatternNameList : public zorvi::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant names READ names WRITE setNames NOTIFY namesChanged)

public:
    explicit PatternNameList(QObject* parent = nullptr) : RowListModel(parent) {}

    QVariant names() const { return names_; }
    // A list of texts (a script array, a string list); anything else counts as no patterns.
    void setNames(const QVariant& names);
    int count() const override { return static_cast<int>(names_.size()); }

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void namesChanged();

private:
    QStringList names_;
};

}  // namespace zorvi
