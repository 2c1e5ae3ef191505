/*
 * Looks up one clip in a model by its id role and publishes its track. A new source, a new id and
 * the model changes that may matter all end in refresh, which checks the remembered row, searches
 * from the top if it no longer matches, and emits trackChanged only when the number differs.
 */
#include "arrangement/clip_track.hpp"

namespace zorvi {

ClipTrack::ClipTrack(QObject* parent) : QObject(parent) {}

void ClipTrack::setSource(QAbstractItemModel* source)
{
    if (source == source_) return;
    for (const QMetaObject::Connection& c : connections_) disconnect(c);
    connections_.clear();
    source_ = source;
    row_ = -1;
    if (source) {
        const auto all = [this] {
            row_ = -1;
            refresh();
        };
        connections_.push_back(connect(source, &QAbstractItemModel::dataChanged, this,
                                       [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                                           // With no row remembered, a write to any row may have
                                           // given it the wanted id. Otherwise only a range that
                                           // covers the row counts: row 6 ignores a change of rows
                                           // 2 to 4.
                                           if (row_ < 0 || (row_ >= top_left.row() && row_ <= bottom_right.row()))
                                               refresh();
                                       }));
        connections_.push_back(connect(source, &QAbstractItemModel::rowsInserted, this, [this] { refresh(); }));
        connections_.push_back(connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { refresh(); }));
        connections_.push_back(connect(source, &QAbstractItemModel::rowsMoved, this, all));
        connections_.push_back(connect(source, &QAbstractItemModel::modelReset, this, all));
        connections_.push_back(connect(source, &QAbstractItemModel::layoutChanged, this, all));
        // QPointers are already cleared when destroyed is emitted, so refresh sees no source and
        // the track becomes -1.
        connections_.push_back(connect(source, &QObject::destroyed, this, all));
    }
    Q_EMIT sourceChanged();
    refresh();
}

void ClipTrack::setClipId(int id)
{
    if (id == clip_id_) return;
    clip_id_ = id;
    row_ = -1;
    Q_EMIT clipIdChanged();
    refresh();
}

bool ClipTrack::row_holds_clip(int row) const
{
    // Needs a source and a current id_role_, both of which refresh sees to before calling.
    return row >= 0 && row < source_->rowCount() && source_->index(row, 0).data(id_role_).toInt() == clip_id_;
}

void ClipTrack::refresh()
{
    int track = -1;
    if (source_ && clip_id_ >= 0) {
        id_role_ = source_->roleNames().key(QByteArrayLiteral("id"), -1);
        track_role_ = source_->roleNames().key(QByteArrayLiteral("track"), -1);
        if (id_role_ >= 0 && track_role_ >= 0) {
            if (!row_holds_clip(row_)) {
                row_ = -1;
                for (int row = 0, rows = source_->rowCount(); row < rows && row_ < 0; ++row)
                    if (row_holds_clip(row)) row_ = row;
            }
            if (row_ >= 0) track = source_->index(row_, 0).data(track_role_).toInt();
        }
    }
    if (track == track_) return;
    track_ = track;
    Q_EMIT trackChanged();
}

}  // namespace zorvi
