#pragma once
// The clip rows of one track, for that track's lane: a live filter over the arrangement's clip model
// (rows whose `track` role equals `track`). Every lane would otherwise repeat every clip of the song
// and hide the others: ten lanes made ten views of each clip.

#include <QAbstractItemModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class TrackClipsModel : public QSortFilterProxyModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(int track READ track WRITE setTrack NOTIFY trackChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
  explicit TrackClipsModel(QObject* parent = nullptr);

  QAbstractItemModel* source() const { return sourceModel(); }
  void setSource(QAbstractItemModel* model);
  int track() const { return track_; }
  void setTrack(int track);
  int count() const { return rowCount(); }

Q_SIGNALS:
  void sourceChanged();
  void trackChanged();
  void countChanged();

protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
  void find_track_role();

  int track_ = 0;
  int track_role_ = -1;
};

}  // namespace zorvi
