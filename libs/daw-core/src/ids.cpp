/*
 * Picks ids for new tracks and clips, and derives repeatable colour numbers from ids or paths.
 */
#include <daw/core/ids.hpp>
#include <daw/core/utf8_lower.hpp>

#include <algorithm>

namespace daw {

namespace {

// One past the largest id, so gaps stay unfilled: 1, 2 and 7 give 8.
template <typename Item>
std::uint64_t next_id(const std::vector<Item>& items)
{
    if (items.empty()) return 1;
    const auto largest =
        std::max_element(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
    return largest->id + 1;
}

}  // namespace

TrackId next_track_id(const std::vector<Track>& tracks) { return next_id(tracks); }

ClipId next_clip_id(const std::vector<Clip>& clips) { return next_id(clips); }

// Stays within 1 to 19: id 18 gives 19 and id 19 wraps to 1.
std::uint8_t track_color(TrackId id) { return static_cast<std::uint8_t>(id % 19 + 1); }

std::uint8_t clip_color_for_id(ClipId id) { return static_cast<std::uint8_t>(id % 19 + 1); }

std::uint8_t clip_color_for_path(std::string_view path)
{
    // Lower-casing first gives paths that differ only in case the same colour.
    return static_cast<std::uint8_t>(fnv1a_64(utf8_to_lower(path)) % 20 + 1);
}

std::uint64_t fnv1a_64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        // Without the cast, bytes from 0x80 up could sign-extend and change the hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace daw
