#pragma once
// The piano roll's number rules, one copy for the application and its markup: which pitches a scale
// holds (the lanes' dimming and the painting's pitch snap ask the same function), where a painted note
// starts and how long it is, the quarter-beat steps of a block drag, the wheel's scroll and zoom steps,
// the velocity under the pointer and the note editor's texts. Pure functions, no state.
//
//   in_scale("C", "Pentatônica Maior", 61)     false
//   snap_pitch_to_scale("C", "Pentatônica Maior", 61, 0, 127)    60 (the lower neighbour wins)
//   painted_note_length(true, 1)               4 (a whole-note grid paints a whole note, never 0)
//   wheel_step(3)                              30; wheel_step(-40) is -100
//   note_start_text(4.5)                       "2.1.8" (bar.beat.sixteenth, all from 1 but the sixteenth)
//   note_length_text(0.0625)                   "0.062" (three decimals, exact ties to the even digit)
//   key_name(60)                               "C4"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace daw {

// The tonic names and scale names the scale assistant offers, in its order.
inline constexpr std::array<std::string_view, 12> kTonicNames = {"C", "C# / Db", "D", "D# / Eb", "E", "F", "F# / Gb",
                                                                 "G", "G# / Ab", "A", "A# / Bb", "B"};
inline constexpr std::array<std::string_view, 15> kScaleNames = {"Maior (Jônio)",
                                                                 "Menor Natural (Eólio)",
                                                                 "Dórico",
                                                                 "Frígio",
                                                                 "Lídio",
                                                                 "Mixolídio",
                                                                 "Lócrio",
                                                                 "Menor Harmônica",
                                                                 "Menor Melódica",
                                                                 "Pentatônica Maior",
                                                                 "Pentatônica Menor",
                                                                 "Escala de Blues",
                                                                 "Tons Inteiros",
                                                                 "Diminuta",
                                                                 "Cromática"};

// Pitch class of a tonic name (exact text); any other text is B (11).
std::int32_t tonic_pitch_class(std::string_view tonic);
// The scale's degrees as a 12-bit set (bit d: d semitones above the tonic); an unknown name is major.
std::uint16_t scale_degree_set(std::string_view scale);
bool in_scale(std::string_view tonic, std::string_view scale, std::int64_t pitch);
// The nearest pitch in the scale, looking 1, 2, … 6 semitones away, the lower first; p + 6 when none
// is (no scale has a gap that wide); then held within low … high.
std::int32_t snap_pitch_to_scale(std::string_view tonic, std::string_view scale, std::int32_t pitch, std::int32_t low,
                                 std::int32_t high);

// Where a note painted at `beat` starts: on the grid of 4 / division beats with snapping, else to
// 1/256 beat; never before 0.
float painted_note_start(double beat, bool snap, std::int32_t division);
// Its length: the multiple of the grid step nearest to one beat, or one step where that is none (the
// rule quantising uses); 1 without snapping or with a division that is no grid.
float painted_note_length(bool snap, std::int32_t division);

// The note grid as a painting drag sees it: a point (x, y) of the grid's view lies at (x + scroll_x,
// y + scroll_y) in its content, where row r (from the top, r = 0 is highest_note) is row_height high
// and beat b lies at b × beat_width.
struct PaintGrid {
    double beat_width = 80, row_height = 20, scroll_x = 0, scroll_y = 0;
    std::int32_t lowest_note = 0, highest_note = 127;
    bool snap = true;
    std::int32_t division = 16;
    bool snap_to_scale = false;
    std::string_view tonic = "C", scale = "Maior (Jônio)";
};

// The cell a note painted at a point of the view fills: its pitch (held to the keyboard, moved into the
// scale when snapping to it) and its start (painted_note_start).
struct PaintedCell {
    std::int32_t pitch = -1;
    float start = -1;
    bool operator==(const PaintedCell&) const = default;
};
PaintedCell painted_cell(double x, double y, const PaintGrid& grid);

// The cells a painting pointer passes going straight from (x0, y0) to (x1, y1), in order, each run of
// one cell once and the first only when it is not `last` (the cell painted last). The line is walked
// in steps of at most a pixel on either axis, the pointer's own resolution: a move of any length gives
// the cells that moves of a pixel each would, so a fast drag leaves no holes. With snapping off a cell
// (1/256 beat) is narrower than a pixel when zoomed out, and a pixel paints one note, as a slow drag does.
std::vector<PaintedCell> painted_cells(double x0, double y0, double x1, double y1, const PaintGrid& grid,
                                       PaintedCell last);

// A block drag, in quarter beats from the value at the press: the start never before 0, the length
// never under a quarter beat.
float dragged_note_start(double dx, double beat_width, double origin_start);
float dragged_note_length(double dx, double beat_width, double origin_length);

// A wheel delta as a scroll step: 0 for no turn, else 2.5 × max(|d|, 12) with the delta's sign.
double wheel_step(double delta);
// v held to low … high, the upper limit first; not a number gives the upper limit.
double clamp_upper_first(double v, double low, double high);
// The zoom factor of a Control wheel turn: 0.9 turning away (delta > 0), 1.1 towards; 1 for no turn
// (|delta| under 0.000001). The grid multiplies by it in double precision; a note block passes it on
// in single precision, as its zoom request carries a float.
double wheel_zoom_factor(double delta_y);

// The velocity at x along a track of `width` pixels: 0 at the left, 127 at the right, held to 0 … 127.
std::int32_t velocity_at(double x, double width);

// The note editor's texts.
std::string note_start_text(double start);  // "bar.beat.sub", sixteenths of a beat
std::string note_length_text(double length);
std::string key_name(std::int32_t pitch);  // "C4" for 60, "C-1" for 0

}  // namespace daw
