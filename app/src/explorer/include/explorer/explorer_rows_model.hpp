// The explorer's rows as the file table reads them: a list model over the rows the explorer shows, each
// row's values made when a view asks for them, so a new listing costs the window the same whatever
// the folder holds (the view makes delegates only for the rows in sight). Every listing or search
// replaces the rows (and says so with `replaced`); a large folder's sizes and dates, coming after its
// names, change only those two roles of every row. Roles: name, kind, ext, modified, path, size,
// isDir. Main thread only.
#pragma once

#include "explorer/explorer.hpp"

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>

namespace zorvi {

class ExplorerRowsModel final : public RowListModel {
    Q_OBJECT

public:
    explicit ExplorerRowsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return static_cast<int>(rows_.size()); }

    void assign(ExplorerRows rows);
    // The rows of a listing that holds every row shown now, in the same order (see
    // ExplorerView::add_entries): the others are inserted where they belong, a run at a time, so a view
    // keeps its place, its delegates and its selection. Rows that do not hold the ones shown replace them.
    void add(ExplorerRows rows);
    // The same entries, now examined (see ExplorerView::set_examined).
    void assign_examined(std::shared_ptr<const ExplorerListing> listing);
    const ExplorerRows& rows() const { return rows_; }

Q_SIGNALS:
    // Another listing, or another search's rows, stands in the model.
    void replaced();

private:
    const ExplorerEntry& entry(int row) const;

    ExplorerRows rows_;
    // The row asked for last: a view asks for every role of one row in turn.
    mutable int cached_row_ = -1;
    mutable ExplorerEntry cached_;
};

// Runs a function on the main thread (the application object's), later; callable from any thread.
MainThreadPost qt_main_thread_post();

}  // namespace zorvi
