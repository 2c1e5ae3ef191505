/*
 * Narrows a clip list to one track's clips near the visible stretch and adds two computed roles, a
 * clip's left edge and its width in pixels. The setters store a filter input through refilter(),
 * which puts the source rows through filterAcceptsRow() again, and data() answers for the rows
 * that pass. Both read the source through source_role(), which matches roles by name, so the
 * source may number its roles differently. A change of start, length or scale is announced as a
 * change of the pixel roles too.
 */
#include "markup/track_clips_model.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorvi {

namespace {

constexpr std::array<const char*, 12> clip_roles = {"name",   "image",  "start", "color", "fadeIn", "fadeOut",
                                                    "gainDb", "id",     "length", "track", "isMidi", "selected"};
constexpr int first_role = Qt::UserRole + 1;
// Where a role stands in the list, found at compile time so a reordered list can't misread a role.
constexpr std::size_t role_at(std::string_view name) {
    std::size_t i = 0;
    while (i < clip_roles.size() && clip_roles[i] != name) ++i;
    // A name that is not in the list gives clip_roles.size(), one past the end, which the
    // static_assert below turns into a build error.
    return i;
}
constexpr std::size_t track_at = role_at("track"), id_at = role_at("id"), start_at = role_at("start"),
                      length_at = role_at("length");
static_assert(std::max({track_at, id_at, start_at, length_at}) < clip_roles.size());
constexpr int x_role = first_role + static_cast<int>(clip_roles.size()), width_role = x_role + 1;

// Pixel figures as the views store them: a 32-bit float, read back as a double.
double stored(double pixels) { return static_cast<double>(static_cast<float>(pixels)); }

}  // namespace

TrackClipsModel::TrackClipsModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
  setDynamicSortFilter(true);  // a clip moved to another track leaves this lane and enters that one
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(this, signal, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &TrackClipsModel::countChanged);
  connect(this, &QAbstractItemModel::layoutChanged, this, &TrackClipsModel::countChanged);
  // A row's new start or length moves its pixel roles too.
  connect(this, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            if (telling_pixels_ || !sourceModel())
              return;
            // A change passed on from the source carries the source's role numbers, so both
            // numberings are tested.
            const auto names = [&](std::size_t at) {
              return roles.contains(first_role + static_cast<int>(at)) || roles.contains(source_role(at));
            };
            if (roles.isEmpty() || names(start_at) || names(length_at))
              pixels_changed(first, last);
          });
}

void TrackClipsModel::pixels_changed(const QModelIndex& first, const QModelIndex& last)
{
  // The signal comes straight back to the constructor's lambda, and a source role may share a
  // number with x_role or width_role; the flag keeps that from announcing the pixels again without
  // end.
  telling_pixels_ = true;
  Q_EMIT dataChanged(first, last, {x_role, width_role});
  telling_pixels_ = false;
}

// The row signals of the new filter carry the count's changes (connected above).
template <typename T>
void TrackClipsModel::refilter(T& field, T value, void (TrackClipsModel::*changed)())
{
  if (value == field)
    return;
  // Stored before invalidateFilter(), because filterAcceptsRow() reads the field; the signal goes
  // last, so its listeners find the rows already filtered.
  field = value;
  invalidateFilter();
  Q_EMIT (this->*changed)();
}

void TrackClipsModel::setSource(QAbstractItemModel* model)
{
  if (model == sourceModel())
    return;
  // Role numbers found in the old source mean nothing in the new one, so they go before its rows
  // are read.
  source_roles_.fill(unresolved);
  setSourceModel(model);  // a model reset
  Q_EMIT sourceChanged();
}

void TrackClipsModel::setTrack(int track) { refilter(track_, track, &TrackClipsModel::trackChanged); }
void TrackClipsModel::setViewLeft(double left) { refilter(view_left_, left, &TrackClipsModel::viewChanged); }
void TrackClipsModel::setViewWidth(double width) { refilter(view_width_, width, &TrackClipsModel::viewChanged); }
void TrackClipsModel::setPixelsPerBeat(double pixels)
{
  // Tested here as well, since the early return in refilter() would not hold back the announcement
  // below.
  if (pixels == pixels_per_beat_)
    return;
  refilter(pixels_per_beat_, pixels, &TrackClipsModel::viewChanged);
  // Rows that pass both the old and the new filter get no row signal, yet their x and width follow
  // the scale.
  if (const int rows = rowCount(); rows > 0)
    pixels_changed(index(0, 0), index(rows - 1, 0));
}
void TrackClipsModel::setKeepClip(int clip_id) { refilter(keep_clip_, clip_id, &TrackClipsModel::keepClipChanged); }

QHash<int, QByteArray> TrackClipsModel::roleNames() const
{
  QHash<int, QByteArray> names;
  for (std::size_t i = 0; i < clip_roles.size(); ++i)
    names.insert(first_role + static_cast<int>(i), clip_roles[i]);
  names.insert(x_role, "clipX");
  names.insert(width_role, "clipWidth");
  return names;
}

QVariant TrackClipsModel::data(const QModelIndex& index, int role) const
{
  const int at = role - first_role;
  if (sourceModel() && (role == x_role || role == width_role)) {
    const std::size_t from = role == x_role ? start_at : length_at;
    const int source = source_role(from);
    if (source < 0)
      return {};
    // At 40 pixels per beat a start of 1.25 gives x = 50; a length of 0.05 gives 2, which the next
    // line raises to 4.
    const double pixels = stored(pixels_per_beat_ * sourceModel()->data(mapToSource(index), source).toDouble());
    return role == x_role ? pixels : std::max(pixels, 4.0);
  }
  if (!sourceModel() || at < 0 || at >= static_cast<int>(clip_roles.size()))
    return {};
  const int source = source_role(static_cast<std::size_t>(at));
  return source < 0 ? QVariant() : sourceModel()->data(mapToSource(index), source);
}

// Looked up again while unknown: a list model's roles may appear only with its first row (ListModel).
int TrackClipsModel::source_role(std::size_t at) const
{
  if (source_roles_[at] != unresolved)
    return source_roles_[at];
  const QHash<int, QByteArray> names = sourceModel()->roleNames();
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (it.value() == clip_roles[at]) {
      source_roles_[at] = it.key();
      return it.key();
    }
  }
  return -1;
}

bool TrackClipsModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
  const QAbstractItemModel* model = sourceModel();
  const QModelIndex row = model->index(source_row, 0, source_parent);
  const auto value = [&](std::size_t at) { return model->data(row, source_role(at)); };
  if (value(track_at).toInt() != track_)
    return false;
  // The kept clip passes however far it lies outside the view, but only on its own track; a
  // negative keep_clip_ keeps none.
  if (keep_clip_ >= 0 && value(id_at).toInt() == keep_clip_)
    return true;
  if (view_width_ <= 0)
    return true;
  const double start = value(start_at).toDouble() * pixels_per_beat_;
  const double end = start + value(length_at).toDouble() * pixels_per_beat_;
  // With the view's left at 1000 and a width of 800 the margin is 200, so a clip passes if it
  // starts before 2000 and ends after 800.
  const double margin = view_width_ / 4;
  return start < view_left_ + view_width_ + margin && end > view_left_ - margin;
}

}  // namespace zorvi
