/*
 * Turns notes into boxes in an item's own pixels, as blocks on the grid or bars in the velocity
 * lane, and finds the box under a point. The hit tests build on the same box functions that give
 * the drawn shapes, so a press meets what is seen. Nothing is stored: each answer follows from the
 * note and the view passed in.
 */
#include "pianoroll/note_drawing_rules.hpp"

#include <algorithm>

namespace zorvi {
namespace {

template <typename ShapeOf>
int last_holding(std::span<const daw::Note> notes, double x, double y, ShapeOf shape_of)
{
    // Backwards, because later notes are painted over earlier ones: where two overlap, the upper
    // one takes the press. An empty list falls through to −1.
    for (std::size_t i = notes.size(); i-- > 0;)
        if (shape_of(notes[i]).holds(x, y)) return static_cast<int>(i);
    return -1;
}

}  // namespace

Box block_box(const daw::Note& note, const GridView& view)
{
    return {static_cast<double>(note.start) * view.beat_width - view.scroll_x,
            static_cast<double>(view.highest_note - note.pitch) * view.row_height - view.scroll_y,
            std::max(static_cast<double>(note.length) * view.beat_width, kBlockMinWidth), view.row_height};
}

int block_at(std::span<const daw::Note> notes, const GridView& view, double x, double y)
{
    return last_holding(notes, x, y, [&](const daw::Note& n) { return block_box(n, view); });
}

bool on_resize_edge(const Box& block, double x) { return x >= block.right() - kResizeEdge; }

double block_opacity(std::int32_t velocity)
{
    return std::clamp(0.65 + 0.35 * static_cast<double>(velocity) / 127.0, 0.0, 1.0);
}

bool block_label_shown(const Box& block) { return block.width - 8 >= 22; }

Box bar_box(const daw::Note& note, const LaneView& lane)
{
    // Velocity 64 in a 58 px area gives about 29.2 px; with the area's top at 20 the bar starts at
    // y 48.8 and ends on the baseline, 78.
    const double height = std::max(static_cast<double>(note.velocity) / 127.0 * lane.bar_area_height, kBarMinHeight);
    return {static_cast<double>(note.start) * lane.beat_width - lane.scroll_x, lane.top + lane.bar_area_height - height,
            std::max(static_cast<double>(note.length) * lane.beat_width, kBarMinWidth), height};
}

int bar_at(std::span<const daw::Note> notes, const LaneView& lane, double x, double y)
{
    return last_holding(notes, x, y, [&](const daw::Note& n) {
        Box reach = bar_box(n, lane);
        // Moved up and made taller by the same amount, so the bottom stays on the baseline.
        reach.y -= kBarReach;
        reach.height += kBarReach;
        return reach;
    });
}

VelocityBand velocity_band(std::int32_t velocity)
{
    if (velocity >= 96) return VelocityBand::Loud;
    if (velocity >= 64) return VelocityBand::Plain;
    return VelocityBand::Quiet;
}

}  // namespace zorvi
