#pragma once
// The clip rows one track lane shows: a filter over the arrangement's clip model that keeps, in the
// source's order, the rows of its track (`track` role) that lie in or near the visible part of the
// timeline (`near_view`, clip_layout.hpp), none while the lane itself lies away from the visible rows
// (`laneInView`), and always the rows of the clip `keepClip` (the selected one, which a gesture or the
// rename field may be holding).
//
// Roles: the clip row's (name, image, start, color, fadeIn, fadeOut, gainDb, id, length, track, isMidi,
// selected) under ids of its own, Qt::UserRole + 1 on in that order, whatever the source numbers them, so
// a view keeps its role ids when the lane's source is replaced under it; the source's change notices are
// passed on under them. Then `clipX` and `clipWidth`, the clip's place and width in pixels at
// `pixelsPerBeat` (`clip_pixel_x`, `clip_pixel_width`), which change for every shown row in one notice
// on a zoom step, and `inView`, false only for a kept row away from the view.
//
// The filter keeps a copy of every source row's track, id, start and length, and its track's rows sorted
// by start, so a view change finds the rows near the view by bisection (widened by the longest clip's
// length) and costs the rows near the view, not the song. Rows come and go one run at a time.

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstddef>
#include <vector>

namespace zorvi {

// The base is named in full: QML's type registrar finds a base from another room's module only so.
class TrackClipsModel : public zorvi::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int track READ track WRITE setTrack NOTIFY trackChanged)
    Q_PROPERTY(double viewLeft READ viewLeft WRITE setViewLeft NOTIFY viewChanged)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewChanged)
    Q_PROPERTY(double pixelsPerBeat READ pixelsPerBeat WRITE setPixelsPerBeat NOTIFY viewChanged)
    Q_PROPERTY(int keepClip READ keepClip WRITE setKeepClip NOTIFY keepClipChanged)
    Q_PROPERTY(bool laneInView READ laneInView WRITE setLaneInView NOTIFY viewChanged)

public:
    explicit TrackClipsModel(QObject* parent = nullptr);

    QAbstractItemModel* source() const { return source_; }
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
    // Whether the lane lies in or near the visible rows; away from them it shows only the kept clip.
    bool laneInView() const { return lane_in_view_; }
    void setLaneInView(bool in_view);
    int count() const override { return static_cast<int>(shown_.size()); }

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void sourceChanged();
    void trackChanged();
    void viewChanged();
    void keepClipChanged();

private:
    // What the filter reads of one source row.
    struct Entry {
        int track = 0;
        int id = 0;
        double start = 0;   // beats
        double length = 0;  // beats
    };

    // The source's id of the clip row's role number `at` (0 name … 11 selected), −1 when it has none.
    int source_role(std::size_t at) const;
    Entry read(int source_row) const;
    bool in_view(const Entry& entry) const;
    // The source rows that pass the filter now, in source order.
    std::vector<int> wanted_rows();
    // Brings the shown rows to `wanted_rows()`, row by row (removals, then insertions).
    void refilter();
    // The track's rows sorted by start, worked out again after the track or the kept clip changed.
    void sort_track_rows();
    // The order of `by_start_`: by start, then by row.
    bool starts_before(int a, int b) const;
    // The row's place in the sorted rows, by its entry, while they are up to date: joining them, and leaving
    // them (before its entry changes or goes). Either costs a search in the track's rows, not a pass over
    // the source.
    void add_sorted_row(int row);
    void remove_sorted_row(int row);
    // Renumbers the sorted rows at or after `from` by `by` (source rows inserted or removed before them).
    void shift_sorted_rows(int from, int by);
    // Tells the views that `roles` of the shown rows from `first` to `last` (shown positions) changed.
    void notify_rows(int first, int last, const QList<int>& roles);
    // Tells the views of the kept rows' `inView` after a view change (the only rows it can be false for).
    void notify_kept_in_view();
    // Sets the view's left edge or width (`field`) and follows it.
    void move_view(double& field, double value);
    // Shows the rows the view now wants and tells the views of it.
    void follow_view();

    // Reads every source row again and shows those that pass (inside a reset the caller began).
    void load_source();
    void reset_from_source();
    void source_rows_inserted(int first, int last);
    void source_rows_removing(int first, int last);
    void source_rows_removed(int first, int last);
    void source_data_changed(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

    QPointer<QAbstractItemModel> source_;
    int track_ = 0;
    double view_left_ = 0;
    double view_width_ = 0;
    double pixels_per_beat_ = 40;
    int keep_clip_ = -1;
    bool lane_in_view_ = true;

    std::vector<Entry> entries_;       // one per source row
    std::vector<int> shown_;           // the source rows shown, ascending
    std::vector<int> by_start_;        // the track's rows with finite start and length, by start then row
    std::vector<int> nonfinite_rows_;  // the track's rows whose start or length is not a finite number
    double longest_ = 0;               // no length among `by_start_` is longer
    std::vector<int> kept_rows_;       // the track's rows of `keep_clip_`
    bool sorted_ = false;              // `by_start_`, `nonfinite_rows_`, `longest_` and `kept_rows_` are up to date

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
