#include <daw/midi/piano_roll_grid.hpp>

#include <array>

namespace daw {

namespace {

// The sixteen lines of one bar: the bar line, then beats, eighths and sixteenths.
struct BarLine {
    float position;
    std::int32_t level;
};

constexpr std::array<BarLine, 16> kBarLines = {{
    {0.0f, 0},
    {0.25f, 1},
    {0.5f, 1},
    {0.75f, 1},
    {0.125f, 2},
    {0.375f, 2},
    {0.625f, 2},
    {0.875f, 2},
    {0.0625f, 3},
    {0.1875f, 3},
    {0.3125f, 3},
    {0.4375f, 3},
    {0.5625f, 3},
    {0.6875f, 3},
    {0.8125f, 3},
    {0.9375f, 3},
}};

constexpr std::int32_t kStepsPerBar = 16;

}  // namespace

PianoRollGrid piano_roll_grid_new(std::int32_t low_note, std::int32_t high_note, std::int32_t bars)
{
    PianoRollGrid grid;
    grid.low_note = low_note;
    grid.high_note = high_note;
    grid.bar_count = bars;

    // 64-bit counters: the ranges are built from 32-bit ends and must not overflow on the way.
    for (std::int64_t row = 0; row <= std::int64_t{high_note} - low_note; ++row) {
        grid.pitch_rows.push_back(static_cast<std::int32_t>(row));
    }
    for (std::int32_t octave = high_note / 12; octave >= low_note / 12; --octave) {
        grid.octaves.push_back(octave);
    }
    for (std::int64_t column = 0; column < std::int64_t{kStepsPerBar} * bars; ++column) {
        grid.step_columns.push_back(static_cast<std::int32_t>(column));
    }
    for (std::int32_t bar = 0; bar < bars; ++bar) {
        grid.bars.push_back(bar);
        for (const BarLine& line : kBarLines) grid.lines.push_back({bar, line.position, line.level});
    }
    return grid;
}

}  // namespace daw
