#pragma once
// `ClipTrack`: the track of one clip of a clip model (the rows' `id` and `track` roles), followed as the
// model changes, -1 while the model has no such clip. The arrangement keeps the lane of the selected clip
// made wherever it lies, as a gesture or the rename field may be holding the clip's view. The clip's row
// is remembered, so a change of other rows costs a comparison, not a search.

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorvi {

class ClipTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int clipId READ clipId WRITE setClipId NOTIFY clipIdChanged)
    Q_PROPERTY(int track READ track NOTIFY trackChanged)

public:
    explicit ClipTrack(QObject* parent = nullptr);

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);
    int clipId() const { return clip_id_; }
    void setClipId(int id);
    int track() const { return track_; }

Q_SIGNALS:
    void sourceChanged();
    void clipIdChanged();
    void trackChanged();

private:
    // Reads the remembered row again if it still holds the clip, else searches every row.
    void refresh();
    bool row_holds_clip(int row) const;

    QPointer<QAbstractItemModel> source_;
    std::vector<QMetaObject::Connection> connections_;
    int clip_id_ = -1;
    int id_role_ = -1;
    int track_role_ = -1;
    int row_ = -1;
    int track_ = -1;
};

}  // namespace zorvi
