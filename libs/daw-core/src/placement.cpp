#include <daw/core/edits.hpp>

#include "clip_index.hpp"
#include "tolerance.hpp"

#include <algorithm>
#include <cmath>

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

bool holds_clips(const Track& track) { return track.kind == TrackKind::Audio || track.kind == TrackKind::Midi; }

}  // namespace

float find_free_start(const Project& project, TrackId track_id, float wanted_start, float length)
{
    float start = std::fmax(wanted_start, 0.0f);
    if (project.clips.empty()) return start;
    const float len = std::fmax(length, kEdgeTolerance);

    const ClipIndex::TrackClips* track = clip_index::track_clips(project, track_id);
    if (track == nullptr) return start;

    // Each round jumps past the latest-ending clip in the way, which always moves the start forward. The track's
    // clips are taken in order of their starts: those that begin before the candidate's end (plus the tolerance)
    // are a growing run, and the latest end among them is the jump when it reaches past the candidate; when it
    // does not, nothing is in the way. The run begins at the first clip that could reach the wanted start, as
    // every clip before it ends before it.
    std::size_t& read = project.clip_index.spans_read;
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
