#include "widgets/box_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zorvi {
namespace {

constexpr double kLargestLength = std::numeric_limits<float>::max();

// A NaN from a binding counts as 0 so that it cannot spread through a whole row; infinities saturate.
double sane(double x) { return std::isnan(x) ? 0.0 : std::clamp(x, -kLargestLength, kLargestLength); }

// Back to a stored length. Saturates, since converting a double beyond the float range is undefined.
float to_length(double x)
{
    if (std::isnan(x)) return 0;
    return static_cast<float>(std::clamp(x, -kLargestLength, kLargestLength));
}

// Moves `sizes` towards `target` in total. Growing, a cell stops at its maximum; shrinking, at its
// minimum. Each round shares what is left among the cells that can still move, by stretch (or
// equally when they all have stretch 0), and pins every cell that its share would carry past its
// bound; the round that pins none is the last. At most one round per cell.
void share(std::vector<double>& sizes, const std::vector<BoxCell>& cells, double target)
{
    const double total = [&] {
        double sum = 0;
        for (double s : sizes) sum += s;
        return sum;
    }();
    const bool grow = target > total;
    if (target == total) return;
    std::vector<bool> pinned(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        pinned[i] = grow ? sizes[i] >= cells[i].max : sizes[i] <= cells[i].min;

    for (std::size_t round = 0; round <= sizes.size(); ++round) {
        double sum = 0, weights = 0;
        std::size_t movable = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            sum += sizes[i];
            if (!pinned[i]) {
                weights += cells[i].stretch;
                ++movable;
            }
        }
        const double left = target - sum;  // positive while growing, negative while shrinking
        if (movable == 0 || left == 0 || (grow != (left > 0))) return;
        const bool equal = weights <= 0;
        const double per_weight = left / (equal ? static_cast<double>(movable) : weights);

        bool pinned_one = false;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (pinned[i]) continue;
            const double bound = grow ? cells[i].max : cells[i].min;
            const double moved = sizes[i] + per_weight * (equal ? 1.0 : cells[i].stretch);
            if (grow ? moved >= bound : moved <= bound) {
                sizes[i] = bound;
                pinned[i] = true;
                pinned_one = true;
            }
        }
        if (pinned_one) continue;  // share the rest again among the cells still free
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (!pinned[i]) sizes[i] += per_weight * (equal ? 1.0 : cells[i].stretch);
        return;
    }
}

}  // namespace

BoxCell normalized_box_cell(BoxCell cell)
{
    const auto positive = [](float x) { return x > 0 ? x : 0.0f; };  // NaN gives 0 too
    BoxCell out;
    out.min = std::min(positive(cell.min), std::numeric_limits<float>::max());
    out.max = std::isnan(cell.max) ? std::numeric_limits<float>::max()
                                   : std::clamp(cell.max, out.min, std::numeric_limits<float>::max());
    out.preferred = std::isnan(cell.preferred) ? out.min : std::clamp(cell.preferred, out.min, out.max);
    out.stretch = std::isfinite(cell.stretch) ? positive(cell.stretch) : 0.0f;
    return out;
}

std::vector<BoxSpan> solve_box_layout(std::span<const BoxCell> given, float available, float spacing,
                                      float padding_start, float padding_end, BoxAlignment alignment)
{
    const std::size_t n = given.size();
    std::vector<BoxSpan> spans(n);
    if (n == 0) return spans;

    std::vector<BoxCell> cells(n);
    std::vector<double> sizes(n);
    double preferred = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cells[i] = normalized_box_cell(given[i]);
        sizes[i] = cells[i].preferred;
        preferred += sizes[i];
    }
    const double start = sane(padding_start);
    const double gap = sane(spacing);
    const double gaps = gap * static_cast<double>(n - 1);
    const double room = sane(available) - start - sane(padding_end) - gaps;

    double offset = start;
    double between = gap;
    if (alignment == BoxAlignment::Stretch || preferred > room) {
        share(sizes, cells, room);
    } else {
        const double free = room - preferred;
        switch (alignment) {
        case BoxAlignment::Start: break;
        case BoxAlignment::Center: offset += free / 2; break;
        case BoxAlignment::End: offset += free; break;
        case BoxAlignment::SpaceBetween:
            // The free length replaces the spacing: the gaps are equal and the last cell ends at the edge.
            if (n > 1) between = (room + gaps - preferred) / static_cast<double>(n - 1);
            break;
        case BoxAlignment::Stretch: break;
        }
    }

    double pos = offset;
    for (std::size_t i = 0; i < n; ++i) {
        spans[i] = {to_length(pos), to_length(sizes[i])};
        pos += sizes[i] + between;
    }
    return spans;
}

BoxSpan solve_box_cross(const BoxCell& given, float available, float padding_start, float padding_end,
                        BoxCrossAlignment alignment)
{
    const BoxCell cell = normalized_box_cell(given);
    const double start = sane(padding_start);
    const double room = sane(available) - start - sane(padding_end);
    const double size = alignment == BoxCrossAlignment::Stretch ? std::clamp(room, double{cell.min}, double{cell.max})
                                                                : double{cell.preferred};
    double pos = start;
    if (alignment == BoxCrossAlignment::Center) pos += (room - size) / 2;
    if (alignment == BoxCrossAlignment::End) pos += room - size;
    return {to_length(pos), to_length(size)};
}

BoxCell box_layout_info(std::span<const BoxCell> given, float spacing, float padding_start, float padding_end,
                        BoxAlignment alignment)
{
    const double ends = sane(padding_start) + sane(padding_end);
    const double gaps = given.empty() ? 0.0 : sane(spacing) * static_cast<double>(given.size() - 1);
    double min = 0, preferred = 0, max = 0, stretch = 0;
    for (const BoxCell& raw : given) {
        const BoxCell cell = normalized_box_cell(raw);
        min += cell.min;
        preferred += cell.preferred;
        max += cell.max;
        stretch += cell.stretch;
    }
    BoxCell info;
    info.min = to_length(min + gaps + ends);
    info.preferred = to_length(preferred + gaps + ends);
    info.max = alignment == BoxAlignment::Stretch && !given.empty() ? std::max(to_length(max + gaps + ends), info.min)
                                                                    : std::numeric_limits<float>::max();
    info.stretch = to_length(stretch);
    return info;
}

}  // namespace zorvi
