#pragma once
// How new tracks and clips get their ids and palette colours.

#include <daw/core/project.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace daw {

// The largest id plus 1, or 1 when the list is empty (the default tracks 0 … 9 make the first new track 10).
TrackId next_track_id(const std::vector<Track>& tracks);
ClipId next_clip_id(const std::vector<Clip>& clips);

// A track's colour: id % 19 + 1 (1 … 19).
std::uint8_t track_color(TrackId id);

// A clip with a source file: the 64-bit FNV-1a hash of the path's UTF-8 bytes after full Unicode
// lower-casing, % 20 + 1 (1 … 20). "abc" and "ABC" both give 12; an empty path gives 18.
std::uint8_t clip_color_for_path(std::string_view path);

// A clip without a source file: id % 19 + 1 (1 … 19).
std::uint8_t clip_color_for_id(ClipId id);

// 64-bit FNV-1a of the bytes.
std::uint64_t fnv1a_64(std::string_view bytes);

}  // namespace daw
