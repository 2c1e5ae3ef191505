// Where an outside file lands: beat rows before the sampler before the timeline where its lanes are shown,
// nothing elsewhere, and the lines saying so.
#include "shell/os_drop.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

constexpr SamplerZone kSampler{100, 400, 600, 200, true};
constexpr BeatZone kBeat{100, 380, 500, 300, 420, 30, 8, true};  // rows 420 … 660

TEST(DropRoute, BeatRowsWinThenTheSamplerThenTheTimeline)
{
    struct Case {
        float x, y;
        SamplerZone sampler;
        BeatZone beat;
        DropTarget target;
        std::int32_t row;
    };
    const Case cases[] = {
        {150, 425, kSampler, kBeat, DropTarget::BeatRow, 0},  // both under the pointer: the row
        {150, 659, kSampler, kBeat, DropTarget::BeatRow, 7},
        {150, 660, kSampler, kBeat, DropTarget::Timeline, 8},  // the last row's lower edge: no row
        {150, 660, SamplerZone{100, 400, 600, 300, true}, kBeat, DropTarget::Sampler, 8},  // … then the sampler
        {650, 500, kSampler, kBeat, DropTarget::Sampler, -1},  // right of the rows, inside the sampler
        {700, 600, kSampler, kBeat, DropTarget::Sampler, -1},  // the sampler's corner, bounds included
        {150, 700, kSampler, kBeat, DropTarget::Timeline, -1},
        {150, 425, SamplerZone{}, BeatZone{}, DropTarget::Timeline, -1},  // nothing shown
        {150, 405, kSampler, kBeat, DropTarget::Sampler, -1},             // above the rows: the box's y plays no part
    };
    for (const Case& c : cases) {
        const DropRoute route = route_drop(c.x, c.y, c.sampler, c.beat, true);
        EXPECT_EQ(route.target, c.target) << c.x << "," << c.y;
        EXPECT_EQ(route.row, c.row) << c.x << "," << c.y;
    }
}

TEST(DropRoute, TheLowerEdgeFallsToTheTimelineAndSaysWhatItCompared)
{
    const SamplerZone hidden{10, 20, 30, 40, false};
    const DropRoute route = route_drop(150, 660, hidden, kBeat, true);
    EXPECT_EQ(route.target, DropTarget::Timeline);
    EXPECT_EQ(route.log_line,
              "[drop] OS: fell to TIMELINE logical=(150,660) over_sampler=false strike=8 SM.vis=false "
              "SM=(10,20,30,40) BM.vis=true BM=(100,380,500,300) rows-y=420 row-h=30 n=8");
}

// Off the lanes on screen (over the dock's piano roll, the explorer, the header) a drop that no row and
// no sampler takes makes nothing: it became a clip on the track hidden under the dock.
TEST(DropRoute, WhereNoLanesAreShownNothingTakesTheFile)
{
    const struct {
        float x, y;
        DropTarget target;
    } cases[] = {
        {150, 700, DropTarget::Nothing},  // below the rows and the sampler
        {150, 425, DropTarget::BeatRow},  // the rows and the sampler still take their files
        {650, 500, DropTarget::Sampler},
    };
    for (const auto& c : cases) EXPECT_EQ(route_drop(c.x, c.y, kSampler, kBeat, false).target, c.target) << c.y;
    EXPECT_EQ(route_drop(150, 700, SamplerZone{}, BeatZone{}, false).log_line,
              "[drop] OS: over NO TARGET logical=(150,700) over_sampler=false strike=-1 SM.vis=false SM=(0,0,0,0) "
              "BM.vis=false BM=(0,0,0,0) rows-y=0 row-h=0 n=0");
}

TEST(DropRoute, BeatAndSamplerLines)
{
    EXPECT_EQ(route_drop(150, 455.5f, kSampler, kBeat, true).log_line,
              "[drop] OS: over BEAT track=1 logical=(150,455.5) SM.vis=true BM.vis=true rows-y=420 row-h=30 n=8");
    EXPECT_EQ(route_drop(650, 500, kSampler, kBeat, true).log_line,
              "[drop] OS: over SAMPLER logical=(650,500) SM.vis=true");
}

TEST(DropRoute, ScrolledRowsAreHitWhereTheyAreShown)
{
    // Fourteen rows scrolled up by 144 px in a band that shows 276 px of them: rows_y … rows_y + 276.
    BeatZone scrolled = kBeat;
    scrolled.n = 14;
    scrolled.scroll = 144;
    scrolled.shown = 276;
    const struct {
        float y;
        std::int32_t row;
    } cases[] = {
        {425, 4},   // the band's top shows row 4 (144 px are above it)
        {695, 13},  // the last row, at the band's lower edge
        {696, -1},  // below the band: hidden, no row
        {419, -1},  // above the band, where scrolled-away rows would be
    };
    for (const auto& c : cases) {
        const DropRoute route = route_drop(150, c.y, SamplerZone{}, scrolled, true);
        EXPECT_EQ(route.target, c.row >= 0 ? DropTarget::BeatRow : DropTarget::Timeline) << c.y;
        if (c.row >= 0) {
            EXPECT_EQ(route.row, c.row) << c.y;
        }
    }
}

TEST(DropRoute, RowsWithoutHeightHoldNothing)
{
    BeatZone flat = kBeat;
    flat.row_h = 0;
    EXPECT_EQ(route_drop(150, 420, SamplerZone{}, flat, true).target, DropTarget::Timeline);
}

}  // namespace
}  // namespace zorvi
