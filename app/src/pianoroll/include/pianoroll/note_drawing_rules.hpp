// Where the piano roll draws each note's block on the grid and its bar in the velocity lane, how they
// look, and which note a point of the grid or the lane falls on. The drawing items and their pointer
// handling both ask these functions, so what is hit is what is drawn. Notes are in list order and a
// later note is drawn over an earlier one, so a point's note is the last one whose shape holds it.
// Pure functions, no state.
//
//   block_box(note{pitch 120, start 1, length 1}, view{80 px/beat, 20 px/row, top 127, scroll 0, 0})
//       {80, 140, 80, 20}
//   block_at(notes, view, 85, 150)      the index of that note; on_resize_edge(box, 155) is true
//   bar_box(note{start 4, length 0.25, velocity 127}, lane{80 px/beat, scroll 300, 58 px high from y 20})
//       {20, 20, 20, 58}: standing on the baseline at y 78
#pragma once

#include <daw/midi/note.hpp>

#include <cstdint>
#include <span>

namespace zorvi {

// A rectangle in an item's logical pixels.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Left and top edges in, right and bottom out: neighbouring shapes never share a point.
    bool holds(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool meets(const Box& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
};

// The note grid as scrolled and zoomed: beat b at x = b × beat_width − scroll_x, pitch p's row from
// y = (highest_note − p) × row_height − scroll_y.
struct GridView {
    double beat_width = 80, row_height = 20, scroll_x = 0, scroll_y = 0;
    std::int32_t highest_note = 127;
};

constexpr double kBlockMinWidth = 6;  // a very short note stays a block to grab
constexpr double kResizeEdge = 6;     // the right-hand strip of a block that resizes it
constexpr double kBarMinWidth = 3, kBarMinHeight = 2;
constexpr double kBarReach = 4;  // a bar is grabbed this far above its top, so low bars stay easy to hit

Box block_box(const daw::Note& note, const GridView& view);
// The index of the note whose block holds the point, −1 for none.
int block_at(std::span<const daw::Note> notes, const GridView& view, double x, double y);
bool on_resize_edge(const Box& block, double x);
// As opaque as loud: 0.65 at velocity 0, 1 at 127.
double block_opacity(std::int32_t velocity);
// The pitch's number is written in blocks of 30 px and wider (its label, 4 px in from either side).
bool block_label_shown(const Box& block);

// The velocity lane's bar layer: beat b at x = b × beat_width − scroll_x; the bars stand on the baseline at
// top + bar_area_height, velocity 127 reaching `top` (the bar area starts under the lane's header).
struct LaneView {
    double beat_width = 80, scroll_x = 0, bar_area_height = 58, top = 20;
};

Box bar_box(const daw::Note& note, const LaneView& lane);
// The index of the note whose bar (or the reach above it) holds the point, −1 for none.
int bar_at(std::span<const daw::Note> notes, const LaneView& lane, double x, double y);

// The three shades of the velocity colour: brighter from 96, plain from 64, darker below.
enum class VelocityBand { Loud, Plain, Quiet };
VelocityBand velocity_band(std::int32_t velocity);

}  // namespace zorvi
