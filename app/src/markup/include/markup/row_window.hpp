#pragma once
// `RowWindow`: the rows of a long list that a scrolled view shows, as the model a Repeater makes items
// from, so the list makes items for the rows in view (and `margin` beyond either edge), not for every
// row. Every row is `rowHeight` high, the first at 0; `top` and `height` are the view's part of the list
// in the same units. `keep` names one row made wherever it lies (-1: none), the row an edit or a gesture
// is holding.
//
// The model's rows are list rows in ascending order, each under the role `listIndex`. As the view moves,
// rows come and go at the ends one run at a time, so the items of the rows that stay are kept; a change
// of the list's length keeps the rows that are still in it. `indexOf` finds a list row's place in the
// model. Main thread only.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorvi {

// The list rows from `top - margin` to `top + height + margin` of a list of `count` rows `row_height`
// high, in ascending order, with `keep` added where it is a row of the list and not among them.
std::vector<int> rows_in_window(int count, double row_height, double top, double height, double margin, int keep);

class RowWindowModel : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(RowWindow)
    Q_PROPERTY(int listCount READ listCount WRITE setListCount NOTIFY listCountChanged)
    Q_PROPERTY(double rowHeight READ rowHeight WRITE setRowHeight NOTIFY viewChanged)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY viewChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY viewChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY viewChanged)
    Q_PROPERTY(int keep READ keep WRITE setKeep NOTIFY keepChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RowWindowModel(QObject* parent = nullptr);

    int listCount() const { return list_count_; }
    void setListCount(int count);
    double rowHeight() const { return row_height_; }
    void setRowHeight(double height);
    double top() const { return top_; }
    void setTop(double top);
    double height() const { return height_; }
    void setHeight(double height);
    double margin() const { return margin_; }
    void setMargin(double margin);
    int keep() const { return keep_; }
    void setKeep(int row);
    int count() const { return static_cast<int>(rows_.size()); }

    // The model row that stands for list row `listIndex`, or -1 where it is not made.
    Q_INVOKABLE int indexOf(int listIndex) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void listCountChanged();
    void viewChanged();
    void keepChanged();
    void countChanged();

private:
    void set_view(double& field, double value);
    void update();

    int list_count_ = 0;
    double row_height_ = 0;
    double top_ = 0;
    double height_ = 0;
    double margin_ = 0;
    int keep_ = -1;
    std::vector<int> rows_;
};

}  // namespace zorvi
