#pragma once
// Beat patterns of the step sequencer: rows of steps with their instrument settings, and the few operations
// the sequencer applies to them. None of these are undoable; callers mark the song changed themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daw {

struct BeatRow {
    std::string name{};
    std::optional<std::string> sample_path{};  // the sample the row triggers; absent until one is given
    float pan = 0.0f;                          // −1 … 1, 0 is the centre
    float volume = 1.0f;                       // 0 … 1.5
    std::int32_t channel = 0;                  // 0 … 15
    bool enabled = true;
    bool soloed = false;

    friend bool operator==(const BeatRow&, const BeatRow&) = default;
};

// Row i of a pattern is steps[i] together with rows[i]; the two lists always have the same length.
struct BeatPattern {
    std::string name{};
    std::vector<std::vector<std::uint8_t>> steps{};  // one byte per step, 0 is off
    std::vector<BeatRow> rows{};
    std::uint32_t step_count = 16;
    float swing = 0.0f;  // the engine clamps it to 0 … 1
    float humanize = 0.0f;

    friend bool operator==(const BeatPattern&, const BeatPattern&) = default;
};

// A pattern of row_count default rows with step_count silent steps each.
BeatPattern beat_pattern_new(std::string name, std::size_t row_count, std::uint32_t step_count);

// The default rows for indices first … end − 1: "Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Tom",
// "Cymbal", "Perc", then "Track 9", "Track 10", …
std::vector<BeatRow> default_beat_rows(std::size_t first, std::size_t end);

// Takes row `index` out of the pattern. Refuses (false) an index past the end and a pattern's last row.
bool remove_beat_row(BeatPattern& pattern, std::size_t index);

// Appends a copy of row `index` (steps and settings) after the last row; an index past the end does nothing.
void duplicate_beat_row(BeatPattern& pattern, std::size_t index);

// Appends a copy of the current pattern named "Pattern N", N its place in the list from 1 (the next number no
// pattern is named with), and makes it current; nothing when `current` names no pattern.
void duplicate_current_pattern(std::vector<BeatPattern>& patterns, std::uint64_t& current);

}  // namespace daw
