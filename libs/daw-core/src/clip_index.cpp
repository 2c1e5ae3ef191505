#include "clip_index.hpp"

#include "tolerance.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace daw::clip_index {

namespace {

// A clip whose start cannot be ordered, or whose length is not a number, overlaps nothing in the placement's
// arithmetic, so leaving it out of the spans changes no answer.
bool placeable(const Clip& clip) { return std::isfinite(clip.start) && !std::isnan(clip.length); }

// Whether the gap search's rounding bounds hold for the clip: it is at least the shortest length an edit makes,
// and its edges lie where a float still resolves a fraction of the edge tolerance.
bool regular(const Clip& clip)
{
    return clip.length >= kEdgeTolerance && std::fabs(clip.start) < kGapSearchLimit &&
           std::fabs(clip.start + clip.length) < kGapSearchLimit;
}

void add_span(ClipIndex& index, const Clip& clip)
{
    if (!placeable(clip)) return;
    ClipIndex::TrackClips& track = index.tracks[clip.track_id];
    const auto at = std::upper_bound(track.by_start.begin(), track.by_start.end(), clip.start,
                                     [](float start, const ClipIndex::Span& span) { return start < span.start; });
    track.settled = std::min(track.settled, static_cast<std::size_t>(at - track.by_start.begin()));
    track.by_start.insert(at, ClipIndex::Span{clip.start, clip.length, clip.id});
    track.longest = std::max(track.longest, clip.length);
    if (!regular(clip)) ++track.irregular;
}

void remove_span(ClipIndex& index, const Clip& clip)
{
    if (!placeable(clip)) return;
    const auto track = index.tracks.find(clip.track_id);
    if (track == index.tracks.end()) {
        index.valid = false;
        return;
    }
    auto& by_start = track->second.by_start;
    auto it = std::lower_bound(by_start.begin(), by_start.end(), clip.start,
                               [](const ClipIndex::Span& span, float start) { return span.start < start; });
    while (it != by_start.end() && it->start == clip.start && it->id != clip.id) ++it;
    if (it == by_start.end() || it->start != clip.start) {
        index.valid = false;
        return;
    }
    track->second.settled = std::min(track->second.settled, static_cast<std::size_t>(it - by_start.begin()));
    by_start.erase(it);
    if (!regular(clip)) --track->second.irregular;
    if (by_start.empty()) index.tracks.erase(track);
}

void rebuild(const Project& project)
{
    ClipIndex& index = project.clip_index;
    index.position.clear();
    index.ids.clear();
    index.tracks.clear();
    index.duplicate_ids = false;
    for (std::size_t i = 0; i < project.clips.size(); ++i) {
        const Clip& clip = project.clips[i];
        if (!index.position.try_emplace(clip.id, i).second) index.duplicate_ids = true;
        index.ids.insert(clip.id);
        add_span(index, clip);
    }
    index.indexed = project.clips.size();
    index.valid = true;
    ++index.rebuilds;
}

// After a change the index could not follow exactly (duplicate ids): the next use builds it again.
void settle(Project& project)
{
    ClipIndex& index = project.clip_index;
    index.indexed = project.clips.size();
    if (index.duplicate_ids) index.valid = false;
}

}  // namespace

ClipIndex& ready(const Project& project)
{
    ClipIndex& index = project.clip_index;
    if (!index.valid || index.indexed != project.clips.size()) rebuild(project);
    return index;
}

std::optional<std::size_t> position_of(const Project& project, ClipId id)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ClipIndex& index = ready(project);
        const auto it = index.position.find(id);
        if (it == index.position.end()) return std::nullopt;
        if (it->second < project.clips.size() && project.clips[it->second].id == id) return it->second;
        project.clip_index.valid = false;  // the clips were rearranged by other hands
    }
    return std::nullopt;
}

ClipId next_id(const Project& project)
{
    const ClipIndex& index = ready(project);
    return index.ids.empty() ? 1 : *index.ids.rbegin() + 1;
}

ClipIndex::TrackClips* track_clips(const Project& project, TrackId track_id)
{
    ClipIndex& index = ready(project);
    const auto it = index.tracks.find(track_id);
    return it == index.tracks.end() ? nullptr : &it->second;
}

std::vector<ClipIndex::Span>::const_iterator first_reaching(const ClipIndex::TrackClips& track, float beat)
{
    // A clip that starts more than the longest length before `beat` ends before it; the margin covers the
    // rounding of a start plus a length at any magnitude.
    const float margin = 1.0f + std::fabs(beat) * 1e-5f;
    const float from = beat - track.longest - margin;
    return std::lower_bound(track.by_start.begin(), track.by_start.end(), from,
                            [](const ClipIndex::Span& span, float start) { return span.start < start; });
}

void settle_gaps(ClipIndex::TrackClips& track)
{
    const std::size_t n = track.by_start.size();
    const std::size_t width = std::bit_ceil(n + 1);
    if (track.gaps.size() < 2 * width || track.gaps.size() > 8 * width) {
        track.gaps.assign(2 * width, -std::numeric_limits<double>::infinity());
        track.settled = 0;
        track.leaves = 0;
    }
    if (track.settled > n) track.settled = n;
    const std::size_t base = track.gaps.size() / 2;
    const std::size_t from = track.settled;
    track.reach.resize(n + 1);
    if (from == 0) track.reach[0] = -std::numeric_limits<float>::infinity();
    for (std::size_t i = from; i < n; ++i) {
        const ClipIndex::Span& span = track.by_start[i];
        track.reach[i + 1] = std::max(track.reach[i], span.start + span.length);
        track.gaps[base + i] = static_cast<double>(span.start) - static_cast<double>(track.reach[i]);
    }
    // After the last clip the room is unbounded; leaves a longer list used are cleared.
    track.gaps[base + n] = std::numeric_limits<double>::infinity();
    const std::size_t upto = std::max(track.leaves, n + 1);
    for (std::size_t i = n + 1; i < upto; ++i) track.gaps[base + i] = -std::numeric_limits<double>::infinity();
    for (std::size_t lo = (base + from) / 2, hi = (base + upto - 1) / 2; lo >= 1; lo /= 2, hi /= 2) {
        for (std::size_t node = lo; node <= hi; ++node) {
            track.gaps[node] = std::max(track.gaps[2 * node], track.gaps[2 * node + 1]);
        }
    }
    track.leaves = n + 1;
    track.settled = n;
}

std::size_t first_gap(const ClipIndex::TrackClips& track, std::size_t from, double room)
{
    const std::size_t base = track.gaps.size() / 2;
    // Up from the leaf until a subtree to the right holds the room, then down to its first leaf that does.
    std::size_t node = base + from;
    if (track.gaps[node] >= room) return from;
    for (;;) {
        while (node % 2 == 1) {
            node /= 2;
            if (node == 0) return track.by_start.size();
        }
        ++node;
        if (track.gaps[node] >= room) break;
    }
    while (node < base) node = track.gaps[2 * node] >= room ? 2 * node : 2 * node + 1;
    return node - base;
}

void append(Project& project, Clip clip)
{
    ClipIndex& index = ready(project);
    const std::size_t at = project.clips.size();
    if (!index.position.try_emplace(clip.id, at).second) index.duplicate_ids = true;
    index.ids.insert(clip.id);
    add_span(index, clip);
    project.clips.push_back(std::move(clip));
    settle(project);
}

void erase(Project& project, std::size_t at)
{
    ClipIndex& index = ready(project);
    const Clip& going = project.clips[at];
    remove_span(index, going);
    const auto entry = index.position.find(going.id);
    if (entry != index.position.end() && entry->second == at) index.position.erase(entry);
    if (!index.duplicate_ids) index.ids.erase(going.id);
    project.clips.erase(project.clips.begin() + static_cast<std::ptrdiff_t>(at));
    // The clips behind it moved one place forward.
    for (std::size_t i = at; i < project.clips.size(); ++i) {
        const auto moved = index.position.find(project.clips[i].id);
        if (moved != index.position.end() && moved->second == i + 1) moved->second = i;
    }
    settle(project);
}

void replace(Project& project, std::size_t at, Clip clip)
{
    ClipIndex& index = ready(project);
    Clip& current = project.clips[at];
    if (current.id != clip.id) index.valid = false;
    if (current.track_id != clip.track_id || current.start != clip.start || current.length != clip.length ||
        current.id != clip.id) {
        remove_span(index, current);
        add_span(index, clip);
    }
    current = std::move(clip);
    settle(project);
}

}  // namespace daw::clip_index
