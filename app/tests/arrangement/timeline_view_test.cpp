// The selection rectangle's rule and the fit key.
#include "arrangement/timeline_view.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvi {
namespace {

TEST(ClipInRect, StrictOverlapInBeatsAndTracksInclusive)
{
    struct Case {
        float start, length;
        std::int32_t track;
        bool inside;
    };
    const Case cases[] = {
        {4, 2, 1, false},                        // starts where the rectangle ends
        {0, 2, 1, false},                        // ends where it begins
        {3.9f, 6.1f, 1, true}, {3, 1, 0, true},  // the first track, bounds included
        {3, 1, 2, true},       {3, 1, 3, false}, {NAN, 1, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(clip_in_rect(c.start, c.length, c.track, 2, 4, 0, 2), c.inside) << c.start;
    EXPECT_FALSE(clip_in_rect(3, 1, 1, 2, 4, 2, 0));  // track0 above track1 selects nothing
}

TEST(FitTimeline, ZoomsOntoTheClipAndRestoresTheSavedView)
{
    FitViewState state;
    const ViewPlacement before{1, 123, 45};
    EXPECT_EQ(fit_timeline(state, ClipSpan{8, 4}, before, 800), (ViewPlacement{2.5f, 600, 45}));
    EXPECT_TRUE(state.fitted);
    EXPECT_EQ(fit_timeline(state, std::nullopt, ViewPlacement{2.5f, 600, 45}, 800), before);
    EXPECT_FALSE(state.fitted);

    EXPECT_EQ(fit_timeline(state, ClipSpan{8, 4}, ViewPlacement{4, 0, 0}, 800), (ViewPlacement{4, 1200, 0}));
    state = FitViewState{};
    EXPECT_EQ(fit_timeline(state, ClipSpan{0, 1}, before, 800), (ViewPlacement{2.5f, 0, 45}));  // never negative
    state = FitViewState{};
    EXPECT_EQ(fit_timeline(state, std::nullopt, before, 800), std::nullopt);  // nothing selected, not fitted
    EXPECT_FALSE(state.fitted);
}

}  // namespace
}  // namespace zorvi
