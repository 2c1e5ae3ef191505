// Wheel, zoom and scroll: what each wheel event does, the eased horizontal zoom about the pointer and
// the immediate vertical zoom about the row under it.
#include "arrangement/interaction.hpp"
#include "support/manual_timers.hpp"
#include "timeline_fixture.hpp"

#include <cmath>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

// Drives the timeline's wheel handler against a fake window and a hand-set clock, so an easing
// step happens when a test ticks it and not by itself. A test sets scroll and limits on the
// window, sends events through event(), then moves `now` and ticks the clock, and reads zoom and
// scroll back from the window. Horizontal zoom needs those ticks to show, while scrolling and
// vertical zoom are there as soon as event() returns.
struct Wheel {
    Wheel()
    {
        // The lambda reads `now` through this, so a change to `now` reaches the handler at once,
        // and a Wheel must stay where it was built.
        wheel = make_timeline_wheel(window, clock.factory(), [this] { return now; });
    }
    void event(float dx, float dy, float x = 0, bool ctrl = false, bool shift = false, bool alt = false, float y = 0)
    {
        handle_timeline_wheel(wheel, dx, dy, x, ctrl, shift, alt, y);
    }
    // Ticks the easing every 8 ms of the hand-set clock until it stops (or `limit` ticks).
    int ease(int limit = 10000)
    {
        // Time has to move before each tick, as the step follows the elapsed time. A result equal
        // to `limit` means the easing did not stop by itself.
        int ticks = 0;
        while (clock.state->active && ticks < limit) {
            now += 8ms;
            clock.state->tick();
            ++ticks;
        }
        return ticks;
    }
    std::shared_ptr<test::FakeWindow> window = std::make_shared<test::FakeWindow>();
    test::ManualClock clock;
    ZoomClock::time_point now{};
    std::shared_ptr<TimelineWheel> wheel;
};

TEST(TimelineWheel, ScrollsWithoutModifiers)
{
    struct Case {
        const char* name;
        float dx, dy;
        bool ctrl, shift;
        float scroll_x, scroll_y;
    };
    // The scroll moves by −2.5 times the delta: dx 4 takes 100 to 90, dy −8 takes 100 to 120, and
    // 0.02 takes it to 99.95.
    const std::vector<Case> cases{
        {"both directions", 4, -8, false, false, 90, 120},
        {"shift scrolls horizontally by dy", 4, -8, false, true, 120, 100},
        {"ctrl with a tiny delta only scrolls", 0.02f, 0.02f, true, false, 99.95f, 99.95f},
        {"never below 0", 0, 100, false, false, 100, 0},
        {"never past the maximum", -1000, 0, false, false, 500, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wheel w;
        w.window->scroll_x_ = 100;
        w.window->scroll_y_ = 100;
        w.window->max_scroll_x_ = 500;
        w.event(c.dx, c.dy, 0, c.ctrl, c.shift);
        EXPECT_FLOAT_EQ(w.window->scroll_x_, c.scroll_x);
        EXPECT_FLOAT_EQ(w.window->scroll_y_, c.scroll_y);
        EXPECT_FALSE(w.clock.state->active);
    }
}

TEST(TimelineWheel, ANegativeMaximumCountsAsZero)
{
    Wheel w;
    w.window->max_scroll_x_ = -30;
    w.window->max_scroll_y_ = -30;
    // This asks for a larger scroll, and a plain minimum with −30 would leave it negative.
    w.event(-10, -10);
    EXPECT_EQ(w.window->scroll_x_, 0.0f);
    EXPECT_EQ(w.window->scroll_y_, 0.0f);
}

TEST(TimelineWheel, ControlZoomEasesToItsTargetKeepingThePointersContentInPlace)
{
    Wheel w;
    w.window->lanes_left_ = 0;
    w.window->scroll_x_ = 200;
    const float pointer = 300;
    const float anchor = 500;  // content x at zoom 1 under the pointer
    // The deltas add up within one gesture: 10 × 10 × 0.02 = 2, hence the target e² ≈ 7.39.
    for (int i = 0; i < 10; ++i) w.event(0, 10, pointer, true);
    EXPECT_EQ(w.window->zoom_x_, 1.0f) << "the handler itself writes no zoom";
    EXPECT_NEAR(w.wheel->gesture.target_zoom, std::exp(2.0f), 1e-4);
    EXPECT_EQ(w.clock.state->starts, 1) << "one timer for the whole gesture";
    w.now += 8ms;
    w.clock.state->tick();
    const float z = w.window->zoom_x_;
    EXPECT_GT(z, 1.0f);
    EXPECT_LT(z, std::exp(2.0f));
    EXPECT_NEAR(w.window->scroll_x_ + pointer, anchor * z, 0.01f) << "the content under the pointer stays";
    w.ease();
    EXPECT_NEAR(w.window->zoom_x_, std::exp(2.0f), 0.001f);
    // At the end 500 × 7.389 − 300 puts the scroll near 3394.5.
    EXPECT_NEAR(w.window->scroll_x_ + pointer, anchor * w.window->zoom_x_, 0.05f);
    EXPECT_FALSE(w.wheel->gesture.active);
}

TEST(TimelineWheel, TheZoomTargetIsClampedAndTheEaseStopsNearIt)
{
    for (const float delta : {1000.0f, -1000.0f}) {
        SCOPED_TRACE(delta);
        Wheel w;
        // The delta is in dx with dy 0, so sideways motion zooms too. Unclamped, the target would
        // be e^20 or e^−20.
        w.event(delta, 0, 10, true);
        const float target = delta > 0 ? 64.0f : 0.25f;
        EXPECT_EQ(w.wheel->gesture.target_zoom, target);
        EXPECT_LT(w.ease(), 10000);
        EXPECT_LT(std::fabs(w.window->zoom_x_ - target), 0.001f);
    }
}

TEST(TimelineWheel, TheEaseFollowsElapsedTimeCappedAt50ms)
{
    Wheel w;
    w.event(0, 50, 0, true);  // target e ≈ 2.718
    const float target = w.wheel->gesture.target_zoom;
    w.now += 10ms;
    w.clock.state->tick();
    // The rate is 30 per second, so 10 ms gives 1 − e^−0.3 ≈ 0.26 of the way: from 1 to about
    // 1.445.
    EXPECT_NEAR(w.window->zoom_x_ - 1.0f, (target - 1.0f) * (1 - std::exp(-0.3f)), 1e-4) << "about 26 % in 10 ms";
    const float before = w.window->zoom_x_;
    w.now += 2s;  // a stalled frame
    w.clock.state->tick();
    // The 2 s count as 50 ms, 30 × 0.05 = 1.5, which takes 1.445 to about 2.434 and not straight
    // to the target.
    EXPECT_NEAR(w.window->zoom_x_ - before, (target - before) * (1 - std::exp(-1.5f)), 1e-4) << "at most 78 %";
}

TEST(TimelineWheel, ALaterGestureHasANewAnchor)
{
    Wheel w;
    w.event(0, 10, 100, true);
    w.event(0, 10, 700, true);  // same gesture: the anchor stays
    EXPECT_FLOAT_EQ(w.wheel->gesture.pointer_x, 100);
    w.ease();
    w.event(0, 10, 700, true);
    EXPECT_FLOAT_EQ(w.wheel->gesture.pointer_x, 700);
    EXPECT_FLOAT_EQ(w.wheel->gesture.start_zoom, w.window->zoom_x_);
}

TEST(TimelineWheel, AltZoomsRowsAboutTheRowUnderThePointer)
{
    Wheel w;
    w.window->lanes_top_ = 25;
    // The pointer over the fourth row (index 3): y − 25 in 192 … 256.
    w.event(0, 10, 0, false, false, true, 25 + 3 * 64 + 10);
    EXPECT_NEAR(w.window->zoom_y_, std::exp(0.2f), 1e-5);
    // The three rows above the pointer's row grow from 192 to about 234.5 px and the scroll takes
    // up the 42.5. The 10 px inside the row do not count: the row's top is what stays.
    EXPECT_NEAR(w.window->scroll_y_, (std::exp(0.2f) - 1) * 3 * 64, 1e-3);
    w.window->max_scroll_y_ = 10;
    w.window->scroll_y_ = 0;
    // Rows are now about 78 px high, so the same place is on the third row. The two rows above it
    // grow by about 35 px, more than the maximum of 10.
    w.event(0, 10, 0, false, false, true, 25 + 3 * 64 + 10);
    EXPECT_EQ(w.window->scroll_y_, 10.0f) << "held at the maximum";
}

TEST(TimelineWheel, VerticalZoomStaysWithinItsLimits)
{
    Wheel w;
    for (int i = 0; i < 50; ++i) w.event(0, 100, 0, false, false, true, 0);
    EXPECT_EQ(w.window->zoom_y_, 6.0f);
    for (int i = 0; i < 50; ++i) w.event(0, -100, 0, false, false, true, 0);
    EXPECT_EQ(w.window->zoom_y_, 0.25f);
}

TEST(TimelineWheel, NothingOnceTheWindowIsGone)
{
    Wheel w;
    w.event(0, 10, 0, true);
    const ZoomGesture before = w.wheel->gesture;
    // The handler must not own the window: with a strong pointer of its own, the window would
    // outlive this reset and the tick would still zoom it.
    w.window.reset();
    w.now += 8ms;
    w.clock.state->tick();
    EXPECT_FALSE(w.clock.state->active) << "the easing stops: there is nothing left to zoom";
    EXPECT_EQ(w.wheel->gesture.last_tick, before.last_tick) << "the tick did nothing";
    w.event(0, 10, 0, true);
    EXPECT_EQ(w.wheel->gesture.total_delta, before.total_delta) << "a later event neither";
    EXPECT_EQ(w.clock.state->starts, 1);
}

}  // namespace
}  // namespace zorvi
