#pragma once
// The clip rows one track lane shows: a live filter over the arrangement's clip model that keeps the
// rows of its track (`track` role) lying in or near the visible part of the timeline (a quarter of the
// visible width beyond each edge), and always the clip `keepClip` (the selected one, which a gesture or
// the rename field may be holding). Without it every lane repeated every clip of the song, hidden or
// off screen, and each zoom step moved them all.
//
// Its roles are the clip row's (name, image, start, color, fadeIn, fadeOut, gainDb, id, length, track,
// isMidi, selected) under ids of its own, Qt::UserRole + 1 on in that order, whatever the source numbers
// them: a view keeps the role ids it first read, and the lanes' source changes under live views (the
// workspace's placeholder rows, a QML ListModel, give way to the application's clip model). The ids
// are the clip model's own, so its change notices pass through as they are.
//
// Two roles of its own follow them: `clipX` and `clipWidth`, the clip's place and width in pixels at
// the current `pixelsPerBeat`, stored as 32-bit figures (the width at least 4 px). A zoom step changes
// them for every shown row at once (one dataChanged), so the clip views bind to them instead of each
// working them out again.

#include <QAbstractItemModel>
#include <array>
#include <cstddef>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class TrackClipsModel : public QSortFilterProxyModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(int track READ track WRITE setTrack NOTIFY trackChanged)
  Q_PROPERTY(double viewLeft READ viewLeft WRITE setViewLeft NOTIFY viewChanged)
  Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewChanged)
  Q_PROPERTY(double pixelsPerBeat READ pixelsPerBeat WRITE setPixelsPerBeat NOTIFY viewChanged)
  Q_PROPERTY(int keepClip READ keepClip WRITE setKeepClip NOTIFY keepClipChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
  explicit TrackClipsModel(QObject* parent = nullptr);

  QAbstractItemModel* source() const { return sourceModel(); }
  void setSource(QAbstractItemModel* model);
  int track() const { return track_; }
  void setTrack(int track);
  // The visible part of the timeline in pixels (lane coordinates); a width of 0 or less shows all.
  double viewLeft() const { return view_left_; }
  void setViewLeft(double left);
  double viewWidth() const { return view_width_; }
  void setViewWidth(double width);
  double pixelsPerBeat() const { return pixels_per_beat_; }
  void setPixelsPerBeat(double pixels);
  int keepClip() const { return keep_clip_; }
  void setKeepClip(int clip_id);
  int count() const { return rowCount(); }

  QHash<int, QByteArray> roleNames() const override;
  QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
  void sourceChanged();
  void trackChanged();
  void viewChanged();
  void keepClipChanged();
  void countChanged();

protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
  // The source's id of the clip row's role number `at` (0 name … 11 selected), −1 when it has none.
  int source_role(std::size_t at) const;
  // Tells the views that the pixel roles of `first`…`last` changed.
  void pixels_changed(const QModelIndex& first, const QModelIndex& last);
  // Sets one of the filter's values; when it changed, filters again and emits `changed`.
  template <typename T>
  void refilter(T& field, T value, void (TrackClipsModel::*changed)());

  int track_ = 0;
  double view_left_ = 0;
  double view_width_ = 0;
  double pixels_per_beat_ = 40;
  int keep_clip_ = -1;
  bool telling_pixels_ = false;
  static constexpr int unresolved = -2;
  // Looked up once per source, by the role's number: the filter reads four roles of every source row.
  mutable std::array<int, 12> source_roles_ = make_unresolved();
  static constexpr std::array<int, 12> make_unresolved()
  {
    std::array<int, 12> roles{};
    roles.fill(unresolved);
    return roles;
  }
};

}  // namespace zorvi
