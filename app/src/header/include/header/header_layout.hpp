// The header bar's rows: one main row 34 px high (logo group, menu group, edit group, tool palette,
// transport bar, window-button group) and the small rows nested in its cells. A row short of width
// gives way before any control leaves it: the gaps shrink, then the title elides, then the menu
// buttons fold from the last. Every row is solved by
// the box layout rule (widgets/box_layout.hpp); this module only states the header's cells, gaps,
// paddings and alignments, so that the markup and the tests place the header from one solution.
// Lengths are logical pixels.
#pragma once

#include "widgets/box_layout.hpp"

#include <array>

namespace zorvi {

inline constexpr int kHeaderMenuButtons = 7;
inline constexpr float kHeaderBandHeight = 34;

// The natural sizes the rows measure: the title text, the seven text-button labels in the label font,
// and the transport bar's own horizontal layout information.
struct HeaderMeasures {
    float title_width = 0;
    float title_height = 0;
    std::array<float, kHeaderMenuButtons> label_widths{};
    BoxCell transport{};
};

// A header text button is its label plus 3 px each side, and never narrower than 20.
float header_text_button_width(float label_width);

// The transport bar's cell in the main row: its own minimum and preferred held at 0 or more, its
// stretch at 1 or less, and no maximum.
BoxCell header_transport_cell(BoxCell transport);

// The six cells of the main row along it, left to right, at their full size.
std::array<BoxCell, 6> header_main_cells(const HeaderMeasures& m);

// Where everything stands. Main-row spans are from the header's top-left corner; a nested row's
// spans are from the corner of the cell that holds it.
struct HeaderSolution {
    std::array<BoxSpan, 6> main{};        // x and width of each main-row cell
    std::array<BoxSpan, 6> main_cross{};  // y and height of each, in the 34 px band
    std::array<BoxSpan, 2> logo{};        // logo picture, title text
    std::array<BoxSpan, 2> logo_cross{};
    std::array<BoxSpan, kHeaderMenuButtons> menu{};  // a folded button's span is empty
    float title_shown = 0;                           // the title's width as it stands (elided below its own)
    int menus_shown = kHeaderMenuButtons;            // the menu buttons shown, from the first
    std::array<BoxSpan, 4> edit{};                   // undo/redo pair, toggle pair, key box, theme box
    std::array<BoxSpan, 2> undo_pair{};
    std::array<BoxSpan, 2> toggle_pair{};
    std::array<BoxSpan, 3> window_buttons{};  // minimise, full screen, close
    BoxCell along{};   // what the header asks of its parent along the row (its minimum: all given way)
    BoxCell across{};  // and across it
};

HeaderSolution solve_header(const HeaderMeasures& m, float width);

}  // namespace zorvi
