/*
 * Checks how the box layout solver shares the length of a row among its cells and where it places
 * them. Tests along the axis list worked rows and hand each to expect_spans, which calls
 * solve_box_layout and compares the spans one by one. Two further tests check placement across the
 * axis with solve_box_cross and the single cell that box_layout_info reports for a whole row. The
 * tests share only constants and builders, so they can run in any order.
 */
#include "widgets/box_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvi {
namespace {

constexpr float inf = kBoxUnbounded;

BoxCell cell(float min, float preferred, float max, float stretch) { return {min, preferred, max, stretch}; }
// Fixed cells hold their size in the rows below whether room is spare or short, even with a
// stretch. That stretch still counts in the sum box_layout_info reports.
BoxCell fixed(float size, float stretch = 0) { return fixed_box_cell(size, stretch); }

struct Row {
    std::string what;
    std::vector<BoxCell> cells;
    // The room covers cells, spacing between neighbours and both paddings. For the sound row, 462
    // of cells, 4 × 3 of spacing and 8 + 8 of padding make 490.
    float available, spacing, padding_start, padding_end;
    BoxAlignment alignment;
    std::vector<BoxSpan> expected;
};

void expect_spans(const Row& row)
{
    SCOPED_TRACE(row.what);
    const auto spans =
        solve_box_layout(row.cells, row.available, row.spacing, row.padding_start, row.padding_end, row.alignment);
    // ASSERT leaves this function when the counts differ, so the loop cannot index past the
    // shorter vector. The caller's loop still goes on to the next row.
    ASSERT_EQ(spans.size(), row.expected.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The tolerance leaves room for float arithmetic and for thirds written with four
        // decimals, such as 79.6667.
        EXPECT_NEAR(spans[i].pos, row.expected[i].pos, 1e-3) << "cell " << i;
        EXPECT_NEAR(spans[i].size, row.expected[i].size, 1e-3) << "cell " << i;
    }
}

// The sound panel's row: toggle, divider, parameter strip (stretch 5), divider, right group (stretch 2).
// The dividers ask for stretch 1 but are fixed, so what they would take goes to the other two.
std::vector<BoxCell> sound_row()
{
    return {fixed(18), fixed(1, 1), cell(353, 353, inf, 5), fixed(1, 1), cell(89, 89, inf, 2)};
}

// The right group of the sound panel: knob, divider, three toggles.
std::vector<BoxCell> sound_group() { return {fixed(26), fixed(1, 1), fixed(18), fixed(18), fixed(18)}; }

// Sequencer header bar with these natural text widths: title 120, "HUM" 22, "SWG" 24, "STEPS" 36, and
// the step-count box and "+ TRACK" button preferring their texts' 14 and 50.
std::vector<BoxCell> sequencer_bar()
{
    // Several cells prefer less than their minimum, such as 14 against 25. The minimum wins, and
    // with an equal maximum they act as fixed cells. Three of them have stretch 1 but cannot grow,
    // so the empty, unbounded third cell takes all the free space.
    return {cell(4, 0, 4, 1),    cell(120, 120, inf, 0), cell(0, 0, inf, 1), cell(22, 22, inf, 0),
            cell(26, 0, 26, 1),  cell(24, 24, inf, 0),   cell(26, 0, 26, 1), cell(36, 36, inf, 0),
            cell(25, 14, 25, 0), cell(74, 50, 74, 0),    fixed(18),          cell(18, 0, 18, 0)};
}

// Stretch puts surplus room into cells that can grow, while Start, Center and End keep the
// preferred sizes and only shift the row. The mixer strip shows it: its last cell has stretch 1
// and no maximum, yet stays 199 high in 700.
TEST(BoxLayout, PlacesTheWorkedRowsOfThePanels)
{
    const float free_space = 800 - (4 + 120 + 22 + 26 + 24 + 26 + 36 + 25 + 74 + 18 + 18) - 11 * 8;  // 321
    std::vector<BoxSpan> bar;
    float x = 0;
    for (float w : {4.0f, 120.0f, free_space, 22.0f, 26.0f, 24.0f, 26.0f, 36.0f, 25.0f, 74.0f, 18.0f, 18.0f}) {
        bar.push_back({x, w});
        x += w + 8;
    }
    // In the wider sound panel 700 splits into 500 and 200, giving the strip 853 and the group
    // 289. The next two rows lay out inside those widths: the strip's cells take 353, so centring
    // puts 500 / 2 = 250 before them, and the group takes 89, so End starts it at 200. The search
    // row centres between its paddings: 286 − 252 leaves 34, and 8 + 17 = 25.
    const std::vector<Row> rows = {
        {"sound panel at its minimum width",
         sound_row(),
         490,
         3,
         8,
         8,
         BoxAlignment::Stretch,
         {{8, 18}, {29, 1}, {33, 353}, {389, 1}, {393, 89}}},
        {"sound panel 700 wider: 5 : 2",
         sound_row(),
         1190,
         3,
         8,
         8,
         BoxAlignment::Stretch,
         {{8, 18}, {29, 1}, {33, 853}, {889, 1}, {893, 289}}},
        {"sound panel strip, centred",
         {fixed(58), fixed(1, 1), fixed(58), fixed(1, 1), fixed(58), fixed(1, 1), fixed(58), fixed(1, 1), fixed(58),
          fixed(1, 1), fixed(58)},
         853,
         0,
         0,
         0,
         BoxAlignment::Center,
         {{250, 58},
          {308, 1},
          {309, 58},
          {367, 1},
          {368, 58},
          {426, 1},
          {427, 58},
          {485, 1},
          {486, 58},
          {544, 1},
          {545, 58}}},
        {"sound panel right group, at the end",
         sound_group(),
         289,
         2,
         0,
         0,
         BoxAlignment::End,
         {{200, 26}, {228, 1}, {231, 18}, {251, 18}, {271, 18}}},
        {"sequencer header bar: the free space takes the rest", sequencer_bar(), 800, 8, 0, 0, BoxAlignment::Stretch,
         bar},
        {"step header captions",
         {fixed(28), fixed(28), fixed(30), fixed(22), fixed(22), cell(33, 33, inf, 1)},
         228,
         2,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 28}, {30, 28}, {60, 30}, {92, 22}, {116, 22}, {140, 88}}},
        {"file table toolbar, 300 wide",
         {fixed(28), fixed(28), fixed(28), fixed(28), fixed(1, 1), cell(20, 120, inf, 1)},
         300,
         2,
         4,
         4,
         BoxAlignment::Stretch,
         {{4, 28}, {34, 28}, {64, 28}, {94, 28}, {124, 1}, {127, 169}}},
        {"file table column",
         {fixed(32), fixed(24), cell(0, 0, inf, 1)},
         400,
         5,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 32}, {37, 24}, {66, 334}}},
        {"file table exactly 66 high",
         {fixed(32), fixed(24), cell(0, 0, inf, 1)},
         66,
         5,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 32}, {37, 24}, {66, 0}}},
        {"search row with room: centred",
         {fixed(24), cell(60, 200, inf, 1), fixed(16)},
         300,
         6,
         8,
         6,
         BoxAlignment::Center,
         {{25, 24}, {55, 200}, {261, 16}}},
        {"search row just wide enough",
         {fixed(24), cell(60, 200, inf, 1), fixed(16)},
         266,
         6,
         8,
         6,
         BoxAlignment::Center,
         {{8, 24}, {38, 200}, {244, 16}}},
        {"search row too narrow: only the field narrows",
         {fixed(24), cell(60, 200, inf, 1), fixed(16)},
         200,
         6,
         8,
         6,
         BoxAlignment::Center,
         {{8, 24}, {38, 134}, {178, 16}}},
        {"pattern list with one row: fixed cells stack from the top",
         {fixed(24), fixed(24), fixed(1), fixed(24), fixed(24), fixed(24), fixed(24)},
         175,
         1,
         2,
         2,
         BoxAlignment::Stretch,
         {{2, 24}, {27, 24}, {52, 1}, {54, 24}, {79, 24}, {104, 24}, {129, 24}}},
        {"mixer strip taller than it needs: start keeps the preferred heights",
         {fixed(24), fixed(18), fixed(194), fixed(40), cell(199, 199, inf, 1)},
         700,
         4,
         5,
         5,
         BoxAlignment::Start,
         {{5, 24}, {33, 18}, {55, 194}, {253, 40}, {297, 199}}},
        {"mixer strip lower than its minimum: the rows overflow",
         {fixed(24), fixed(18), fixed(194), fixed(40), cell(199, 199, inf, 1)},
         400,
         4,
         5,
         5,
         BoxAlignment::Start,
         {{5, 24}, {33, 18}, {55, 194}, {253, 40}, {297, 199}}},
        {"mixer name row, centred",
         {fixed(15), fixed(2, 1)},
         24,
         2,
         0,
         0,
         BoxAlignment::Center,
         {{2.5, 15}, {19.5, 2}}},
        {"mixer fader row, centred",
         {fixed(52, 1), fixed(8)},
         90,
         5,
         0,
         0,
         BoxAlignment::Center,
         {{12.5, 52}, {69.5, 8}}},
    };
    for (const Row& row : rows) expect_spans(row);
}

// The widened gaps apply only if they are no smaller than the spacing. Otherwise these fixed cells
// keep their spacing from the start and run past the end.
TEST(BoxLayout, SpaceBetweenSpreadsTheCellsOnlyWhenTheyFitWithTheirSpacing)
{
    // These add up to 196. In 300 the other 104 makes three gaps of 34.67, so the second chip
    // starts at 79.67. With spacing 3 the row needs 205, and in 180 it still ends there.
    const std::vector<BoxCell> plugin_chips = {fixed(45), fixed(55), fixed(48), fixed(48)};
    const std::vector<BoxCell> media_chips(5, fixed(48));
    const std::vector<Row> rows = {
        {"300 wide: three equal gaps",
         plugin_chips,
         300,
         3,
         0,
         0,
         BoxAlignment::SpaceBetween,
         {{0, 45}, {79.6667f, 55}, {169.3333f, 48}, {252, 48}}},
        {"exactly 205 wide",
         plugin_chips,
         205,
         3,
         0,
         0,
         BoxAlignment::SpaceBetween,
         {{0, 45}, {48, 55}, {106, 48}, {157, 48}}},
        {"narrower: 3 px apart, past the edge",
         plugin_chips,
         180,
         3,
         0,
         0,
         BoxAlignment::SpaceBetween,
         {{0, 45}, {48, 55}, {106, 48}, {157, 48}}},
        {"media chips on the 288 wide page",
         media_chips,
         288,
         3,
         0,
         0,
         BoxAlignment::SpaceBetween,
         {{0, 48}, {60, 48}, {120, 48}, {180, 48}, {240, 48}}},
        {"a single cell stays at the start", {fixed(48)}, 288, 3, 0, 0, BoxAlignment::SpaceBetween, {{0, 48}}},
    };
    for (const Row& row : rows) expect_spans(row);
}

// Tabs of the explorer: labels that ask for 24, 31 and 38 px at most and can elide down to 6; stretch 0.
std::vector<BoxCell> tabs() { return {cell(40, 58, inf, 0), cell(40, 65, inf, 0), cell(40, 72, inf, 0)}; }

// Cells with a stretch give first, in proportion to it, then stretch-0 cells give equal amounts. A
// cell that meets its minimum stops there, and the others take over what it could not give. With
// all at their minimums the row overflows at the end, even when centred.
TEST(BoxLayout, ShrinksTowardsTheMinimumsAndOverflowsBelowThem)
{
    // The tabs prefer 195 plus 6 of spacing, so 180 is 21 short and each gives 7. In the next row
    // 36 are missing: the second tab can give only 10 and the third 12, so the first gives 14 and
    // ends at 44. With stretch 1 and 3, a shortage of 60 splits into 15 and 45, leaving 85 and 55.
    const std::vector<Row> rows = {
        {"tab bar with room: centred",
         tabs(),
         250,
         3,
         0,
         0,
         BoxAlignment::Center,
         {{24.5, 58}, {85.5, 65}, {153.5, 72}}},
        {"tab bar 21 px short: equal cuts from the start",
         tabs(),
         180,
         3,
         0,
         0,
         BoxAlignment::Center,
         {{0, 51}, {54, 58}, {115, 65}}},
        {"a tab that reaches its minimum keeps it; the others give the rest",
         {cell(40, 58, inf, 0), cell(55, 65, inf, 0), cell(60, 72, inf, 0)},
         165,
         3,
         0,
         0,
         BoxAlignment::Center,
         {{0, 44}, {47, 55}, {105, 60}}},
        {"below the minimums: every tab at its minimum, past the end",
         tabs(),
         100,
         3,
         0,
         0,
         BoxAlignment::Center,
         {{0, 40}, {43, 40}, {86, 40}}},
        {"stretching cells give first, in proportion",
         {cell(10, 100, inf, 1), cell(10, 100, inf, 3), fixed(20)},
         160,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 85}, {85, 55}, {140, 20}}},
        {"cells at their minimums leave the rest to the stretch-0 cell",
         {cell(95, 100, inf, 1), cell(10, 100, inf, 3), cell(50, 100, inf, 0)},
         160,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 95}, {95, 10}, {105, 55}}},
        {"then the stretch-0 cells shrink equally",
         {cell(95, 100, inf, 1), cell(60, 100, inf, 0), cell(40, 100, inf, 0)},
         235,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 95}, {95, 70}, {165, 70}}},
        {"negative room: every cell at its minimum",
         {cell(5, 10, inf, 1), cell(5, 10, inf, 1)},
         -30,
         2,
         4,
         4,
         BoxAlignment::Stretch,
         {{4, 5}, {11, 5}}},
    };
    for (const Row& row : rows) expect_spans(row);
}

// Growth starts from the preferred sizes. When a cell reaches its maximum, the share it cannot use
// goes to cells still able to grow.
TEST(BoxLayout, GrowsByStretchClampsAtMaximumsAndSharesTheRestAgain)
{
    // The file table's headings, 4 : 1 : 1 : 1.5 : 2, share 252 px between the paddings and spacing of a
    // 300 px row: the 106 px beyond their 146 of text go out in proportion.
    const float prefs[] = {22, 18, 14, 40, 52};
    const float stretch[] = {4, 1, 1, 1.5, 2};
    std::vector<BoxCell> headings;
    for (int i = 0; i < 5; ++i) headings.push_back(cell(6, prefs[i], inf, stretch[i]));
    std::vector<BoxSpan> shared;
    float x = 8;
    for (int i = 0; i < 5; ++i) {
        const float w = prefs[i] + 106 * stretch[i] / 9.5f;
        shared.push_back({x, w});
        x += w + 8;
    }
    // The name heading capped at 40: the other four share the remaining 88 by 1 : 1 : 1.5 : 2.
    std::vector<BoxCell> capped = headings;
    // Uncapped, this heading would get about 66.6. At 40 it takes 18 of the 106, which leaves the
    // 88 shared below.
    capped[0].max = 40;
    std::vector<BoxSpan> recapped = {{8, 40}};
    x = 8 + 40 + 8;
    for (int i = 1; i < 5; ++i) {
        // This gives 34, 30, 64 and 84, which with the capped 40 fill the 252 px again.
        const float w = prefs[i] + 88 * stretch[i] / 5.5f;
        recapped.push_back({x, w});
        x += w + 8;
    }
    // With all stretches 0, the 70 left over would add 35 to each growing cell. The last one stops
    // at 40 after taking 30, so the first takes 40 and ends at 50. The End row is 30 short, so its
    // field shrinks to 30 and no offset remains.
    const std::vector<Row> rows = {
        {"headings 4 : 1 : 1 : 1.5 : 2", headings, 300, 8, 8, 8, BoxAlignment::Stretch, shared},
        {"a heading at its maximum", capped, 300, 8, 8, 8, BoxAlignment::Stretch, recapped},
        {"all stretch 0: the cells that can grow share equally",
         {cell(0, 10, inf, 0), fixed(10), cell(0, 10, 40, 0)},
         100,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 50}, {50, 10}, {60, 40}}},
        {"stretch-0 cells share once the stretching ones are full",
         {cell(0, 10, 20, 2), cell(0, 10, inf, 0)},
         100,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 20}, {20, 80}}},
        {"every cell at its maximum: the rest stays at the end",
         {fixed(10, 1), cell(0, 5, 20, 1)},
         100,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 10}, {10, 20}}},
        {"an end-aligned row that does not fit shrinks from the start",
         {cell(10, 60, inf, 1), fixed(20)},
         50,
         0,
         0,
         0,
         BoxAlignment::End,
         {{0, 30}, {30, 20}}},
        {"an empty row", {}, 100, 4, 2, 2, BoxAlignment::Center, {}},
    };
    for (const Row& row : rows) expect_spans(row);
}

TEST(BoxLayout, TakesBadNumbersAsTheNearestSaneOnes)
{
    const float nan = std::nanf("");
    // The first row therefore has 85 left beyond preferred sizes of 10 and 5. The stretching
    // second cell takes 25 up to its maximum of 30, and the stretch-0 first cell takes the other
    // 60, ending at 70.
    const std::vector<Row> rows = {
        // A NaN minimum is 0, a NaN maximum none, a NaN preferred the minimum, a NaN stretch 0.
        {"NaN constraints",
         {cell(nan, 10, nan, nan), cell(5, nan, 30, 1)},
         100,
         0,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 70}, {70, 30}}},
        {"maximum below minimum: the minimum wins", {cell(20, 0, 10, 1)}, 5, 0, 0, 0, BoxAlignment::Stretch, {{0, 20}}},
        {"NaN size and spacing count as 0",
         {cell(0, 10, inf, 1), cell(0, 10, inf, 1)},
         nan,
         nan,
         0,
         0,
         BoxAlignment::Stretch,
         {{0, 0}, {0, 0}}},
        {"infinite room: unbounded cells saturate",
         {cell(0, 10, inf, 1)},
         inf,
         0,
         0,
         0,
         BoxAlignment::Start,
         {{0, 10}}},
    };
    for (const Row& row : rows) expect_spans(row);
    // A negative padding adds to the room: 3e38 + 3e38 lies beyond the largest float, about
    // 3.4e38, so a plain float sum would become infinite.
    const auto huge =
        solve_box_layout(std::vector<BoxCell>{cell(0, 0, inf, 1)}, 3e38f, 0, -3e38f, 0, BoxAlignment::Stretch);
    EXPECT_TRUE(std::isfinite(huge[0].size));
}

struct Across {
    std::string what;
    BoxCell cell;
    float available, padding_start, padding_end;
    BoxCrossAlignment alignment;
    BoxSpan expected;
};

// The cells here have stretch 0, yet the Stretch alignment fills the room between the paddings,
// held within the cell's minimum and maximum. The other alignments use the preferred size, raised
// to the minimum.
TEST(BoxLayout, PlacesACellAcrossTheAxis)
{
    // Center halves the difference even when it is negative, (22 − 25) / 2 = −1.5, so the cell
    // overhangs both sides. End works back from the far padding: 50 − 4 − 10 = 36.
    const std::vector<Across> cases = {
        {"sound panel toggle, centred in 32", fixed(18), 32, 0, 0, BoxCrossAlignment::Center, {7, 18}},
        {"level meter centred beside the fader column",
         cell(40, 0, 40, 0),
         199,
         0,
         0,
         BoxCrossAlignment::Center,
         {79.5, 40}},
        {"panel switcher overhangs the status bar", fixed(25), 22, 0, 0, BoxCrossAlignment::Center, {-1.5, 25}},
        {"stretch spans the layout inside the padding",
         cell(0, 10, inf, 0),
         50,
         5,
         3,
         BoxCrossAlignment::Stretch,
         {5, 42}},
        {"stretch stops at the maximum", cell(0, 10, 20, 0), 50, 0, 0, BoxCrossAlignment::Stretch, {0, 20}},
        {"stretch keeps the minimum", cell(30, 30, inf, 0), 20, 0, 0, BoxCrossAlignment::Stretch, {0, 30}},
        {"end", cell(0, 10, inf, 0), 50, 0, 4, BoxCrossAlignment::End, {36, 10}},
        {"start", cell(0, 10, inf, 0), 50, 2, 0, BoxCrossAlignment::Start, {2, 10}},
    };
    for (const Across& c : cases) {
        SCOPED_TRACE(c.what);
        const BoxSpan span = solve_box_cross(c.cell, c.available, c.padding_start, c.padding_end, c.alignment);
        EXPECT_NEAR(span.pos, c.expected.pos, 1e-4);
        EXPECT_NEAR(span.size, c.expected.size, 1e-4);
    }
}

// A whole row folds into one BoxCell: its minimum is the cells' minimums plus spacing and
// paddings, and its stretch is their sum.
TEST(BoxLayout, ReportsWhatALayoutAsksOfItsParent)
{
    const float big = std::numeric_limits<float>::max();
    const BoxCell sound = box_layout_info(sound_row(), 3, 8, 8, BoxAlignment::Stretch);
    EXPECT_FLOAT_EQ(sound.min, 490);
    EXPECT_FLOAT_EQ(sound.preferred, 490);
    EXPECT_FLOAT_EQ(sound.max, big);
    // The sum 0 + 1 + 5 + 1 + 2 includes the dividers, although they cannot grow.
    EXPECT_FLOAT_EQ(sound.stretch, 9);

    // The window buttons (three fixed 14 px, spacing 4) make a fixed row; grouped, it has no maximum.
    const std::vector<BoxCell> buttons(3, fixed(14));
    const BoxCell stretched = box_layout_info(buttons, 4, 0, 0, BoxAlignment::Stretch);
    EXPECT_FLOAT_EQ(stretched.min, 50);
    EXPECT_FLOAT_EQ(stretched.max, 50);
    // A centred group can take more than its 50 px, as extra room goes around the cells, not into
    // them.
    EXPECT_FLOAT_EQ(box_layout_info(buttons, 4, 0, 0, BoxAlignment::Center).max, big);

    // The sequencer bar: its minimums and 88 px of spacing.
    EXPECT_FLOAT_EQ(box_layout_info(sequencer_bar(), 8, 0, 0, BoxAlignment::Stretch).min,
                    4 + 120 + 22 + 26 + 24 + 26 + 36 + 25 + 74 + 18 + 18 + 88);

    // Without cells there are no gaps, so the spacing of 5 adds nothing and the minimum is the
    // paddings, 2 + 3. The maximum stays open even under Stretch.
    const BoxCell none = box_layout_info({}, 5, 2, 3, BoxAlignment::Stretch);
    EXPECT_FLOAT_EQ(none.min, 5);
    EXPECT_FLOAT_EQ(none.max, big);
}

}  // namespace
}  // namespace zorvi
