#include "track_clips_model.hpp"

namespace zorvi {

TrackClipsModel::TrackClipsModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
  setDynamicSortFilter(true);  // a clip moved to another track leaves this lane and enters that one
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(this, signal, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::layoutChanged, this, &TrackClipsModel::countChanged);
}

void TrackClipsModel::setSource(QAbstractItemModel* model)
{
  if (model == sourceModel())
    return;
  setSourceModel(model);
  find_track_role();
  invalidateFilter();
  Q_EMIT sourceChanged();
  Q_EMIT countChanged();
}

void TrackClipsModel::setTrack(int track)
{
  if (track == track_)
    return;
  track_ = track;
  invalidateFilter();
  Q_EMIT trackChanged();
  Q_EMIT countChanged();
}

void TrackClipsModel::find_track_role()
{
  track_role_ = -1;
  if (sourceModel() == nullptr)
    return;
  const QHash<int, QByteArray> roles = sourceModel()->roleNames();
  for (auto it = roles.begin(); it != roles.end(); ++it) {
    if (it.value() == "track")
      track_role_ = it.key();
  }
}

bool TrackClipsModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
  // A list model's roles may appear with its first row (ListModel): look again while unknown.
  if (track_role_ < 0)
    const_cast<TrackClipsModel*>(this)->find_track_role();
  if (track_role_ < 0)
    return false;
  const QModelIndex row = sourceModel()->index(source_row, 0, source_parent);
  return sourceModel()->data(row, track_role_).toInt() == track_;
}

}  // namespace zorvi
