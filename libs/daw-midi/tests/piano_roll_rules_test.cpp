// The piano roll's number rules: scale membership for every scale the assistant offers, pitch snapping,
// painted notes, block drags, the wheel's steps, the velocity under the pointer and the editor's texts.
#include <daw/midi/piano_roll_rules.hpp>

#include <daw/midi/int_conversion.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace daw {
namespace {

// The pitch classes a scale holds above C.
std::vector<int> members_over_c(std::string_view scale)
{
    std::vector<int> in;
    for (int p = 60; p < 72; ++p)
        if (in_scale("C", scale, p)) in.push_back(p - 60);
    return in;
}

TEST(ScaleMembership, EveryScaleTheAssistantOffers)
{
    struct Case {
        std::string_view scale;
        std::vector<int> degrees;
    };
    const Case cases[] = {
        {"Maior (Jônio)", {0, 2, 4, 5, 7, 9, 11}},
        {"Menor Natural (Eólio)", {0, 2, 3, 5, 7, 8, 10}},
        {"Dórico", {0, 2, 3, 5, 7, 9, 10}},
        {"Frígio", {0, 1, 3, 5, 7, 8, 10}},
        {"Lídio", {0, 2, 4, 6, 7, 9, 11}},
        {"Mixolídio", {0, 2, 4, 5, 7, 9, 10}},
        {"Lócrio", {0, 1, 3, 5, 6, 8, 10}},
        {"Menor Harmônica", {0, 2, 3, 5, 7, 8, 11}},
        {"Menor Melódica", {0, 2, 3, 5, 7, 9, 11}},
        {"Pentatônica Maior", {0, 2, 4, 7, 9}},
        {"Pentatônica Menor", {0, 3, 5, 7, 10}},
        {"Escala de Blues", {0, 3, 5, 6, 7, 10}},
        {"Tons Inteiros", {0, 2, 4, 6, 8, 10}},
        {"Diminuta", {0, 2, 3, 5, 6, 8, 9, 11}},
        {"Cromática", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    ASSERT_EQ(std::size(cases), kScaleNames.size());
    for (std::size_t i = 0; i < kScaleNames.size(); ++i) {
        EXPECT_EQ(cases[i].scale, kScaleNames[i]);
        EXPECT_EQ(members_over_c(cases[i].scale), cases[i].degrees) << cases[i].scale;
    }
    // Names that are not the assistant's own read as major: other case, empty.
    EXPECT_EQ(members_over_c("cromática"), members_over_c("Maior (Jônio)"));
    EXPECT_EQ(members_over_c(""), members_over_c("Maior (Jônio)"));
}

TEST(ScaleMembership, TonicsAndPitchesOutsideTheKeyboard)
{
    for (std::size_t i = 0; i < kTonicNames.size(); ++i)
        EXPECT_EQ(tonic_pitch_class(kTonicNames[i]), static_cast<int>(i));
    EXPECT_EQ(tonic_pitch_class("Db"), 11);
    EXPECT_EQ(tonic_pitch_class("c"), 11);
    EXPECT_TRUE(in_scale("A", "Menor Natural (Eólio)", 72));  // C is the minor third of A
    EXPECT_FALSE(in_scale("A", "Menor Natural (Eólio)", 73));
    EXPECT_TRUE(in_scale("B", "Lócrio", 72));
    EXPECT_FALSE(in_scale("B", "Lócrio", 70));
    EXPECT_FALSE(in_scale("F# / Gb", "Pentatônica Maior", 71));
    EXPECT_TRUE(in_scale("C", "Maior (Jônio)", -1));  // d = 11
    EXPECT_FALSE(in_scale("C", "Pentatônica Maior", -1));
}

TEST(ScaleSnap, NearestPitchLowerFirstWithinTheRange)
{
    struct Case {
        std::string_view tonic, scale;
        std::int32_t pitch, low, high, expected;
    };
    const Case cases[] = {
        {"C", "Pentatônica Maior", 61, 0, 127, 60},  // 60 and 62 are both one away: the lower wins
        {"C", "Pentatônica Maior", 65, 0, 127, 64},
        {"C", "Pentatônica Maior", 66, 0, 127, 67},  // 65 fails before 67 is tried
        {"C", "Menor Harmônica", 68, 0, 127, 68},
        {"C", "Menor Harmônica", 69, 0, 127, 68},
        {"C", "Tons Inteiros", 65, 0, 127, 64},  // a real whole-tone scale, not major (which holds 65)
        {"C", "Diminuta", 64, 0, 127, 63},
        {"C", "Maior (Jônio)", 1, 1, 127, 1},  // pulled back into the range, in the scale or not
        {"C", "Maior (Jônio)", 127, 0, 127, 127},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snap_pitch_to_scale(c.tonic, c.scale, c.pitch, c.low, c.high), c.expected)
            << c.scale << " " << c.pitch;
}

TEST(PaintedNotes, StartAndLengthByDivision)
{
    struct Case {
        std::int32_t division;
        float length;
    };
    // Whole-note grid: one step (4 beats), where one beat rounded to no step would give 0.
    const Case cases[] = {{1, 4.0f},  {2, 2.0f},        {4, 1.0f},  {8, 1.0f}, {16, 1.0f},
                          {32, 1.0f}, {6, 4.0f / 3.0f}, {12, 1.0f}, {24, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(painted_note_length(true, c.division), c.length) << c.division;
        EXPECT_GT(painted_note_length(true, c.division), 0.0f);
    }
    EXPECT_EQ(painted_note_length(false, 16), 1.0f);
    EXPECT_EQ(painted_note_start(85.0 / 80.0, true, 16), 1.0f);
    EXPECT_EQ(painted_note_start(95.0 / 80.0, true, 16), 1.25f);
    EXPECT_EQ(painted_note_start(1.25, false, 16), 1.25f);
    EXPECT_EQ(painted_note_start(1.001, false, 16), 1.0f);  // to 1/256 beat
    EXPECT_EQ(painted_note_start(-0.4, true, 4), 0.0f);
}

// The cells of a move made in one step and the same move made a pixel at a time.
std::vector<PaintedCell> at_once(double x0, double y0, double x1, double y1, const PaintGrid& grid)
{
    return painted_cells(x0, y0, x1, y1, grid, painted_cell(x0, y0, grid));
}
std::vector<PaintedCell> pixel_by_pixel(double x0, double y0, double x1, double y1, const PaintGrid& grid)
{
    std::vector<PaintedCell> cells;
    PaintedCell last = painted_cell(x0, y0, grid);
    const int n = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
    for (int i = 1; i <= n; ++i) {
        for (const PaintedCell& c : painted_cells(x0 + (x1 - x0) * (i - 1) / n, y0 + (y1 - y0) * (i - 1) / n,
                                                  x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, grid, last))
            cells.push_back(last = c);
    }
    return cells;
}

TEST(PaintedNotes, AFastMovePaintsEveryCellItCrosses)
{
    PaintGrid snapped;  // 80 px a beat, 20 px a row, cells of a quarter beat
    PaintGrid free = snapped;
    free.snap = false;  // cells of 1/256 beat, narrower than a pixel
    PaintGrid scale = snapped;
    scale.snap_to_scale = true;
    scale.scale = "Pentatônica Maior";
    struct Case {
        const char* what;
        PaintGrid grid;
        double x0, y0, x1, y1;
        std::size_t cells;
    };
    const Case cases[] = {
        {"along a row, snapped", snapped, 10, 30, 810, 30, 40},  // starts 0.25 … 10.25 past the first
        {"back along it", snapped, 810, 30, 10, 30, 40},
        {"along a row, free", free, 10, 30, 635, 30, 625},  // a note a pixel
        {"down a column", snapped, 10, 5, 10, 405, 20},     // pitch 127 down to 107
        {"diagonally", snapped, 0, 0, 400, 400, 40},        // 20 columns and 20 rows crossed in turn
        {"into the scale", scale, 10, 5, 10, 405, 8},       // 20 rows down to 107: 8 other pitches of the scale
        {"a point", snapped, 10, 30, 10, 30, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PaintedCell> fast = at_once(c.x0, c.y0, c.x1, c.y1, c.grid);
        EXPECT_EQ(fast.size(), c.cells) << c.what;
        EXPECT_EQ(fast, pixel_by_pixel(c.x0, c.y0, c.x1, c.y1, c.grid)) << c.what;
        for (std::size_t i = 1; i < fast.size(); ++i) EXPECT_NE(fast[i], fast[i - 1]) << c.what;
    }
    // The cells a move passes, in order: from beat 0.25 on (x 10 is beat 0.125, rounded away to the first
    // step) every quarter beat, on the row of pitch 126.
    const std::vector<PaintedCell> row = at_once(10, 30, 110, 30, snapped);
    const std::vector<PaintedCell> expected = {{126, 0.5f}, {126, 0.75f}, {126, 1.0f}, {126, 1.25f}, {126, 1.5f}};
    EXPECT_EQ(row, expected);
}

TEST(PaintedNotes, TheCellAtAPoint)
{
    PaintGrid grid;
    EXPECT_EQ(painted_cell(85, 30, grid), (PaintedCell{126, 1.0f}));
    EXPECT_EQ(painted_cell(85, -300, grid), (PaintedCell{127, 1.0f}));  // held to the keyboard
    EXPECT_EQ(painted_cell(-50, 3000, grid), (PaintedCell{0, 0.0f}));
    grid.scroll_x = 80;
    grid.scroll_y = 20 * (127 - 61);
    grid.snap_to_scale = true;
    grid.scale = "Pentatônica Maior";
    EXPECT_EQ(painted_cell(5, 5, grid), (PaintedCell{60, 1.0f}));  // C# to the C below
    EXPECT_TRUE(painted_cells(0, 0, std::nan(""), 0, grid, {}).size() <= 1);
}

TEST(BlockDrag, QuarterBeatStepsFromThePress)
{
    EXPECT_EQ(dragged_note_start(30, 80, 1.0), 1.5f);  // (1 + 0.375) × 4 = 5.5 rounds away to 6
    EXPECT_EQ(dragged_note_start(-10000, 80, 1.0), 0.0f);
    EXPECT_EQ(dragged_note_start(0, 80, 2.0), 2.0f);
    EXPECT_EQ(dragged_note_length(-10000, 80, 1.0), 0.25f);
    EXPECT_EQ(dragged_note_length(41, 80, 1.0), 1.5f);
}

TEST(Wheel, StepsZoomAndClamping)
{
    struct Case {
        double delta, step;
    };
    const Case cases[] = {{0, 0}, {0.0000005, 0}, {3, 30}, {-3, -30}, {-40, -100}, {12, 30}, {120, 300}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(wheel_step(c.delta), c.step) << c.delta;
    EXPECT_EQ(wheel_zoom_factor(0), 1.0);
    EXPECT_EQ(wheel_zoom_factor(0.0000005), 1.0);
    EXPECT_EQ(wheel_zoom_factor(0.5), 0.9);
    EXPECT_EQ(wheel_zoom_factor(-0.5), 1.1);
    EXPECT_EQ(static_cast<float>(80 * wheel_zoom_factor(-120)), 88.0f);
    EXPECT_EQ(static_cast<float>(80 * wheel_zoom_factor(120)), 72.0f);
    EXPECT_EQ(clamp_upper_first(500, 24, 320), 320);
    EXPECT_EQ(clamp_upper_first(-3, 0, 100), 0);
    EXPECT_EQ(clamp_upper_first(5, 0, -1), 0);  // the lower limit has the last word
    EXPECT_EQ(clamp_upper_first(std::nan(""), 0, 40), 40);
}

TEST(IntConversion, TruncatesHoldsTheLimitsAndTakesNaNAsZero)
{
    struct Case {
        double x;
        std::int32_t whole;
    };
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {std::nan(""), 0},
                          {1e12, std::numeric_limits<std::int32_t>::max()},
                          {-1e12, std::numeric_limits<std::int32_t>::min()},
                          {INFINITY, std::numeric_limits<std::int32_t>::max()},
                          {-INFINITY, std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) EXPECT_EQ(to_int_saturating(c.x), c.whole) << c.x;
}

TEST(Velocity, FromThePointerAlongTheTrack)
{
    struct Case {
        double x;
        std::int32_t velocity;
    };
    const Case cases[] = {{0, 0}, {108, 64}, {216, 127}, {400, 127}, {-20, 0}, {1, 1}};
    for (const Case& c : cases) EXPECT_EQ(velocity_at(c.x, 216), c.velocity) << c.x;
    EXPECT_EQ(velocity_at(10, 0), 0);
}

TEST(NoteEditorTexts, StartLengthAndKey)
{
    const std::pair<double, const char*> starts[] = {{0, "1.1.0"}, {4.5, "2.1.8"}, {3, "1.4.0"}, {7.25, "2.4.4"}};
    for (const auto& [s, text] : starts) EXPECT_EQ(note_start_text(s), text) << s;
    const std::pair<double, const char*> lengths[] = {
        {1, "1.000"}, {0.25, "0.250"}, {0.0625, "0.062"}, {0.1875, "0.188"}};
    for (const auto& [l, text] : lengths) EXPECT_EQ(note_length_text(l), text) << l;
    const std::pair<std::int32_t, const char*> keys[] = {{60, "C4"}, {0, "C-1"}, {127, "G9"}, {61, "C#4"}, {59, "B3"}};
    for (const auto& [p, text] : keys) EXPECT_EQ(key_name(p), text) << p;
}

}  // namespace
}  // namespace daw
