#include <daw/core/edits.hpp>

#include "tolerance.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace daw {

namespace {

// Clips may touch by up to the tolerance at either end without counting as overlapping.
bool overlaps(const Clip& clip, float start, float end)
{
    return clip.start + kEdgeTolerance < end && clip.start + clip.length - kEdgeTolerance > start;
}

bool has_room(const Project& project, TrackId track_id, float start, float end)
{
    return std::none_of(project.clips.begin(), project.clips.end(),
                        [&](const Clip& c) { return c.track_id == track_id && overlaps(c, start, end); });
}

bool holds_clips(const Track& track) { return track.kind == TrackKind::Audio || track.kind == TrackKind::Midi; }

}  // namespace

float find_free_start(const Project& project, TrackId track_id, float wanted_start, float length)
{
    float start = std::fmax(wanted_start, 0.0f);
    if (project.clips.empty()) return start;
    const float len = std::fmax(length, kEdgeTolerance);

    // Each round jumps past the latest-ending clip in the way, which always moves the start forward. The track's
    // clips are taken in order of their starts: those that begin before the candidate's end (plus the tolerance)
    // are a growing prefix, and the latest end among them is the jump when it reaches past the candidate; when it
    // does not, nothing is in the way. One pass over the song and one sort of the track, where every round used
    // to read the whole song: a drop of many files onto a full song placed each behind the last, round by round.
    std::vector<const Clip*> on_track;
    for (const Clip& clip : project.clips)
        if (clip.track_id == track_id) on_track.push_back(&clip);
    std::sort(on_track.begin(), on_track.end(), [](const Clip* a, const Clip* b) { return a->start < b->start; });
    std::size_t taken = 0;
    bool any = false;
    float latest_end = 0.0f;
    for (;;) {
        while (taken < on_track.size() && on_track[taken]->start + kEdgeTolerance < start + len) {
            const float end = on_track[taken]->start + on_track[taken]->length;
            if (!any || end >= latest_end) latest_end = end;
            any = true;
            ++taken;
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
