/*
 * Builds the default project and decides when two observer lists count as equal.
 */
#include <daw/core/project.hpp>

#include <string>

namespace daw {

// Compares only which slots are filled, so different observers in the same slots are equal.
bool operator==(const ObserverSlots& a, const ObserverSlots& b)
{
    if (a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (static_cast<bool>(a.entries[i]) != static_cast<bool>(b.entries[i])) return false;
    }
    return true;
}

Project project_new()
{
    Project project;
    // Ids count from 0, names and colours from 1: id 0 is "Track 1" with colour 1.
    for (std::uint64_t i = 0; i < 10; ++i) {
        Track track;
        track.name = "Track " + std::to_string(i + 1);
        track.id = i;
        track.kind = TrackKind::Audio;
        track.color = static_cast<std::uint8_t>(i + 1);
        project.tracks.push_back(std::move(track));
    }
    project.patterns.push_back(beat_pattern_new("BEAT SEQUENCER", 8, 16));
    project.current_pattern = 0;
    return project;
}

}  // namespace daw
