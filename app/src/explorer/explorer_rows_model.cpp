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
