/*
 * Decides where a dropped file lands by testing the pointer against the beat rows, then the
 * sampler's rectangle, then the timeline flag, and composes the log line for the case chosen. It
 * works on its arguments alone and keeps no state; writing the line is left to the caller.
 */
#include "shell/os_drop.hpp"

#include "base/timeline_numbers.hpp"

#include <cmath>
#include <sstream>

namespace zorvi {
namespace {

// Decimal numbers as the log shows them: shortest form that reads back, no exponent for usual sizes.
std::string num(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

DropRoute route_drop(float lx, float ly, const SamplerZone& s, const BeatZone& b, bool over_timeline)
{
    const bool over_sampler = s.visible && s.x <= lx && lx <= s.x + s.w && s.y <= ly && ly <= s.y + s.h;
    std::int32_t row = -1;
    // A positive height is required because the row comes from dividing by it. With rows_y 100,
    // row_h 20, n 4 and scroll 30, y 115 gives (15 + 30) / 20 = 2.25, so row 2.
    if (b.visible && b.row_h > 0 && b.x <= lx && lx <= b.x + b.w && b.rows_y <= ly &&
        ly <= b.rows_y + b.row_h * b.n - b.scroll && ly < b.rows_y + b.shown)
        row = to_int_saturating(std::floor((static_cast<double>(ly) - b.rows_y + b.scroll) / b.row_h));
    const std::string at = "logical=(" + num(lx) + "," + num(ly) + ")";

    DropRoute route;
    route.row = row;
    // The test above lets the lower edge through: with scroll 0 and shown unlimited, y 180 gives
    // row 4 of 4, turned away here. route.row still holds that 4, so it counts only with BeatRow.
    if (row >= 0 && row < b.n) {
        route.target = DropTarget::BeatRow;
        route.log_line = "[drop] OS: over BEAT track=" + std::to_string(row) + " " + at + " SM.vis=" + flag(s.visible) +
                         " BM.vis=" + flag(b.visible) + " rows-y=" + num(b.rows_y) + " row-h=" + num(b.row_h) +
                         " n=" + std::to_string(b.n);
    } else if (over_sampler) {
        route.target = DropTarget::Sampler;
        route.log_line = "[drop] OS: over SAMPLER " + at + " SM.vis=" + flag(s.visible);
    } else {
        route.target = over_timeline ? DropTarget::Timeline : DropTarget::Nothing;
        route.log_line = std::string(over_timeline ? "[drop] OS: fell to TIMELINE " : "[drop] OS: over NO TARGET ") +
                         at + " over_sampler=" + flag(over_sampler) + " strike=" + std::to_string(row) +
                         " SM.vis=" + flag(s.visible) + " SM=(" + num(s.x) + "," + num(s.y) + "," + num(s.w) + "," +
                         num(s.h) + ") BM.vis=" + flag(b.visible) + " BM=(" + num(b.x) + "," + num(b.y) + "," +
                         num(b.w) + "," + num(b.h) + ") rows-y=" + num(b.rows_y) + " row-h=" + num(b.row_h) +
                         " n=" + std::to_string(b.n);
    }
    return route;
}

}  // namespace zorvi
