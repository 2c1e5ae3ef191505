#pragma once
// The piano roll's grid: one row per pitch, sixteen step columns and sixteen grid lines per bar, and the
// octave and bar labels. The application builds one for pitches 0 … 127 and 64 bars.

#include <cstdint>
#include <vector>

namespace daw {

struct GridLine {
    std::int32_t bar = 0;
    float position = 0.0f;   // within the bar, as a fraction of it
    std::int32_t level = 0;  // 0 bar line, 1 beats, 2 eighths, 3 sixteenths

    friend bool operator==(const GridLine&, const GridLine&) = default;
};

struct PianoRollGrid {
    std::vector<std::int32_t> pitch_rows{};    // 0 … high − low, counted from the lowest pitch
    std::vector<std::int32_t> step_columns{};  // 0 … 16 × bars − 1
    std::vector<std::int32_t> octaves{};       // high / 12 down to low / 12
    std::vector<std::int32_t> bars{};          // 0 … bars − 1
    std::vector<GridLine> lines{};             // sixteen per bar, bar by bar
    std::int32_t low_note = 0;
    std::int32_t high_note = 0;
    std::int32_t bar_count = 0;

    friend bool operator==(const PianoRollGrid&, const PianoRollGrid&) = default;
};

// Empty ranges give empty lists: no pitch rows when high < low, no columns, bars or lines when bars <= 0.
PianoRollGrid piano_roll_grid_new(std::int32_t low_note, std::int32_t high_note, std::int32_t bars);

}  // namespace daw
