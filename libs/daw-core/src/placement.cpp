#include <daw/core/edits.hpp>

#include "clip_index.hpp"
#include "tolerance.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace daw {

namespace {

// Whether no clip of the track lies over start … end; clips may touch by up to the tolerance at either end
// without counting as overlapping. Only the clips that start between the longest length before `start` and
// `end` are read.
bool has_room(const Project& project, TrackId track_id, float start, float end)
{
    const ClipIndex::TrackClips* track = clip_index::track_clips(project, track_id);
    if (track == nullptr) return true;
    std::size_t& read = project.clip_index.spans_read;
    for (auto it = clip_index::first_reaching(*track, start); it != track->by_start.end(); ++it) {
        if (!(it->start + kEdgeTolerance < end)) break;
        ++read;
        if (it->start + it->length - kEdgeTolerance > start) return false;
    }
    return true;
}

// The latest end among the clips that begin before `at + len` (with the tolerance), read from the first that
// could reach `at`; nothing when none does. Where placing at `at` is blocked, this is where the search jumps to.
std::optional<float> latest_end_before(const ClipIndex::TrackClips& track, float at, float len, std::size_t& read)
{
    std::optional<float> latest;
    for (auto it = clip_index::first_reaching(track, at); it != track.by_start.end(); ++it) {
        if (!(it->start + kEdgeTolerance < at + len)) break;
        const float end = it->start + it->length;
        if (!latest || end >= *latest) latest = end;
        ++read;
    }
    return latest;
}

bool blocks(std::optional<float> latest_end, float at) { return latest_end && *latest_end - kEdgeTolerance > at; }

// Where the round-by-round search from a blocked `from` stops, found through the track's gaps instead of the
// clips in the way; nothing when the tolerance leaves it undecided there, and the caller walks.
//
// The search only ever stands on `from` or on an end that is the latest of every clip starting before it (a
// reach), and stops at the first one with room. A reach with room for `len` lies within the tolerance below
// the reach before some clip whose start is at least about `len` past it, so the gap tree names the clips to
// look behind, in order, and the reaches there are tried one by one. The search lands on the first that has
// room unless it jumps over it, which it can only do to an end within the tolerance above it: the reach found
// is the answer when the jump from just below it goes exactly there.
std::optional<float> first_free_after(ClipIndex::TrackClips& track, float from, float len, std::size_t& read)
{
    if (track.irregular != 0 || !(len < clip_index::kGapSearchLimit)) return std::nullopt;
    clip_index::settle_gaps(track);
    const auto& spans = track.by_start;
    // Rounding in the sums that decide room can cost a gap a few of its last ulps.
    const double room = static_cast<double>(len) - 2.0 * kEdgeTolerance -
                        (static_cast<double>(clip_index::kGapSearchLimit) + len) * 0x1p-22;
    const auto past_from = std::partition_point(spans.begin(), spans.end(), [&](const ClipIndex::Span& span) {
        return span.start + kEdgeTolerance < from + len;
    });
    for (std::size_t gap = clip_index::first_gap(track, static_cast<std::size_t>(past_from - spans.begin()), room);;
         gap = clip_index::first_gap(track, gap + 1, room)) {
        const float top = track.reach[gap];
        const float low = top - kEdgeTolerance;
        for (auto it = clip_index::first_reaching(track, low); it != spans.begin() + static_cast<std::ptrdiff_t>(gap);
             ++it) {
            const float end = it->start + it->length;
            ++read;
            if (!(end > track.reach[static_cast<std::size_t>(it - spans.begin())]) || end < low || !(end > from)) {
                continue;
            }
            if (blocks(latest_end_before(track, end, len, read), end)) continue;
            if (latest_end_before(track, std::nextafter(end, -INFINITY), len, read) == end) return end;
            return std::nullopt;
        }
        if (gap == spans.size()) return std::nullopt;
    }
}

bool holds_clips(const Track& track) { return track.kind == TrackKind::Audio || track.kind == TrackKind::Midi; }

}  // namespace

float find_free_start(const Project& project, TrackId track_id, float wanted_start, float length)
{
    float start = std::fmax(wanted_start, 0.0f);
    if (project.clips.empty()) return start;
    const float len = std::fmax(length, kEdgeTolerance);

    ClipIndex::TrackClips* track = clip_index::track_clips(project, track_id);
    if (track == nullptr) return start;
    std::size_t& read = project.clip_index.spans_read;
    if (!blocks(latest_end_before(*track, start, len, read), start)) return start;
    if (const std::optional<float> found = first_free_after(*track, start, len, read)) return *found;

    // Each round jumps past the latest-ending clip in the way, which always moves the start forward. The track's
    // clips are taken in order of their starts: those that begin before the candidate's end (plus the tolerance)
    // are a growing run, and the latest end among them is the jump when it reaches past the candidate; when it
    // does not, nothing is in the way. The run begins at the first clip that could reach the wanted start, as
    // every clip before it ends before it.
    auto next = clip_index::first_reaching(*track, start);
    bool any = false;
    float latest_end = 0.0f;
    for (;;) {
        for (; next != track->by_start.end() && next->start + kEdgeTolerance < start + len; ++next) {
            const float end = next->start + next->length;
            if (!any || end >= latest_end) latest_end = end;
            any = true;
            ++read;
        }
        if (!any || !(latest_end - kEdgeTolerance > start)) return start;
        start = latest_end;
    }
}

std::optional<TrackId> any_track_has_room(const Project& project, TrackId track_id, float start, float length)
{
    const float end = start + length;
    const auto& tracks = project.tracks;
    const auto given = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.id == track_id; });
    if (given != tracks.end() && holds_clips(*given) && has_room(project, given->id, start, end)) return given->id;

    const std::size_t first = given == tracks.end() ? 0 : static_cast<std::size_t>(given - tracks.begin()) + 1;
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const Track& track = tracks[(first + k) % tracks.size()];
        if (holds_clips(track) && has_room(project, track.id, start, end)) return track.id;
    }
    return std::nullopt;
}

}  // namespace daw
