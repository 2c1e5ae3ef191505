// The playhead written into the window at most once per frame: the latest value wins, a late write goes
// through at once, the held one follows at the end of the frame.
#include "playback/frame_coalescer.hpp"
#include "playback/playback.hpp"
#include "playback_fakes.hpp"
#include "support/manual_timers.hpp"

#include <daw/core/edits.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

// Checks the view that lets playhead writes through to a recording window at most once a frame,
// with no real time passing: the clock is a plain variable and the timers fire by hand. A write
// made while no frame is open shows at once and opens one; later writes wait for the one-shot
// timer. Tests therefore move `now` first and tick after, or let the rig's small event loop do
// both. Later tests put a playback controller and a meter timer on the same view. The window and
// the bank are declared before the view because its initialiser uses them.
struct Rig {
    std::shared_ptr<test::FakeTransportView> window = std::make_shared<test::FakeTransportView>();
    test::TimerBank timers;
    SteadyTime now{};
    FrameCoalescedView view{window, 17ms, timers.factory()(), [this] { return now; }};
    test::TimerState& timer() { return timers.at(0); }
    // The event loop over `span`: the hand-ticked one-shot fires when its interval has passed.
    void run_for(std::chrono::milliseconds span, std::chrono::milliseconds step = 1ms)
    {
        // The clock moves before the timer fires, so the view's callback reads the time at which
        // the frame ends. With 1 ms steps a 17 ms shot fires on the 17th step.
        for (auto t = 0ms; t < span; t += step) {
            now += step;
            due_ += step;
            if (timer().active && due_ >= timer().interval) {
                due_ = 0ms;
                test::tick_once(timer());
            }
            // Time that passes with no shot armed must not count, or the next one would fire
            // before its full interval.
            if (!timer().active) due_ = 0ms;
        }
    }

private:
    std::chrono::milliseconds due_{0};
};

// Each kind of value is held by itself: two seconds writes fall within the frame and the later
// one, 1.008, wins, while the step written between them is kept as well. The waits of 4, 4 and 9
// ms add up to the 17 ms frame.
TEST(FrameCoalescedView, TheFirstWriteShowsAtOnceAndTheLatestOfAFrameFollowsAtItsEnd)
{
    Rig rig;
    rig.view.set_playhead_seconds(1.0f);
    rig.view.set_playhead_tick(10);
    EXPECT_EQ(rig.window->seconds, 1.0f);
    EXPECT_EQ(rig.window->seconds_writes, 1);
    EXPECT_EQ(rig.window->tick_writes, 0) << "the tick came within the same frame";
    ASSERT_TRUE(rig.timer().active);
    EXPECT_EQ(rig.timer().interval, 17ms);

    rig.now += 4ms;
    rig.view.set_playhead_seconds(1.004f);
    rig.view.set_playing_step(3);
    rig.now += 4ms;
    rig.view.set_playhead_seconds(1.008f);
    rig.view.set_playhead_tick(11);
    EXPECT_EQ(rig.window->seconds_writes, 1);

    rig.now += 9ms;
    ASSERT_TRUE(test::tick_once(rig.timer()));
    EXPECT_EQ(rig.window->seconds, 1.008f);
    EXPECT_EQ(rig.window->tick, 11);
    EXPECT_EQ(rig.window->playing_step, 3);
    EXPECT_EQ(rig.window->seconds_writes, 2);
    EXPECT_EQ(rig.window->tick_writes, 1);
    EXPECT_FALSE(rig.timer().active) << "nothing left to write";
}

// 250 writes 4 ms apart cover 1000 ms, and 1000 / 17 gives about 59 frames, hence the bounds of 50
// and 60.
TEST(FrameCoalescedView, AFourMillisecondTimerShowsAtMostOneWriteAFrame)
{
    Rig rig;
    float last = 0;
    for (int i = 0; i < 250; ++i) {  // one second of the playhead timer
        last = 0.004f * static_cast<float>(i);
        rig.view.set_playhead_seconds(last);
        rig.view.set_playhead_tick(i);
        rig.run_for(4ms);
    }
    // Longer than one frame, so a value still held when the writes stop gets its shot.
    rig.run_for(20ms);
    EXPECT_LE(rig.window->seconds_writes, 60);
    EXPECT_GE(rig.window->seconds_writes, 50) << "the playhead still moves every frame";
    EXPECT_LE(rig.window->tick_writes, 60);
    EXPECT_EQ(rig.window->seconds, last) << "the last position is the one left shown";
    EXPECT_EQ(rig.window->tick, 249);
}

// On the clock: 5.0 shows at 0 ms, 5.002 is held at 2 ms and shows at 17 ms, and 0.0 comes at 57
// ms, 40 ms after the last write, so it goes straight through.
TEST(FrameCoalescedView, AWriteAFrameAfterTheLastGoesThroughAtOnceAndNothingStaleFollows)
{
    Rig rig;
    rig.view.set_playhead_seconds(5.0f);
    rig.now += 2ms;
    rig.view.set_playhead_seconds(5.002f);  // held for the frame
    rig.now += 15ms;
    ASSERT_TRUE(test::tick_once(rig.timer()));
    rig.now += 40ms;
    rig.view.set_playhead_seconds(0.0f);  // a stop, long after: shown at once
    rig.view.set_playing_step(-1);
    EXPECT_EQ(rig.window->seconds, 0.0f);
    // The step -1 was held behind the 0.0. Its frame must write the step alone: a count of three
    // seconds writes shows that neither 5.002 nor 0.0 was sent again.
    rig.now += 17ms;
    ASSERT_TRUE(test::tick_once(rig.timer()));
    EXPECT_EQ(rig.window->seconds, 0.0f);
    EXPECT_EQ(rig.window->playing_step, -1);
    EXPECT_EQ(rig.window->seconds_writes, 3);
}

// The tempo is written while a frame is open and still arrives without a tick, and the step count
// is read from the window at each call.
TEST(FrameCoalescedView, TempoAndStepCountPassStraightThroughAndAClosedWindowTakesNothing)
{
    Rig rig;
    rig.view.set_playhead_seconds(1.0f);
    rig.view.set_bpm(140);
    EXPECT_EQ(rig.window->bpm, 140);
    rig.window->steps = 32;
    EXPECT_EQ(rig.view.step_count(), 32);

    rig.view.set_playhead_seconds(2.0f);
    // This drops the pointer that keeps the window alive while 2.0 is still held, so the coming
    // tick has a value to write and no window to take it.
    rig.window.reset();
    rig.now += 17ms;
    EXPECT_TRUE(test::tick_once(rig.timer()));  // nothing to write into, nothing breaks
    EXPECT_EQ(rig.view.step_count(), 0);
}

// The window draws the playhead at seconds × tempo: a tempo change while playing moves the beat it shows by no
// more than the playhead's own motion, whether or not a frame's write is held at that moment.
TEST(FrameCoalescedView, ATempoChangeWhilePlayingMovesTheDrawnPlayheadOnSteadily)
{
    for (const auto& [from, to] : {std::pair{120.0f, 97.0f}, std::pair{97.0f, 180.0f}}) {
        for (const auto change_at : {3ms, 11ms}) {  // at a frame's write, and while one is held
            Rig rig;
            rig.window->bpm = static_cast<std::int32_t>(from);
            PlaybackParts parts;
            parts.project = std::make_shared<daw::Project>(daw::project_new());
            parts.transport = daw::make_shared_transport();
            parts.transport->state.bpm = static_cast<std::uint32_t>(from);
            parts.dirty = std::make_shared<DirtyFlag>(false);
            // The rig owns the view as a member, so this pointer's deleter does nothing; a normal
            // one would delete it a second time.
            auto view = std::shared_ptr<FrameCoalescedView>(&rig.view, [](FrameCoalescedView*) {});
            parts.view = view;
            // The view took the bank's first timer when the rig was built, so the controller's
            // playhead timer is number 1.
            parts.make_timer = rig.timers.factory();
            parts.now = [&] { return rig.now; };
            parts.log = [](std::string_view) {};
            PlaybackController controller(parts);
            // Starting well away from zero makes a mismatch large: 4 s drawn at 120 bpm is beat 8,
            // but the same 4 s drawn at 97 bpm is beat 6.5, a jump far over the limit.
            controller.seek_to(8.0f);
            controller.set_playing(true, false);

            const auto drawn = [&] { return static_cast<double>(rig.window->seconds) * rig.window->bpm / 60.0; };
            double last = drawn(), largest = 0;
            for (auto t = 1ms; t <= 200ms; t += 1ms) {
                // The frame's shot comes before the playhead tick and the tempo change in each
                // millisecond, and the drawn position is compared after all three, so a jump
                // lasting a single millisecond is caught.
                rig.run_for(1ms);
                if (t % 4ms == 0ms) rig.timers.tick(1);  // the playhead timer
                if (t == 100ms + change_at) controller.set_bpm(to);
                largest = std::max(largest, std::abs(drawn() - last));
                last = drawn();
            }
            EXPECT_EQ(rig.window->bpm, static_cast<std::int32_t>(to));
            // At 180 bpm a frame of 17 ms moves the playhead 0.05 beats.
            EXPECT_LT(largest, 0.1) << from << " → " << to << " at " << change_at.count();
        }
    }
}

TEST(FrameCoalescedView, OtherWritesJoinTheFrameThatIsDueOrGoAtOnce)
{
    Rig rig;
    int meters = 0;
    rig.view.write_with_frame([&] { ++meters; });
    EXPECT_EQ(meters, 1) << "no frame was due: at once";

    // The write above opened a frame of its own, so a whole frame has to pass before the next
    // playhead write can go at once.
    rig.now += 17ms;
    rig.view.set_playhead_seconds(1.0f);  // a frame's write, shown at once
    rig.now += 4ms;
    rig.view.set_playhead_seconds(1.004f);  // held to the frame's end
    rig.view.write_with_frame([&] { ++meters; });
    EXPECT_EQ(meters, 1) << "waits for the frame that is due";
    rig.now += 13ms;
    ASSERT_TRUE(test::tick_once(rig.timer()));
    EXPECT_EQ(meters, 2);
    EXPECT_EQ(rig.window->seconds, 1.004f);
    EXPECT_EQ(rig.window->seconds_writes, 2) << "one frame for both";
}

// A paced timer keeps the interval of the timer beneath it, here 80 ms, but hands each tick to the
// view, which runs it at once or with the frame that is due.
TEST(FramePacedTimers, TicksJoinTheFramesAndAStoppedTimerDropsAWaitingTick)
{
    Rig rig;
    // A second view in shared ownership, so that the test can let go of it later. The rig's own
    // view holds timer 0 of this bank, which makes this one's timer number 1.
    auto frames =
        std::make_shared<FrameCoalescedView>(rig.window, 17ms, rig.timers.factory()(), [&] { return rig.now; });
    test::TimerBank meter_timers;
    const MainTimerFactory paced = frame_paced_timers(meter_timers.factory(), frames);
    const std::unique_ptr<MainTimer> meters = paced();
    int ticks = 0;
    meters->start(80ms, true, [&] { ++ticks; });
    EXPECT_TRUE(meters->active());
    EXPECT_EQ(meter_timers.at(0).interval, 80ms);

    ASSERT_TRUE(meter_timers.tick(0));
    EXPECT_EQ(ticks, 1) << "no frame due: at once";

    frames->set_playhead_seconds(2.0f);  // within the frame of the tick above: held
    ASSERT_TRUE(meter_timers.tick(0));
    EXPECT_EQ(ticks, 1);
    rig.now += 17ms;
    ASSERT_TRUE(test::tick_once(rig.timers.at(1)));
    EXPECT_EQ(ticks, 2) << "with the frame's writes";
    EXPECT_EQ(rig.window->seconds, 2.0f);

    // The flush just above opened a new frame at the same instant, so this value and the tick
    // after it both wait. The held value also keeps the shot armed once the meter tick is dropped.
    frames->set_playhead_seconds(3.0f);
    ASSERT_TRUE(meter_timers.tick(0));
    meters->stop();
    rig.now += 17ms;
    ASSERT_TRUE(test::tick_once(rig.timers.at(1)));
    EXPECT_EQ(ticks, 2) << "stopped while waiting: dropped";
    EXPECT_FALSE(meters->active());

    frames.reset();
    meters->start(80ms, true, [&] { ++ticks; });
    ASSERT_TRUE(meter_timers.tick(0));
    EXPECT_EQ(ticks, 3) << "without the window's frames a tick runs by itself";
}

// The interval is 1000 / hz rounded up, so 144 Hz gives 6.94 and then 7 ms. It is kept within 4 to
// 100 ms: 1000 Hz is raised to 4 and 5 Hz lowered to 100. A rate that is zero, negative or not
// finite counts as 60 Hz.
TEST(FrameInterval, RoundedUpFromTheScreensRate)
{
    const struct {
        double hz;
        long ms;
    } cases[] = {
        {60, 17}, {59.94, 17}, {50, 20},  {144, 7},  {240, 5},       {1000, 4},
        {5, 100}, {0, 17},     {-60, 17}, {NAN, 17}, {INFINITY, 17},
    };
    for (const auto& c : cases) EXPECT_EQ(frame_interval_for(c.hz).count(), c.ms) << c.hz;
}

// Software rendering sets a floor of 50 ms and not a fixed value: 24 Hz would be 42 ms and is
// raised to 50, while 15 Hz is already slower and keeps its 67.
TEST(FrameInterval, TheSoftwareRendererIsPacedAtTwentyFrames)
{
    const struct {
        double hz;
        bool software;
        long ms;
    } cases[] = {
        {60, true, 50}, {144, true, 50}, {24, true, 50},  {15, true, 67},
        {0, true, 50},  {NAN, true, 50}, {60, false, 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame_interval_for(c.hz, c.software).count(), c.ms) << c.hz << " " << c.software;
}

}  // namespace
}  // namespace zorvi
