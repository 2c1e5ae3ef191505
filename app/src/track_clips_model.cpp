/*
 * Narrows a clip model to the rows of one track and, once a view width is set, to those near the
 * visible stretch. The setters store a value and call refilter(), which makes the base class ask
 * filterAcceptsRow about the source rows again. That test reads the clip data through role numbers
 * cached by roles().
 */
#include "track_clips_model.hpp"

namespace zorvi {

TrackClipsModel::TrackClipsModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
  setDynamicSortFilter(true);  // a clip moved to another track leaves this lane and enters that one
  // The base class has no signal for a changed count, so the ones that can alter it are forwarded.
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(this, signal, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::layoutChanged, this, &TrackClipsModel::countChanged);
}

// Announces the count even when it stays the same; listeners simply read it again.
void TrackClipsModel::refilter()
{
  invalidateFilter();
  Q_EMIT countChanged();
}

void TrackClipsModel::setSource(QAbstractItemModel* model)
{
  if (model == sourceModel())
    return;
  // Cleared before the new model is set, as rows may be filtered during that call and role numbers
  // of the old model could mean something else in the new one.
  roles_ = {};
  setSourceModel(model);
  refilter();
  Q_EMIT sourceChanged();
}

void TrackClipsModel::setTrack(int track)
{
  if (track == track_)
    return;
  track_ = track;
  refilter();
  Q_EMIT trackChanged();
}

void TrackClipsModel::setViewLeft(double left)
{
  if (left == view_left_)
    return;
  view_left_ = left;
  refilter();
  Q_EMIT viewChanged();
}

// A width of zero or less turns the horizontal test off, so the whole track is shown.
void TrackClipsModel::setViewWidth(double width)
{
  if (width == view_width_)
    return;
  view_width_ = width;
  refilter();
  Q_EMIT viewChanged();
}

void TrackClipsModel::setPixelsPerBeat(double pixels)
{
  if (pixels == pixels_per_beat_)
    return;
  pixels_per_beat_ = pixels;
  refilter();
  Q_EMIT viewChanged();
}

// A negative id keeps no clip.
void TrackClipsModel::setKeepClip(int clip_id)
{
  if (clip_id == keep_clip_)
    return;
  keep_clip_ = clip_id;
  refilter();
  Q_EMIT keepClipChanged();
}

// Looked up again while unknown: a list model's roles may appear only with its first row (ListModel).
const TrackClipsModel::Roles& TrackClipsModel::roles() const
{
  if (roles_.track >= 0 && roles_.id >= 0 && roles_.start >= 0 && roles_.length >= 0)
    return roles_;
  const QHash<int, QByteArray> names = sourceModel()->roleNames();
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (it.value() == "track") roles_.track = it.key();
    else if (it.value() == "id") roles_.id = it.key();
    else if (it.value() == "start") roles_.start = it.key();
    else if (it.value() == "length") roles_.length = it.key();
  }
  return roles_;
}

// The order of the tests matters: the kept clip passes wherever the view is, but only on its own
// track.
bool TrackClipsModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
  const QAbstractItemModel* model = sourceModel();
  const Roles& r = roles();
  const QModelIndex row = model->index(source_row, 0, source_parent);
  if (model->data(row, r.track).toInt() != track_)
    return false;
  if (keep_clip_ >= 0 && model->data(row, r.id).toInt() == keep_clip_)
    return true;
  if (view_width_ <= 0)
    return true;
  const double start = model->data(row, r.start).toDouble() * pixels_per_beat_;
  const double end = start + model->data(row, r.length).toDouble() * pixels_per_beat_;
  // A quarter of the view is added on either side, so clips exist before they scroll in. With left
  // 1000 and width 800, clips that reach between 800 and 2000 pass.
  const double margin = view_width_ / 4;
  return start < view_left_ + view_width_ + margin && end > view_left_ - margin;
}

}  // namespace zorvi
