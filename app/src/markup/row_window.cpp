/*
 * Works out which list rows a scrolled view needs and turns each change of that set into model
 * signals. Every setter stores its value, emits its own signal and calls update(), which compares
 * the rows wanted now with rows_ and removes or inserts only the difference. rows_ stays ascending
 * and without duplicates; indexOf() and update() search it on that basis.
 */
#include "markup/row_window.hpp"

#include <algorithm>
#include <cmath>

namespace zorvi {

namespace {

constexpr int kListIndexRole = Qt::UserRole + 1;

}  // namespace

std::vector<int> rows_in_window(int count, double row_height, double top, double height, double margin, int keep)
{
    std::vector<int> rows;
    // Until the row height is positive, or while a measure is not finite, only the kept row can be
    // made.
    if (count > 0 && row_height > 0 && std::isfinite(row_height) && std::isfinite(top) && std::isfinite(height) &&
        std::isfinite(margin)) {
        // A row is in the window where its bottom lies below the window's top and its top above its bottom.
        const double from = (top - margin) / row_height, to = (top + height + margin) / row_height;
        const double first = std::max(0.0, std::floor(from));
        // With rows 20 high, top 30, height 40 and no margin, from is 1.5 and to is 3.5, giving
        // rows 1 to 3. With top 20, to is exactly 3 and row 3, which only touches the edge, is
        // left out.
        const double last = std::min(static_cast<double>(count) - 1, std::ceil(to) - 1);
        // The bounds are clamped to the list while still doubles, so a far-off scroll position
        // cannot overflow the cast.
        for (double row = first; row <= last; ++row) rows.push_back(static_cast<int>(row));
    }
    if (keep >= 0 && keep < count && !std::binary_search(rows.begin(), rows.end(), keep))
        rows.insert(std::lower_bound(rows.begin(), rows.end(), keep), keep);
    return rows;
}

RowWindowModel::RowWindowModel(QObject* parent) : QAbstractListModel(parent) {}

void RowWindowModel::setListCount(int count)
{
    count = std::max(count, 0);
    if (count == list_count_) return;
    list_count_ = count;
    Q_EMIT listCountChanged();
    update();
}

void RowWindowModel::setRowHeight(double height) { set_view(row_height_, height); }

void RowWindowModel::setTop(double top) { set_view(top_, top); }

void RowWindowModel::setHeight(double height) { set_view(height_, height); }

void RowWindowModel::setMargin(double margin) { set_view(margin_, margin); }

void RowWindowModel::set_view(double& field, double value)
{
    if (value == field) return;
    field = value;
    Q_EMIT viewChanged();
    update();
}

void RowWindowModel::setKeep(int row)
{
    // Stored as given: a row outside the list is ignored by rows_in_window() and takes effect once
    // the list grows to hold it.
    if (row == keep_) return;
    keep_ = row;
    Q_EMIT keepChanged();
    update();
}

int RowWindowModel::indexOf(int listIndex) const
{
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), listIndex);
    return at != rows_.end() && *at == listIndex ? static_cast<int>(at - rows_.begin()) : -1;
}

int RowWindowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowWindowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || (role != kListIndexRole && role != Qt::DisplayRole)) return {};
    return rows_[static_cast<std::size_t>(index.row())];
}

QHash<int, QByteArray> RowWindowModel::roleNames() const { return {{kListIndexRole, QByteArrayLiteral("listIndex")}}; }

// Going from rows 2, 3, 4, 5 to 4, 5, 6, 7 removes model rows 0 to 1, then inserts 2 to 3; the
// items of 4 and 5 survive.
void RowWindowModel::update()
{
    const std::vector<int> wanted = rows_in_window(list_count_, row_height_, top_, height_, margin_, keep_);
    if (wanted == rows_) return;
    const std::size_t made = rows_.size();
    // Rows that leave go first, from the back, a run at a time; then the new ones come in, a run at a time,
    // so the rows in both keep their items.
    for (int end = count(); end > 0;) {
        if (std::binary_search(wanted.begin(), wanted.end(), rows_[static_cast<std::size_t>(end - 1)])) {
            --end;
            continue;
        }
        int begin = end - 1;
        while (begin > 0 &&
               !std::binary_search(wanted.begin(), wanted.end(), rows_[static_cast<std::size_t>(begin - 1)]))
            --begin;
        beginRemoveRows({}, begin, end - 1);
        // rows_ must change between the begin and end calls, as views read the model when told the
        // change is done.
        rows_.erase(rows_.begin() + begin, rows_.begin() + end);
        endRemoveRows();
        // Erasing from the back leaves the positions below begin valid for the rest of the walk.
        end = begin;
    }
    for (std::size_t at = 0; at < wanted.size();) {
        if (at < rows_.size() && rows_[at] == wanted[at]) {
            ++at;
            continue;
        }
        // rows_ now holds a sorted subset of wanted, so the run missing here ends at the next row kept.
        std::size_t end = at;
        while (end < wanted.size() && (at >= rows_.size() || wanted[end] != rows_[at])) ++end;
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(end) - 1);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), wanted.begin() + static_cast<std::ptrdiff_t>(at),
                     wanted.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        at = end;
    }
    // A scroll that swaps as many rows as it drops leaves the count as it was, so no signal is
    // due.
    if (rows_.size() != made) Q_EMIT countChanged();
}

}  // namespace zorvi
