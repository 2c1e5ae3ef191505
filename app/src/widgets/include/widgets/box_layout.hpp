// Box layouts: a row or a column of cells placed one after another along the main axis, with
// padding at both ends and spacing between neighbours. The markup's own layouts have no stretch
// factors, so the panels place their children from what this solves.
//
// A cell asks for a minimum, a preferred and a maximum size and a stretch factor. Along the axis:
// - with alignment Stretch, or whenever the preferred sizes (plus spacing) do not fit, the cells
//   grow from preferred towards maximum, or shrink from preferred towards minimum, sharing the
//   difference in proportion to their stretch factors; a cell that reaches its bound keeps it and
//   the rest is shared again among the others; when the cells that can still move all have
//   stretch 0 they share it equally. The cells are then placed from the start (left over space, when
//   every cell is at its maximum, stays at the end; below the sum of the minimums they overflow it);
// - otherwise every cell keeps its preferred size and the group is placed at the start, centred,
//   at the end, or (SpaceBetween) spread from the first edge to the last with equal gaps.
// Sizes are logical pixels held as 32-bit floats, like every length of the interface; the sharing
// is worked out in double precision and rounded once.
#pragma once

#include <limits>
#include <span>
#include <vector>

namespace zorvi {

// Stands for "no maximum".
inline constexpr float kBoxUnbounded = std::numeric_limits<float>::infinity();

struct BoxCell {
    float min = 0;
    float preferred = 0;
    float max = kBoxUnbounded;
    float stretch = 0;
};

// A cell whose minimum, preferred and maximum are all `size`.
inline BoxCell fixed_box_cell(float size, float stretch = 0) { return {size, size, size, stretch}; }

enum class BoxAlignment { Stretch, Start, Center, End, SpaceBetween };

// Placement across the axis: Stretch spans the layout (within the cell's minimum and maximum);
// the others give the cell its preferred size, within its bounds, at the start, centre or end.
enum class BoxCrossAlignment { Stretch, Start, Center, End };

// Where a cell lies along one axis of its layout, from the layout's own origin.
struct BoxSpan {
    float pos = 0;
    float size = 0;
};

// A cell as the layout takes it: minimum at least 0 (NaN gives 0), maximum at most the largest
// finite float and at least the minimum, preferred held between the two, stretch at least 0.
BoxCell normalized_box_cell(BoxCell cell);

// One span per cell, in cell order.
std::vector<BoxSpan> solve_box_layout(std::span<const BoxCell> cells, float available, float spacing,
                                      float padding_start, float padding_end, BoxAlignment alignment);

// One cell placed across a layout of size `available`.
BoxSpan solve_box_cross(const BoxCell& cell, float available, float padding_start, float padding_end,
                        BoxCrossAlignment alignment);

// What a layout asks of its own parent along its axis: the cells' minimums, preferred and maximum
// sizes summed with the spacing and padding, and their stretch factors summed. Only a stretching
// layout is bounded by its cells' maximums; one that places its cells as a group can be given any
// length beyond them, so it reports no maximum.
BoxCell box_layout_info(std::span<const BoxCell> cells, float spacing, float padding_start, float padding_end,
                        BoxAlignment alignment);

}  // namespace zorvi
