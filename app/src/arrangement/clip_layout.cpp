#include "arrangement/clip_layout.hpp"

#include <algorithm>

namespace zorvi {

namespace {

// Pixel figures as the views store them: a 32-bit float, read back as a double.
double stored(double pixels) { return static_cast<double>(static_cast<float>(pixels)); }

}  // namespace

double clip_pixel_x(double pixels_per_beat, double start) { return stored(pixels_per_beat * start); }

double clip_pixel_width(double pixels_per_beat, double length)
{
    return std::max(stored(pixels_per_beat * length), kClipMinimumWidth);
}

double view_margin(double extent) { return extent / 4; }

bool near_view(double start, double end, double left, double width)
{
    if (width <= 0) return true;
    const double margin = view_margin(width);
    return start < left + width + margin && end > left - margin;
}

}  // namespace zorvi
