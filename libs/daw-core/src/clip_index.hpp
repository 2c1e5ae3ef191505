#pragma once
// The clip index's upkeep and its lookups (the index itself is ClipIndex in <daw/core/project.hpp>). Every change
// to `Project::clips` inside the library goes through append, erase and replace, which keep the index in step.

#include <daw/core/project.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace daw::clip_index {

// The index in step with the clips, built again first when it is not.
ClipIndex& ready(const Project& project);

// Where the first clip with the id sits in `clips`.
std::optional<std::size_t> position_of(const Project& project, ClipId id);

// One past the largest clip id, 1 for a song without clips.
ClipId next_id(const Project& project);

// The track's clips by start, or null when it has none. The index is the song's cache, so a query may bring its
// lazy parts up to date.
ClipIndex::TrackClips* track_clips(const Project& project, TrackId track_id);

// The first clip of the track that could reach past `beat`: every clip before it ends before `beat`, with room
// for the rounding of the sums.
std::vector<ClipIndex::Span>::const_iterator first_reaching(const ClipIndex::TrackClips& track, float beat);

// Beats beyond which a clip's edges are too coarse for the gap search: its tracks are placed by the plain walk.
inline constexpr float kGapSearchLimit = 16384.0f;

// Brings the track's reach and gap tree up to date with its clips.
void settle_gaps(ClipIndex::TrackClips& track);

// The first clip at or after `from` (in `by_start`) whose start lies at least `room` past the latest end of the
// clips before it; the number of clips when none does, as the room after the last one is unbounded. The track
// must be settled.
std::size_t first_gap(const ClipIndex::TrackClips& track, std::size_t from, double room);

void append(Project& project, Clip clip);
void erase(Project& project, std::size_t at);
void replace(Project& project, std::size_t at, Clip clip);

}  // namespace daw::clip_index
