/*
 * Presents the clips of one track of a source model as a list of its own, holding those near the
 * visible stretch of the timeline plus the rows of one kept clip. The source's rows are cached as
 * entries, and an index of the track's rows ordered by start narrows the search for those in view.
 * Source signals update cache, index and shown rows in step, while property changes go through a
 * refilter that turns the difference into row insertions and removals. Shown rows are source row
 * numbers in ascending order, which the binary searches rely on.
 */
#include "arrangement/track_clips_model.hpp"

#include "arrangement/clip_layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zorvi {

namespace {

constexpr std::array<const char*, 12> clip_roles = {"name",   "image", "start",  "color", "fadeIn", "fadeOut",
                                                    "gainDb", "id",    "length", "track", "isMidi", "selected"};
constexpr int first_role = Qt::UserRole + 1;
// Where a role stands in the list, found at compile time so a reordered list can't misread a role.
constexpr std::size_t role_at(std::string_view name)
{
    std::size_t i = 0;
    while (i < clip_roles.size() && clip_roles[i] != name) ++i;
    // A name that isn't in the list gives the list's size, which the assertion below turns into a
    // build error.
    return i;
}
constexpr std::size_t track_at = role_at("track"), id_at = role_at("id"), start_at = role_at("start"),
                      length_at = role_at("length");
static_assert(std::max({track_at, id_at, start_at, length_at}) < clip_roles.size());
// The lane's computed roles follow the 12 copied ones: Qt::UserRole + 13, + 14 and + 15.
constexpr int x_role = first_role + static_cast<int>(clip_roles.size()), width_role = x_role + 1,
              in_view_role = x_role + 2;

}  // namespace

TrackClipsModel::TrackClipsModel(QObject* parent) : RowListModel(parent) {}

void TrackClipsModel::setSource(QAbstractItemModel* model)
{
    if (model == source_) return;
    beginResetModel();
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = model;
    // Role ids belong to one model, so those found in the old source mean nothing in the new one.
    source_roles_.fill(unresolved);
    if (model) {
        using Model = QAbstractItemModel;
        // A reset, a new layout or moved rows renumber rows wholesale: the lane starts again.
        connect(model, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(model, &Model::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
        connect(model, &Model::rowsAboutToBeMoved, this, [this] { beginResetModel(); });
        connect(model, &Model::modelReset, this, [this] { reset_from_source(); });
        connect(model, &Model::layoutChanged, this, [this] { reset_from_source(); });
        connect(model, &Model::rowsMoved, this, [this] { reset_from_source(); });
        connect(model, &Model::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid()) source_rows_inserted(first, last);
        });
        // Removal takes two steps: the index and the shown rows let go while the entries still
        // exist, and the renumbering waits until the source rows are gone.
        connect(model, &Model::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid()) source_rows_removing(first, last);
        });
        connect(model, &Model::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid()) source_rows_removed(first, last);
        });
        connect(model, &Model::dataChanged, this, &TrackClipsModel::source_data_changed);
        // When this signal comes, only the QObject part of the source is left, so the lane empties
        // itself from its own state without reading the model.
        connect(model, &QObject::destroyed, this, [this] {
            beginResetModel();
            entries_.clear();
            shown_.clear();
            sorted_ = false;
            endResetModel();
            Q_EMIT countChanged();
        });
    }
    load_source();
    endResetModel();
    Q_EMIT sourceChanged();
    Q_EMIT countChanged();
}

void TrackClipsModel::setTrack(int track)
{
    if (track == track_) return;
    track_ = track;
    // The index holds rows of one track only and must be rebuilt; the entries cover every track
    // and stay.
    sorted_ = false;
    refilter();
    Q_EMIT trackChanged();
}

void TrackClipsModel::setViewLeft(double left) { move_view(view_left_, left); }
void TrackClipsModel::setViewWidth(double width) { move_view(view_width_, width); }

void TrackClipsModel::move_view(double& field, double value)
{
    if (value == field) return;
    field = value;
    follow_view();
}

void TrackClipsModel::follow_view()
{
    refilter();
    Q_EMIT viewChanged();
    // A kept clip stays shown when it leaves the view, so the refilter sends no row signal for it
    // and its changed inView needs a notice of its own.
    notify_kept_in_view();
}

void TrackClipsModel::setPixelsPerBeat(double pixels)
{
    if (pixels == pixels_per_beat_) return;
    pixels_per_beat_ = pixels;
    refilter();
    Q_EMIT viewChanged();
    // Comes after the refilter, so the positions match the rows now shown. An empty lane gives the
    // range 0 to -1, which sends nothing.
    notify_rows(0, count() - 1, {x_role, width_role});
    notify_kept_in_view();
}

void TrackClipsModel::setLaneInView(bool in_view)
{
    if (in_view == lane_in_view_) return;
    lane_in_view_ = in_view;
    follow_view();
}

void TrackClipsModel::setKeepClip(int clip_id)
{
    if (clip_id == keep_clip_) return;
    keep_clip_ = clip_id;
    // The rows of the kept clip are gathered while sorting, so a new id needs a new pass.
    sorted_ = false;
    refilter();
    Q_EMIT keepClipChanged();
}

QHash<int, QByteArray> TrackClipsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < clip_roles.size(); ++i) names.insert(first_role + static_cast<int>(i), clip_roles[i]);
    names.insert(x_role, "clipX");
    names.insert(width_role, "clipWidth");
    names.insert(in_view_role, "inView");
    return names;
}

QVariant TrackClipsModel::data(const QModelIndex& index, int role) const
{
    if (!source_ || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    // Two steps from lane row to clip: with shown rows {2, 5}, lane row 1 reads entry 5.
    const int row = shown_[static_cast<std::size_t>(index.row())];
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    if (role == x_role || role == width_role) {
        // A source without the start or length role gives no value here, rather than a pixel
        // figure made from a placeholder number.
        if (source_role(role == x_role ? start_at : length_at) < 0) return {};
        if (role == x_role) return clip_pixel_x(pixels_per_beat_, entry.start);
        return clip_pixel_width(pixels_per_beat_, entry.length);
    }
    if (role == in_view_role) return in_view(entry);
    const int at = role - first_role;
    if (at < 0 || at >= static_cast<int>(clip_roles.size())) return {};
    // The other roles aren't cached: each is translated to the source's own id and read from the
    // source at the time of the call.
    const int source = source_role(static_cast<std::size_t>(at));
    return source < 0 ? QVariant() : source_->data(source_->index(row, 0), source);
}

// Looked up again while unknown: a list model's roles may appear only with its first row (ListModel).
int TrackClipsModel::source_role(std::size_t at) const
{
    if (source_roles_[at] != unresolved) return source_roles_[at];
    const QHash<int, QByteArray> names = source_->roleNames();
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it.value() == clip_roles[at]) {
            source_roles_[at] = it.key();
            return it.key();
        }
    }
    // A miss isn't stored, which is what lets a later call find the role.
    return -1;
}

TrackClipsModel::Entry TrackClipsModel::read(int source_row) const
{
    const QModelIndex row = source_->index(source_row, 0);
    const auto value = [&](std::size_t at) { return source_->data(row, source_role(at)); };
    return {value(track_at).toInt(), value(id_at).toInt(), value(start_at).toDouble(), value(length_at).toDouble()};
}

bool TrackClipsModel::in_view(const Entry& entry) const
{
    // With the lane out of view no clip counts as in view, so only the kept clip's rows remain.
    if (!lane_in_view_) return false;
    // Start and length are scaled separately and then added; the bounds in wanted_rows use the
    // same arithmetic, so rounding can't make the two disagree.
    const double start = entry.start * pixels_per_beat_;
    return near_view(start, start + entry.length * pixels_per_beat_, view_left_, view_width_);
}

bool TrackClipsModel::starts_before(int a, int b) const
{
    const double sa = entries_[static_cast<std::size_t>(a)].start, sb = entries_[static_cast<std::size_t>(b)].start;
    // Equal starts fall back to the row number, so each row has exactly one place and a binary
    // search can find that very row.
    return sa < sb || (sa == sb && a < b);
}

void TrackClipsModel::sort_track_rows()
{
    // The index is built on demand: setting `sorted_` to false is enough to have the next
    // wanted_rows start over.
    if (sorted_) return;
    by_start_.clear();
    nonfinite_rows_.clear();
    kept_rows_.clear();
    longest_ = 0;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const Entry& entry = entries_[row];
        if (entry.track != track_) continue;
        const int at = static_cast<int>(row);
        if (keep_clip_ >= 0 && entry.id == keep_clip_) kept_rows_.push_back(at);
        // A NaN start would break the ordering that std::sort requires, so rows with a non-finite
        // start or length go to a separate list that is tested row by row.
        if (std::isfinite(entry.start) && std::isfinite(entry.length)) {
            by_start_.push_back(at);
            longest_ = std::max(longest_, entry.length);
        } else {
            nonfinite_rows_.push_back(at);
        }
    }
    std::sort(by_start_.begin(), by_start_.end(), [this](int a, int b) { return starts_before(a, b); });
    sorted_ = true;
}

namespace {

bool finite_entry(double start, double length) { return std::isfinite(start) && std::isfinite(length); }

// Keeps the list ascending, as erase_value finds its row by binary search.
void insert_ascending(std::vector<int>& rows, int row)
{
    rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
}

void erase_value(std::vector<int>& rows, int row)
{
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at != rows.end() && *at == row) rows.erase(at);
}

}  // namespace

// The row's entry must already be in `entries_`, since its place is found from the start stored
// there. While the index is unsorted there is nothing to maintain: the next full sort picks the
// row up.
void TrackClipsModel::add_sorted_row(int row)
{
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    if (!sorted_ || entry.track != track_) return;
    if (keep_clip_ >= 0 && entry.id == keep_clip_) insert_ascending(kept_rows_, row);
    if (!finite_entry(entry.start, entry.length)) {
        insert_ascending(nonfinite_rows_, row);
        return;
    }
    const auto before = [this](int a, int b) { return starts_before(a, b); };
    by_start_.insert(std::lower_bound(by_start_.begin(), by_start_.end(), row, before), row);
    // Grows here but doesn't shrink on removal. A value that is too large only makes wanted_rows
    // look further back, where the in_view test still turns the extra rows away.
    longest_ = std::max(longest_, entry.length);
}

// Must run before the row's entry is overwritten or erased, because the search goes by the old
// start and the old track.
void TrackClipsModel::remove_sorted_row(int row)
{
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    if (!sorted_ || entry.track != track_) return;
    erase_value(kept_rows_, row);
    if (!finite_entry(entry.start, entry.length)) {
        erase_value(nonfinite_rows_, row);
        return;
    }
    const auto before = [this](int a, int b) { return starts_before(a, b); };
    const auto at = std::lower_bound(by_start_.begin(), by_start_.end(), row, before);
    if (at != by_start_.end() && *at == row)
        by_start_.erase(at);
    else
        sorted_ = false;  // not where its entry says: sort again rather than show a stale lane
}

// Moving every row from `from` on by the same amount keeps their relative order, so no new sort is
// needed. Two rows inserted at 3 turn rows 1, 3, 5 into 1, 5, 7.
void TrackClipsModel::shift_sorted_rows(int from, int by)
{
    if (!sorted_) return;
    for (auto* rows : {&by_start_, &nonfinite_rows_, &kept_rows_}) {
        for (int& row : *rows) {
            if (row >= from) row += by;
        }
    }
}

std::vector<int> TrackClipsModel::wanted_rows()
{
    std::vector<int> rows;
    if (!source_) return rows;
    sort_track_rows();
    const auto entry = [this](int row) -> const Entry& { return entries_[static_cast<std::size_t>(row)]; };
    auto first = by_start_.cbegin(), last = by_start_.cend();
    const double ppb = pixels_per_beat_;
    // A lane out of view gets an empty range. Without a positive width and a positive finite scale
    // the bounds are skipped, and every row of the track is tested.
    if (!lane_in_view_)
        first = last;
    else if (view_width_ > 0 && std::isfinite(ppb) && ppb > 0) {
        // A clip's pixel start grows with its start, and its end is at most its start plus the longest
        // length, both in the filter's own arithmetic: the rows in view lie between the two bounds.
        const double margin = view_margin(view_width_);
        // Say the view starts at 1000, is 800 wide and has a margin of 100: the bounds are 1900
        // and 900. At 10 pixels per beat with a longest clip of 16 beats, only starts above 74 and
        // below 190 are left to test.
        const double right = view_left_ + view_width_ + margin, left = view_left_ - margin;
        last = std::partition_point(first, last, [&](int row) { return entry(row).start * ppb < right; });
        first =
            std::partition_point(first, last, [&](int row) { return entry(row).start * ppb + longest_ * ppb <= left; });
    }
    for (auto it = first; it != last; ++it) {
        if (in_view(entry(*it))) rows.push_back(*it);
    }
    for (const int row : nonfinite_rows_) {
        if (in_view(entry(row))) rows.push_back(row);
    }
    for (const int row : kept_rows_) {
        // Kept rows that are in view were added above; adding them again would show the clip
        // twice.
        if (!in_view(entry(row))) rows.push_back(row);
    }
    // Back from start order to source order, which refilter needs for its binary search and for
    // comparing with the shown rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Expects `shown_` to be in the source's current numbering. With {1, 2, 5, 8} shown and {1, 5, 6,
// 8} wanted, the first pass removes position 1 (row 2), and the second inserts row 6 at position
// 2. Rows in both lists get no signal, so a view can keep their items.
void TrackClipsModel::refilter()
{
    const std::vector<int> wanted = wanted_rows();
    const int before = count();
    const auto is_wanted = [&](int row) { return std::binary_search(wanted.begin(), wanted.end(), row); };
    // Removals from the last shown row back, so the positions ahead stay put.
    for (int i = count() - 1; i >= 0;) {
        if (is_wanted(shown_[static_cast<std::size_t>(i)])) {
            --i;
            continue;
        }
        const int last = i;
        while (i >= 0 && !is_wanted(shown_[static_cast<std::size_t>(i)])) --i;
        beginRemoveRows({}, i + 1, last);
        shown_.erase(shown_.begin() + (i + 1), shown_.begin() + (last + 1));
        endRemoveRows();
    }
    // What is left is in `wanted`, in the same order: insert each run of rows that is missing.
    for (std::size_t i = 0; i < wanted.size();) {
        if (i < shown_.size() && shown_[i] == wanted[i]) {
            ++i;
            continue;
        }
        // The run ends at the wanted row that is already shown at `i`, or at the end of the list
        // when nothing shown is left.
        std::size_t end = i;
        while (end < wanted.size() && !(i < shown_.size() && shown_[i] == wanted[end])) ++end;
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(end) - 1);
        shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(i), wanted.begin() + static_cast<std::ptrdiff_t>(i),
                      wanted.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        i = end;
    }
    // An equal number of rows added and removed leaves the count alone and sends nothing.
    if (count() != before) Q_EMIT countChanged();
}

void TrackClipsModel::notify_rows(int first, int last, const QList<int>& roles)
{
    if (first <= last) Q_EMIT dataChanged(index(first, 0), index(last, 0), roles);
}

void TrackClipsModel::notify_kept_in_view()
{
    for (const int row : kept_rows_) {
        const auto at = std::lower_bound(shown_.begin(), shown_.end(), row);
        if (at != shown_.end() && *at == row) {
            const int shown = static_cast<int>(at - shown_.begin());
            notify_rows(shown, shown, {in_view_role});
        }
    }
}

// Replaces the shown rows without row signals, so it must run between beginResetModel and
// endResetModel.
void TrackClipsModel::load_source()
{
    entries_.clear();
    const int rows = source_ ? source_->rowCount() : 0;
    for (int row = 0; row < rows; ++row) entries_.push_back(read(row));
    sorted_ = false;
    shown_ = wanted_rows();
}

// Ends the reset that the matching "about to" signal began.
void TrackClipsModel::reset_from_source()
{
    load_source();
    endResetModel();
    Q_EMIT countChanged();
}

void TrackClipsModel::source_rows_inserted(int first, int last)
{
    std::vector<Entry> added;
    for (int row = first; row <= last; ++row) added.push_back(read(row));
    // Taken before the insertion below changes the size it compares with.
    const bool appended = static_cast<std::size_t>(first) == entries_.size();
    entries_.insert(entries_.begin() + first, added.begin(), added.end());
    const int count = last - first + 1;
    // Three rows inserted at 3 turn shown rows {2, 4} into {2, 7}. This and the index shift come
    // before the new rows are added, or those would be renumbered too.
    for (int& row : shown_) {
        if (row >= first) row += count;
    }
    // A row added at the end, as every new clip is, renumbers nothing.
    if (!appended) shift_sorted_rows(first, count);
    for (int row = first; row <= last; ++row) add_sorted_row(row);
    refilter();
}

// The source rows going are shown (if at all) as one run of shown rows, since both run in source order.
void TrackClipsModel::source_rows_removing(int first, int last)
{
    for (int row = first; row <= last; ++row) remove_sorted_row(row);
    const auto from = std::lower_bound(shown_.begin(), shown_.end(), first);
    // With {2, 4, 5, 9} shown and source rows 4 to 6 going, the run is positions 1 to 2.
    const auto to = std::upper_bound(from, shown_.end(), last);
    if (from == to) return;
    beginRemoveRows({}, static_cast<int>(from - shown_.begin()), static_cast<int>(to - shown_.begin()) - 1);
    shown_.erase(from, to);
    endRemoveRows();
    Q_EMIT countChanged();
}

void TrackClipsModel::source_rows_removed(int first, int last)
{
    entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
    // After rows 4 to 6 are gone, row 9 becomes row 6. Nothing shown lies within the removed range
    // any more.
    for (int& row : shown_) {
        if (row > last) row -= last - first + 1;
    }
    // Once the entries are erased, `first` equals their number exactly when the removed rows were
    // the last ones, and then no row behind them needs a new number.
    if (static_cast<std::size_t>(first) != entries_.size()) shift_sorted_rows(last + 1, -(last - first + 1));
}

void TrackClipsModel::source_data_changed(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles)
{
    if (first.parent().isValid()) return;
    // An empty role list means that any role may have changed.
    const auto names = [&](std::size_t at) { return roles.isEmpty() || roles.contains(source_role(at)); };
    if (names(track_at) || names(id_at) || names(start_at) || names(length_at)) {
        // Only a row of this track, before or after, changes what the lane shows.
        bool ours = false;
        for (int row = first.row(); row <= last.row(); ++row) {
            Entry& entry = entries_[static_cast<std::size_t>(row)];
            const Entry now = read(row);
            // The cache is updated even for a row of another track, as a later setTrack sorts from
            // it.
            if (entry.track != track_ && now.track != track_) {
                entry = now;
                continue;
            }
            ours = true;
            // The order matters: the row leaves the index under its old start and returns under
            // its new one. This also covers a clip moving into or out of the track.
            remove_sorted_row(row);
            entry = now;
            add_sorted_row(row);
        }
        if (ours) refilter();
    }
    // The notice under the lane's own role ids, with the pixel roles when the start or length moved.
    QList<int> own;
    // An empty list stays empty and so passes on as "every role".
    if (!roles.isEmpty()) {
        for (std::size_t at = 0; at < clip_roles.size(); ++at) {
            if (roles.contains(source_role(at))) own.append(first_role + static_cast<int>(at));
        }
        if (names(start_at) || names(length_at)) own.append({x_role, width_role, in_view_role});
        // None of the changed roles is one the lane offers.
        if (own.isEmpty()) return;
    }
    // Searched after the refilter, so the positions are those the view knows now. If none of the
    // changed rows is shown, the range is empty and notify_rows stays silent.
    const auto from = std::lower_bound(shown_.begin(), shown_.end(), first.row());
    const auto to = std::upper_bound(from, shown_.end(), last.row());
    notify_rows(static_cast<int>(from - shown_.begin()), static_cast<int>(to - shown_.begin()) - 1, own);
}

}  // namespace zorvi
