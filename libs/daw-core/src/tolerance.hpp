#pragma once
// Numbers shared by the edits and the placement queries.

namespace daw {

// Beats: the shortest clip an edit makes, how far a cut must lie inside a clip, how close two clip edges must
// be to glue, and how much two clips may touch without counting as overlapping.
inline constexpr float kEdgeTolerance = 0.001f;

inline constexpr float kMinGainDb = -24.0f;
inline constexpr float kMaxGainDb = 12.0f;

}  // namespace daw
