#include "explorer/explorer_rows_model.hpp"

#include "window/window_text.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace zorvi {
namespace {

enum Role { Name = Qt::UserRole, Kind, Ext, Modified, Path, Size, IsDir };
constexpr std::array<const char*, 7> kRoleNames{"name", "kind", "ext", "modified", "path", "size", "isDir"};

QVariant value_of(const ExplorerEntry& entry, int role)
{
    switch (role) {
    case Name: return display_text(entry.name);
    case Kind: return QString::fromStdString(entry.kind);
    case Ext: return display_text(entry.ext);
    case Modified: return QString::fromStdString(entry.modified);
    case Path: return path_text(entry.path);
    case Size: return QVariant::fromValue<qint64>(static_cast<qint64>(entry.size));
    case IsDir: return entry.is_dir;
    default: return {};
    }
}

}  // namespace

ExplorerRowsModel::ExplorerRowsModel(QObject* parent) : RowListModel(parent) {}

const ExplorerEntry& ExplorerRowsModel::entry(int row) const
{
    if (row != cached_row_) {
        cached_ = rows_[static_cast<std::size_t>(row)];
        cached_row_ = row;
    }
    return cached_;
}

QVariant ExplorerRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return value_of(entry(index.row()), role);
}

QHash<int, QByteArray> ExplorerRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < kRoleNames.size(); ++i) names.insert(Name + static_cast<int>(i), kRoleNames[i]);
    return names;
}

void ExplorerRowsModel::assign(ExplorerRows rows)
{
    // Not a reset: a view destroys every delegate on a reset and makes them anew. Told that the rows
    // both lists have changed and that rows went or came at the end, it keeps its delegates and gives
    // the ones in sight their new rows. Nothing here looks at the rows themselves.
    const int old_count = count();
    const int new_count = static_cast<int>(rows.size());
    if (new_count < old_count) {
        beginRemoveRows({}, new_count, old_count - 1);
        rows_ = std::move(rows);
        cached_row_ = -1;
        endRemoveRows();
    } else if (new_count > old_count) {
        beginInsertRows({}, old_count, new_count - 1);
        rows_ = std::move(rows);
        cached_row_ = -1;
        endInsertRows();
    } else {
        rows_ = std::move(rows);
        cached_row_ = -1;
    }
    const int common = std::min(old_count, new_count);
    if (common > 0) Q_EMIT dataChanged(index(0), index(common - 1));
    if (new_count != old_count) Q_EMIT countChanged();
    Q_EMIT replaced();
}

void ExplorerRowsModel::add(ExplorerRows rows)
{
    if (!rows_.listing || !rows.listing) return assign(std::move(rows));
    // An entry keeps the place of its name in the texts from the first part of a listing to the whole.
    const auto name_at = [](const ExplorerRows& r, std::size_t i) { return r.listing->items[r.shown[i]].name_at; };
    struct Run {
        std::size_t at, count;
    };
    std::vector<Run> runs;
    std::vector<std::uint32_t> now;  // the rows shown now, as rows of the new listing
    now.reserve(rows.size());
    std::size_t kept = 0;
    for (std::size_t j = 0; j < rows.size();) {
        if (kept < rows_.size() && name_at(rows_, kept) == name_at(rows, j)) {
            now.push_back(rows.shown[j]);
            ++kept, ++j;
            continue;
        }
        const std::size_t from = j;
        while (j < rows.size() && !(kept < rows_.size() && name_at(rows_, kept) == name_at(rows, j))) ++j;
        runs.push_back({from, j - from});
    }
    if (kept != rows_.size()) return assign(std::move(rows));
    rows_.listing = rows.listing;
    rows_.shown = std::move(now);
    cached_row_ = -1;
    for (const Run& run : runs) {
        const int first = static_cast<int>(run.at);
        beginInsertRows({}, first, first + static_cast<int>(run.count) - 1);
        const auto from = rows.shown.begin() + static_cast<std::ptrdiff_t>(run.at);
        rows_.shown.insert(rows_.shown.begin() + first, from, from + static_cast<std::ptrdiff_t>(run.count));
        cached_row_ = -1;
        endInsertRows();
    }
    if (!runs.empty()) Q_EMIT countChanged();
}

void ExplorerRowsModel::assign_examined(std::shared_ptr<const ExplorerListing> listing)
{
    rows_.listing = std::move(listing);
    cached_row_ = -1;
    if (count() > 0) Q_EMIT dataChanged(index(0), index(count() - 1), {Size, Modified});
}

MainThreadPost qt_main_thread_post()
{
    // Queued on the application object, whose thread runs it. The application object outlives whoever
    // posts (the explorer stops its thread before the program ends); a function still queued when the
    // event loop ends is dropped with it.
    QObject* const target = QCoreApplication::instance();
    return [target](std::function<void()> run) {
        QMetaObject::invokeMethod(target, std::move(run), Qt::QueuedConnection);
    };
}

}  // namespace zorvi
