#include "header/header_layout.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zorvi {
namespace {

constexpr float kMainPadding = 8;
constexpr float kMainGap = 16;
constexpr float kLogoSize = 26;
constexpr float kLogoGap = 8;
constexpr float kMenuGap = 2;
constexpr float kEditGap = 20;
// What the gaps and paddings shrink to when the header is short of width.
constexpr float kTightPadding = 4;
constexpr float kTightMainGap = 4;
constexpr float kTightEditGap = 6;
constexpr float kPairGap = 2;
constexpr float kButton = 18;
constexpr float kKeyBoxWidth = 64;
constexpr float kThemeBoxWidth = 92;
constexpr float kDot = 14;
constexpr float kDotGap = 4;
constexpr float kPaletteHeight = 20;
// The tool palette's six 18 px buttons 2 apart with its paddings of 4: its cell never gets less, or the
// last tools would stand under the transport bar's play and stop.
constexpr float kPaletteWidth = 4 + 6 * 18 + 5 * 2 + 4;
constexpr float kTransportHeight = 19;

template <std::size_t N>
std::array<BoxSpan, N> solve_row(const std::array<BoxCell, N>& cells, float length, float gap, BoxAlignment alignment,
                                 float padding = 0)
{
    const auto spans = solve_box_layout(cells, length, gap, padding, padding, alignment);
    std::array<BoxSpan, N> out{};
    std::copy_n(spans.begin(), N, out.begin());
    return out;
}

BoxSpan centred(float height, float band)
{
    return solve_box_cross(fixed_box_cell(height), band, 0, 0, BoxCrossAlignment::Center);
}

std::array<BoxCell, 2> pair_cells() { return {fixed_box_cell(kButton), fixed_box_cell(kButton)}; }

// How the header gives way when its row does not fit: first the gaps and paddings shrink (`slack` 1 is
// their full size, 0 their tight one), then the title elides (`title_width`), then the menu buttons fold
// from the last one (`menus` shown). Only then would a control leave the row.
struct GiveWay {
    float slack = 1;
    float title_width = 0;
    int menus = kHeaderMenuButtons;

    float padding() const { return kTightPadding + slack * (kMainPadding - kTightPadding); }
    float main_gap() const { return kTightMainGap + slack * (kMainGap - kTightMainGap); }
    float edit_gap() const { return kTightEditGap + slack * (kEditGap - kTightEditGap); }
};

// The shown menu buttons at their widths; the folded ones take no room (their gaps neither).
std::vector<BoxCell> menu_cells(const HeaderMeasures& m, int shown)
{
    std::vector<BoxCell> cells;
    for (int i = 0; i < shown; ++i)
        cells.push_back(fixed_box_cell(header_text_button_width(m.label_widths[static_cast<std::size_t>(i)])));
    return cells;
}

std::array<BoxCell, 4> edit_cells()
{
    const BoxCell pair = box_layout_info(pair_cells(), kPairGap, 0, 0, BoxAlignment::Center);
    return {pair, pair, fixed_box_cell(kKeyBoxWidth), fixed_box_cell(kThemeBoxWidth)};
}

std::array<BoxCell, 3> dot_cells() { return {fixed_box_cell(kDot), fixed_box_cell(kDot), fixed_box_cell(kDot)}; }

// The heights the main row's cells ask for, left to right.
std::array<float, 6> main_heights(const HeaderMeasures& m)
{
    return {std::max(kLogoSize, m.title_height), kButton, kButton, kPaletteHeight, kTransportHeight, kDot};
}

std::array<BoxCell, 6> main_cells(const HeaderMeasures& m, const GiveWay& way)
{
    const float logo_width = way.title_width + kLogoSize + kLogoGap;
    BoxCell logo{logo_width, logo_width, kBoxUnbounded, 0};
    BoxCell menu = box_layout_info(menu_cells(m, way.menus), kMenuGap, 0, 0, BoxAlignment::Stretch);
    BoxCell edit = box_layout_info(edit_cells(), way.edit_gap(), 0, 0, BoxAlignment::Center);
    edit.stretch = 0;
    BoxCell palette{kPaletteWidth, kPaletteWidth, kBoxUnbounded, 1};
    return {logo,
            menu,
            edit,
            palette,
            header_transport_cell(m.transport),
            box_layout_info(dot_cells(), kDotGap, 0, 0, BoxAlignment::Stretch)};
}

// The least width the row needs as it gives way so far.
float least_width(const HeaderMeasures& m, const GiveWay& way)
{
    return box_layout_info(main_cells(m, way), way.main_gap(), way.padding(), way.padding(), BoxAlignment::Stretch).min;
}

GiveWay give_way(const HeaderMeasures& m, float width)
{
    GiveWay way;
    way.title_width = std::max(m.title_width, 0.0f);
    const float full = least_width(m, way);
    if (full <= width) return way;
    // The gaps: the least width falls linearly with them.
    way.slack = 0;
    const float tight = least_width(m, way);
    if (tight < width) {
        way.slack = (width - tight) / (full - tight);
        return way;
    }
    // The title, down to nothing.
    const float title = way.title_width;
    way.title_width = 0;
    const float untitled = least_width(m, way);
    if (untitled < width) {
        way.title_width = std::min(title, width - untitled);
        return way;
    }
    // The menus, from the last.
    while (way.menus > 0 && least_width(m, way) > width) --way.menus;
    return way;
}

}  // namespace

float header_text_button_width(float label_width) { return std::max(label_width + 6, 20.0f); }

BoxCell header_transport_cell(BoxCell transport)
{
    BoxCell cell;
    cell.min = std::max(transport.min, 0.0f);
    cell.preferred = std::max(transport.preferred, 0.0f);
    cell.max = kBoxUnbounded;
    cell.stretch = std::min(transport.stretch, 1.0f);
    return cell;
}

std::array<BoxCell, 6> header_main_cells(const HeaderMeasures& m)
{
    GiveWay way;
    way.title_width = m.title_width;
    return main_cells(m, way);
}

HeaderSolution solve_header(const HeaderMeasures& m, float width)
{
    HeaderSolution s;
    const GiveWay way = give_way(m, width);
    s.title_shown = way.title_width;
    s.menus_shown = way.menus;
    const auto cells = main_cells(m, way);
    s.main = solve_row(cells, width, way.main_gap(), BoxAlignment::Stretch, way.padding());
    const auto heights = main_heights(m);
    std::array<BoxCell, 6> tall{};
    for (std::size_t i = 0; i < 6; ++i) {
        s.main_cross[i] = centred(heights[i], kHeaderBandHeight);
        tall[i] = fixed_box_cell(heights[i]);
    }

    const BoxSpan logo_cell = s.main[0];
    const float logo_height = s.main_cross[0].size;
    s.logo = solve_row(
        std::array<BoxCell, 2>{fixed_box_cell(kLogoSize), BoxCell{way.title_width, way.title_width, kBoxUnbounded, 0}},
        logo_cell.size, kLogoGap, BoxAlignment::Center);
    s.logo_cross = {centred(kLogoSize, logo_height), centred(m.title_height, logo_height)};
    const auto menu = solve_box_layout(menu_cells(m, way.menus), s.main[1].size, kMenuGap, 0, 0, BoxAlignment::Stretch);
    std::copy(menu.begin(), menu.end(), s.menu.begin());
    s.edit = solve_row(edit_cells(), s.main[2].size, way.edit_gap(), BoxAlignment::Center);
    s.undo_pair = solve_row(pair_cells(), s.edit[0].size, kPairGap, BoxAlignment::Center);
    s.toggle_pair = solve_row(pair_cells(), s.edit[1].size, kPairGap, BoxAlignment::Center);
    s.window_buttons = solve_row(dot_cells(), s.main[5].size, kDotGap, BoxAlignment::Stretch);

    // What the header asks of its parent: its full row preferred, and as little as its giving way leaves.
    GiveWay least;
    least.slack = 0;
    least.menus = 0;
    s.along = box_layout_info(header_main_cells(m), kMainGap, kMainPadding, kMainPadding, BoxAlignment::Stretch);
    s.along.min = least_width(m, least);
    s.along.max = kBoxUnbounded;
    const float across = std::accumulate(tall.begin(), tall.end(), 0.0f,
                                         [](float high, const BoxCell& c) { return std::max(high, c.min); });
    s.across = fixed_box_cell(across);
    return s;
}

}  // namespace zorvi
