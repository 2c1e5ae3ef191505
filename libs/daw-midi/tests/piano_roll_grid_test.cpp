// The piano roll's grid of pitch rows, step columns, labels and sub-beat lines.
#include <daw/midi/piano_roll_grid.hpp>

#include <gtest/gtest.h>

#include <numeric>

namespace daw {
namespace {

// Gives 0 to count - 1. A negative count would turn into a huge size, so callers pass zero or
// more.
std::vector<std::int32_t> iota_list(std::int32_t count)
{
    std::vector<std::int32_t> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(PianoRollGrid, FullKeyboardOverSixtyFourBars)
{
    const PianoRollGrid grid = piano_roll_grid_new(0, 127, 64);
    EXPECT_EQ(grid.pitch_rows, iota_list(128));
    // Sixteen step columns for each of the 64 bars make 1024.
    EXPECT_EQ(grid.step_columns, iota_list(1024));
    // Octaves are pitch / 12, highest first: 127 / 12 gives 10.
    EXPECT_EQ(grid.octaves, (std::vector<std::int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(grid.bars, iota_list(64));
    EXPECT_EQ(grid.lines.size(), 1024u);
    EXPECT_EQ(grid.low_note, 0);
    EXPECT_EQ(grid.high_note, 127);
    EXPECT_EQ(grid.bar_count, 64);
}

TEST(PianoRollGrid, SixteenLinesPerBarCoarsestFirst)
{
    const PianoRollGrid grid = piano_roll_grid_new(36, 47, 2);
    // Positions are fractions of a bar. Level 0 is the bar's start, 1 the other quarters, 2 the
    // eighths between them and 3 the sixteenths: 1 + 3 + 4 + 8 lines. All are exact in binary, so
    // plain equality works.
    const std::vector<GridLine> bar = {
        {1, 0.0f, 0},    {1, 0.25f, 1},   {1, 0.5f, 1},    {1, 0.75f, 1},   {1, 0.125f, 2},  {1, 0.375f, 2},
        {1, 0.625f, 2},  {1, 0.875f, 2},  {1, 0.0625f, 3}, {1, 0.1875f, 3}, {1, 0.3125f, 3}, {1, 0.4375f, 3},
        {1, 0.5625f, 3}, {1, 0.6875f, 3}, {1, 0.8125f, 3}, {1, 0.9375f, 3},
    };
    ASSERT_EQ(grid.lines.size(), 32u);
    // Compares the second bar, where a bar number left at 0 would show.
    EXPECT_EQ(std::vector<GridLine>(grid.lines.begin() + 16, grid.lines.end()), bar);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(grid.lines[i].bar, 0);
        EXPECT_EQ(grid.lines[i].position, bar[i].position);
        EXPECT_EQ(grid.lines[i].level, bar[i].level);
    }
    // Rows are numbered from 0 whatever the lowest note is: pitches 36 to 47 give rows 0 to 11.
    EXPECT_EQ(grid.pitch_rows, iota_list(12));
    EXPECT_EQ(grid.octaves, (std::vector<std::int32_t>{3}));
}

TEST(PianoRollGrid, EmptyRangesGiveEmptyLists)
{
    const PianoRollGrid no_bars = piano_roll_grid_new(0, 11, 0);
    EXPECT_TRUE(no_bars.step_columns.empty());
    EXPECT_TRUE(no_bars.bars.empty());
    EXPECT_TRUE(no_bars.lines.empty());
    EXPECT_EQ(no_bars.pitch_rows.size(), 12u);

    const PianoRollGrid negative_bars = piano_roll_grid_new(0, 11, -3);
    EXPECT_TRUE(negative_bars.lines.empty());
    // The count is kept as passed, even though it produces no lines.
    EXPECT_EQ(negative_bars.bar_count, -3);

    const PianoRollGrid upside_down = piano_roll_grid_new(60, 40, 1);
    EXPECT_TRUE(upside_down.pitch_rows.empty());
    EXPECT_TRUE(upside_down.octaves.empty());
    // Pitches and bars are independent: a reversed pitch range empties the rows and octaves but
    // leaves the bar's 16 lines.
    EXPECT_EQ(upside_down.lines.size(), 16u);
}

}  // namespace
}  // namespace daw
