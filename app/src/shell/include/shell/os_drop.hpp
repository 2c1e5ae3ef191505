// Where a file dragged in from another program lands: a beat-sequencer row, the sampler's drop zone or
// the timeline, decided from the pointer's position and the rectangles the views publish
// (`BeatMetrics`, `SamplerMetrics`). A beat row wins over the sampler when both are under the pointer;
// the timeline takes the file only where its lanes are shown, and elsewhere (a panel that takes no files)
// the drop makes nothing. Every drop writes one "[drop] OS: " line saying what it compared.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace zorvi {

struct SamplerZone {
    float x = 0, y = 0, w = 0, h = 0;  // logical pixels of the window
    bool visible = false;
};

struct BeatZone {
    float x = 0, y = 0, w = 0, h = 0;
    // Row i spans rows_y + i × row_h − scroll … rows_y + (i + 1) × row_h − scroll, and is hit only in the
    // part of the band that is shown, rows_y … rows_y + shown.
    float rows_y = 0, row_h = 0;
    std::int32_t n = 0;  // rows
    bool visible = false;
    float scroll = 0;
    float shown = std::numeric_limits<float>::infinity();
};

enum class DropTarget { BeatRow, Sampler, Timeline, Nothing };

struct DropRoute {
    DropTarget target = DropTarget::Timeline;
    std::int32_t row = -1;  // the beat row for BeatRow
    std::string log_line;   // without the line break
};

// The decision for a drop at (lx, ly), logical pixels of the window; `over_timeline` says whether the
// point is over the track lanes on screen (not the dock under them, nor the open beat pop-up). The lower
// edge of the last row (rows_y + row_h × n) is no row: such a drop goes on to the sampler and the
// timeline tests. Rows of no height hold nothing.
DropRoute route_drop(float lx, float ly, const SamplerZone& sampler, const BeatZone& beat, bool over_timeline);

}  // namespace zorvi
