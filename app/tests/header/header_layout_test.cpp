#include "header/header_layout.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvi {
namespace {

// Labels measuring 20, 22, 24, 25, 44, 50 and 8 px give buttons 26, 28, 30, 31, 50, 56 and 20 wide:
// the menu group is 241 + 6 × 2 = 253. An 80 × 15 title makes the logo group 114. The transport bar
// prefers 350 and can give up to 150 of it.
HeaderMeasures measures()
{
    HeaderMeasures m;
    m.title_width = 80;
    m.title_height = 15;
    m.label_widths = {20, 22, 24, 25, 44, 50, 8};
    m.transport = {200, 350, kBoxUnbounded, 1};
    return m;
}

constexpr float kPreferred = 114 + 253 + 292 + 126 + 350 + 50 + 96;  // 1281

void expect_span(BoxSpan span, float pos, float size, const std::string& what)
{
    EXPECT_NEAR(span.pos, pos, 1e-3) << what;
    EXPECT_NEAR(span.size, size, 1e-3) << what;
}

TEST(HeaderLayout, MainRowSharesWidthBetweenPaletteAndTransport)
{
    struct Case {
        float width;
        float palette, transport_x, transport_w, dots_x;
    };
    // At the preferred width the palette holds its six buttons and paddings (126); 2d more gives each
    // stretching cell d; a shortfall comes out of the transport bar down to its minimum, never out of the
    // palette (below that the row gives way: see GivesWayBeforeAControlLeavesTheRow).
    const Case cases[] = {
        {kPreferred, 126, 857, 350, 1223},
        {kPreferred + 200, 226, 957, 450, 1423},
        {kPreferred + 1, 126.5f, 857.5f, 350.5f, 1224},
        {kPreferred - 100, 126, 857, 250, 1123},
        {kPreferred - 150, 126, 857, 200, 1073},
    };
    for (const Case& c : cases) {
        const std::string what = "width " + std::to_string(c.width);
        const HeaderSolution s = solve_header(measures(), c.width);
        expect_span(s.main[0], 8, 114, what + " logo");
        expect_span(s.main[1], 138, 253, what + " menu");
        expect_span(s.main[2], 407, 292, what + " edit");
        expect_span(s.main[3], 715, c.palette, what + " palette");
        expect_span(s.main[4], c.transport_x, c.transport_w, what + " transport");
        expect_span(s.main[5], c.dots_x, 50, what + " dots");
        if (c.width >= kPreferred) {
            EXPECT_NEAR(s.main[5].pos + s.main[5].size, c.width - 8, 1e-3) << what;
        }
    }
}

TEST(HeaderLayout, CentresEveryCellInTheBand)
{
    const HeaderSolution s = solve_header(measures(), kPreferred);
    const float ys[] = {4, 8, 8, 7, 7.5f, 10};
    const float heights[] = {26, 18, 18, 20, 19, 14};
    for (std::size_t i = 0; i < 6; ++i) expect_span(s.main_cross[i], ys[i], heights[i], "cell " + std::to_string(i));
    expect_span(s.logo_cross[0], 0, 26, "logo picture");
    expect_span(s.logo_cross[1], 5.5f, 15, "title");

    HeaderMeasures tall = measures();
    tall.title_height = 30;
    const HeaderSolution t = solve_header(tall, kPreferred);
    expect_span(t.main_cross[0], 2, 30, "tall logo group");
    EXPECT_FLOAT_EQ(t.across.min, 30);
    EXPECT_FLOAT_EQ(s.across.min, 26);
    EXPECT_FLOAT_EQ(s.across.max, 26);
}

TEST(HeaderLayout, NestedRowsPlaceTheirButtons)
{
    const HeaderSolution s = solve_header(measures(), kPreferred + 300);
    const float edit_x[] = {0, 58, 116, 200};
    const float edit_w[] = {38, 38, 64, 92};
    for (std::size_t i = 0; i < 4; ++i) expect_span(s.edit[i], edit_x[i], edit_w[i], "edit " + std::to_string(i));
    expect_span(s.undo_pair[0], 0, 18, "undo");
    expect_span(s.undo_pair[1], 20, 18, "redo");
    expect_span(s.toggle_pair[1], 20, 18, "magnet");
    const float menu_x[] = {0, 28, 58, 90, 123, 175, 233};
    const float menu_w[] = {26, 28, 30, 31, 50, 56, 20};
    for (std::size_t i = 0; i < 7; ++i) expect_span(s.menu[i], menu_x[i], menu_w[i], "menu " + std::to_string(i));
    expect_span(s.window_buttons[0], 0, 14, "minimise");
    expect_span(s.window_buttons[2], 36, 14, "close");
    expect_span(s.logo[0], 0, 26, "logo");
    expect_span(s.logo[1], 34, 80, "title");
}

TEST(HeaderLayout, EmptyTitleKeepsTheLogoAndItsGap)
{
    HeaderMeasures m = measures();
    m.title_width = 0;
    m.title_height = 0;
    const HeaderSolution s = solve_header(m, 1200);
    expect_span(s.main[0], 8, 34, "logo group");
    EXPECT_FLOAT_EQ(s.main[1].pos, 58);
    expect_span(s.main_cross[0], 4, 26, "logo group across");
}

TEST(HeaderLayout, ReportsItsSizeAndTakesTheTransportCellWithinBounds)
{
    const HeaderSolution s = solve_header(measures(), kPreferred);
    // Its least: every gap tight (4 between cells and at the ends, 6 in the edit group), no title, no menu.
    EXPECT_FLOAT_EQ(s.along.min, 34 + 0 + (38 + 38 + 64 + 92 + 3 * 6) + 126 + 200 + 50 + 7 * 4);
    EXPECT_FLOAT_EQ(s.along.preferred, kPreferred);
    EXPECT_GE(s.along.max, kBoxUnbounded);
    EXPECT_FLOAT_EQ(s.along.stretch, 2);

    const BoxCell odd = header_transport_cell({-5, -2, 40, 3});
    EXPECT_FLOAT_EQ(odd.min, 0);
    EXPECT_FLOAT_EQ(odd.preferred, 0);
    EXPECT_GE(odd.max, kBoxUnbounded);
    EXPECT_FLOAT_EQ(odd.stretch, 1);

    EXPECT_FLOAT_EQ(header_text_button_width(10), 20);
    EXPECT_FLOAT_EQ(header_text_button_width(14), 20);
    EXPECT_FLOAT_EQ(header_text_button_width(20), 26);
}

// A row short of width gives way in turn: the gaps and paddings shrink, then the title elides, then
// the menu buttons fold from the last; the window dots' right edge stays inside the row down to the
// least width the header reports.
TEST(HeaderLayout, GivesWayBeforeAControlLeavesTheRow)
{
    constexpr float kFull = 114 + 253 + 292 + 126 + 200 + 50 + 96;  // 1131: every cell at its least
    constexpr float kTight = kFull - (5 * 12 + 2 * 4) - 3 * 14;     // 1021: every gap tight
    struct Case {
        float width;
        float title;
        int menus;
        float gap;  // between the main row's cells
    };
    const Case cases[] = {
        {kFull, 80, 7, 16},           {kFull - 55, 80, 7, 10},  // half way: 110 of gaps give 55
        {kTight, 80, 7, 4},           {kTight - 30, 50, 7, 4},
        {kTight - 80, 0, 7, 4},       {kTight - 80 - 20, 0, 6, 4},  // "Help" (20) folds first
        {kTight - 80 - 76, 0, 5, 4},                                // then "Settings" (56 and its gap)
        {kTight - 80 - 253, 0, 0, 4}, {600, 0, 0, 4},
    };
    for (const Case& c : cases) {
        const std::string what = "width " + std::to_string(c.width);
        const HeaderSolution s = solve_header(measures(), c.width);
        EXPECT_NEAR(s.title_shown, c.title, 1e-3) << what;
        EXPECT_NEAR(s.logo[1].size, c.title, 1e-3) << what;
        EXPECT_EQ(s.menus_shown, c.menus) << what;
        EXPECT_NEAR(s.main[2].pos - (s.main[1].pos + s.main[1].size), c.gap, 1e-3) << what;
        const float right = s.main[5].pos + s.main[5].size;
        if (c.width >= s.along.min) {
            EXPECT_LE(right, c.width + 1e-3) << what << ": the window dots stay in the row";
        }
        for (int i = 1; i < s.menus_shown; ++i)
            EXPECT_GE(s.menu[i].pos, s.menu[i - 1].pos + s.menu[i - 1].size) << what << " menu " << i;
        EXPECT_LE(s.menus_shown == 0 ? 0 : s.menu[s.menus_shown - 1].pos + s.menu[s.menus_shown - 1].size,
                  s.main[1].size + 1e-3)
            << what;
    }
}

}  // namespace
}  // namespace zorvi
