#include "clip_index.hpp"

#include <algorithm>
#include <cmath>

namespace daw::clip_index {

namespace {

// A clip whose start cannot be ordered, or whose length is not a number, overlaps nothing in the placement's
// arithmetic, so leaving it out of the spans changes no answer.
bool placeable(const Clip& clip) { return std::isfinite(clip.start) && !std::isnan(clip.length); }

void add_span(ClipIndex& index, const Clip& clip)
{
    if (!placeable(clip)) return;
    ClipIndex::TrackClips& track = index.tracks[clip.track_id];
    const auto at = std::upper_bound(track.by_start.begin(), track.by_start.end(), clip.start,
                                     [](float start, const ClipIndex::Span& span) { return start < span.start; });
    track.by_start.insert(at, ClipIndex::Span{clip.start, clip.length, clip.id});
    track.longest = std::max(track.longest, clip.length);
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
    by_start.erase(it);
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

const ClipIndex::TrackClips* track_clips(const Project& project, TrackId track_id)
{
    const ClipIndex& index = ready(project);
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
