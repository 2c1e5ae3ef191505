// Playback control and the play clock: start and stop with the return to the play origin, the playhead
// following the clock and re-anchoring to the transport, tempo and seek, and the transport
// switches.
#include "playback/playback.hpp"
#include "playback_fakes.hpp"
#include "support/manual_timers.hpp"

#include <daw/core/edits.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

// Drives the playback controller without an engine or a real clock: requests go in through the
// controller, and what comes out is read from the shared transport, a recording window, a log and
// two counters. The tests play the audio thread themselves by writing positions into the transport
// under its mutex, then move `now` and tick the playhead timer to see what is shown. Positions
// convert at 960 ticks a beat, and four steps a beat, so one second at 120 bpm is 1920 ticks or
// step 8. The callbacks capture the rig's address, so a rig must stay where it was built.
struct Rig {
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<daw::SharedTransport> transport = daw::make_shared_transport();
    std::shared_ptr<DirtyFlag> dirty = std::make_shared<DirtyFlag>(true);
    std::shared_ptr<test::FakeTransportView> view = std::make_shared<test::FakeTransportView>();
    test::TimerBank timers;
    SteadyTime now{};
    int publishes = 0;
    int silences = 0;
    std::vector<std::string> log;
    bool heard_reports = false;  // an engine reports what the speaker plays
    // Declared last because parts() reads the members above, which must already be constructed by
    // then.
    PlaybackController controller{parts()};

    Rig() = default;
    // Members initialise in declaration order, so the flag is set before parts() copies it for the
    // controller; setting it on a finished rig would not reach the controller.
    explicit Rig(bool heard) : heard_reports(heard), controller(parts()) {}

    PlaybackParts parts()
    {
        PlaybackParts p;
        p.project = project;
        p.transport = transport;
        p.dirty = dirty;
        p.publish = [this](const daw::Project&) { ++publishes; };
        p.silence = [this] { ++silences; };
        p.view = view;
        p.make_timer = timers.factory();
        p.now = [this] { return now; };
        p.log = [this](std::string_view line) { log.emplace_back(line); };
        p.heard_reports = heard_reports;
        return p;
    }
    test::TimerState& playhead_timer() { return timers.at(0); }
    // Returns a copy taken under the lock, so the checks on it need no lock of their own.
    daw::Transport state()
    {
        std::lock_guard lock(transport->mutex);
        return transport->state;
    }
    // The audio thread's write-back at the end of a buffer.
    void audio_reaches(std::uint64_t tick)
    {
        std::lock_guard lock(transport->mutex);
        transport->state.start_tick = tick;
    }
    // The same, with the engine's report of what the speaker played at `at`: the sound of the latest start or
    // seek, or (`earlier`) of what was played before it.
    void audio_reports(std::uint64_t written, double heard, SteadyTime at, bool earlier = false)
    {
        std::lock_guard lock(transport->mutex);
        daw::Transport& t = transport->state;
        t.start_tick = written;
        t.heard_tick = heard;
        // The serial ties a report to a start or seek. One below the current serial marks sound
        // from before it, which the playhead must not follow.
        t.heard_serial = earlier ? t.position_serial - 1 : t.position_serial;
        t.heard_at = at;
    }
};

// Beat 2 is tick 1920 and, at 120 bpm, 1 s. The rig begins dirty, so the cleared flag shows that
// the start published the project and marked it as sent.
TEST(Playback, StartPublishesAnchorsAndStartsThePlayheadTimer)
{
    Rig rig;
    rig.controller.seek_to(2.0f);
    rig.controller.set_playing(true, false);

    EXPECT_EQ(rig.publishes, 1);
    EXPECT_FALSE(*rig.dirty);
    const daw::Transport t = rig.state();
    EXPECT_TRUE(t.playing);
    EXPECT_FALSE(t.beat_only);
    EXPECT_EQ(t.play_origin_tick, 1920u);
    EXPECT_DOUBLE_EQ(play_clock_seconds(rig.controller.clock(), rig.now), 1.0);
    EXPECT_EQ(rig.log, std::vector<std::string>{std::string(kPlayLine)});
    EXPECT_TRUE(rig.playhead_timer().active);
    EXPECT_EQ(rig.playhead_timer().interval, 4ms);
    EXPECT_EQ(rig.timers.size(), 1u) << "the meters run on their own timer, playing or not";
}

// The origin is fixed at the start, at tick 1920. Neither the audio's progress to 9000 nor the
// seek to beat 7, tick 6720, replaces it, and the stop puts both the transport and the window back
// there. A step of -1 means that no step is lit.
TEST(Playback, StopReturnsToWherePlaybackStarted)
{
    Rig rig;
    rig.controller.seek_to(2.0f);
    rig.controller.set_playing(true, false);
    rig.audio_reaches(9000);
    rig.controller.seek_to(7.0f);  // a seek while playing does not move the origin
    rig.controller.set_playing(false, false);

    const daw::Transport t = rig.state();
    EXPECT_FALSE(t.playing);
    EXPECT_EQ(t.start_tick, 1920u);
    EXPECT_FLOAT_EQ(rig.view->seconds, 1.0f);
    EXPECT_EQ(rig.view->tick, 1920);
    EXPECT_EQ(rig.view->playing_step, -1);
    EXPECT_FALSE(rig.controller.clock().running());
    EXPECT_FALSE(rig.playhead_timer().active);
    EXPECT_EQ(rig.log.back(), kStopLine);
}

TEST(Playback, EveryStopEndsEverySoundAndNoStartDoes)
{
    // The button and Space both ask for a stop; while stopped it still ends what a row's preview plays.
    const struct {
        const char* what;
        bool playing_before;
        bool beat_only;
    } cases[] = {{"stopped", false, false}, {"song playing", true, false}, {"beat playing", true, true}};
    for (const auto& c : cases) {
        Rig rig;
        if (c.playing_before) rig.controller.set_playing(true, c.beat_only);
        // Read after the start and before the stop, so a start that silenced anything would show
        // here.
        EXPECT_EQ(rig.silences, 0) << c.what;
        rig.controller.set_playing(false, c.beat_only);
        EXPECT_EQ(rig.silences, 1) << c.what;
        EXPECT_FALSE(rig.state().playing) << c.what;
    }
}

// A request for the state already held leaves no log line and no window write. A start during play
// does not switch modes either: the beat goes on, and the project is published once.
TEST(Playback, RepeatedRequestsChangeNothing)
{
    Rig rig;
    rig.controller.set_playing(false, false);  // stop while stopped
    EXPECT_TRUE(rig.log.empty());
    EXPECT_EQ(rig.view->step_writes, 0);

    rig.controller.set_playing(true, true);
    rig.controller.set_playing(true, false);  // a song start while the beat plays
    EXPECT_EQ(rig.publishes, 1);
    EXPECT_EQ(rig.log, std::vector<std::string>{std::string(kBeatPlayLine)});
    EXPECT_TRUE(rig.state().beat_only);

    rig.controller.set_playing(false, false);  // the song's stop stops the beat too
    EXPECT_FALSE(rig.state().playing);
    EXPECT_FALSE(rig.state().beat_only);
}

// An empty publish callback stands for having no engine. Half a second at 120 bpm is one beat, 960
// ticks.
TEST(Playback, WithoutAnEngineThePlayheadStillMoves)
{
    Rig rig;
    PlaybackParts parts = rig.parts();
    parts.publish = nullptr;
    // The rig's own controller already uses the rig's bank, so a separate one makes timer 0 the
    // second controller's.
    test::TimerBank timers;
    parts.make_timer = timers.factory();
    PlaybackController silent(parts);
    silent.set_playing(true, false);
    rig.now += 500ms;
    rig.audio_reaches(960);
    timers.tick(0);
    EXPECT_FLOAT_EQ(rig.view->seconds, 0.5f);
    EXPECT_EQ(rig.view->tick, 960);
}

// Beat-only play lights the steps but must leave the song's timeline alone, so not even one
// seconds or tick write is allowed there.
TEST(Playhead, OneSecondAt120IsStepEightAndTick1920ExceptOnTheTimelineForBeatOnly)
{
    for (const bool beat_only : {false, true}) {
        Rig rig;
        rig.controller.set_playing(true, beat_only);
        rig.now += 1s;
        rig.audio_reaches(1920);
        rig.playhead_timer().tick();
        EXPECT_EQ(rig.view->playing_step, 8) << beat_only;  // the step display follows the clock in both
        if (beat_only) {
            EXPECT_EQ(rig.view->seconds_writes, 0);
            EXPECT_EQ(rig.view->tick_writes, 0);
        } else {
            EXPECT_FLOAT_EQ(rig.view->seconds, 1.0f);
            EXPECT_EQ(rig.view->tick, 1920);
        }
    }
}

TEST(Playhead, ShowsTheTickHeardNotTheTickWritten)
{
    Rig rig(true);
    rig.controller.seek_to(2.0f);  // tick 1920, 1 s at 120 bpm
    rig.controller.set_playing(true, false);
    const SteadyTime start = rig.now;

    // The render has written a tenth of a second ahead; the speaker still plays what came before the start.
    rig.now += 100ms;
    // Written tick 2112 is ahead of the speaker and 400 belongs to the sound before the start.
    // Neither may show, so the playhead stands at the start tick.
    rig.audio_reports(1920 + 192, 400, rig.now, true);
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->tick, 1920);
    EXPECT_FLOAT_EQ(rig.view->seconds, 1.0f);
    EXPECT_EQ(rig.view->playing_step, 8);

    // The cases run in order on one rig, each building on the last report. The second has none of
    // its own: 140 ms is 12 ms after the report at 128 ms, so 23.04 ticks are added and the
    // fraction is cut. In the third, 1960.5 plus 1.92 for 1 ms gives 1962.
    const struct {
        const char* what;
        std::chrono::milliseconds at;        // since the start
        std::chrono::milliseconds heard_at;  // of the report, since the start; none when negative
        double heard;
        std::int32_t shown;
    } cases[] = {
        {"its first frame, a hair before its tick", 130ms, 128ms, 1919.9999, 1920 + 3},  // 2 ms on: 3.84 ticks
        {"between reports the clock runs on", 140ms, -1ms, 0, 1920 + 23},
        {"the next report", 150ms, 149ms, 1960.5, 1960 + 2},
        {"a loop wrap heard", 160ms, 160ms, 100.0, 100},
    };
    for (const auto& c : cases) {
        rig.now = start + c.at;
        // The written tick stays at 5000, far from each expected value, so a playhead that
        // followed it would fail at once.
        if (c.heard_at >= 0ms) rig.audio_reports(5000, c.heard, start + c.heard_at);
        rig.playhead_timer().tick();
        EXPECT_EQ(rig.view->tick, c.shown) << c.what;
    }
}

// The old sound goes on for a while after a seek. Its report of 5096 carries the earlier serial
// and is passed over, so the playhead holds at 960, step 4, until a report for the new position
// arrives.
TEST(Playhead, ASeekShowsAtOnceAndHoldsThereUntilItsSoundIsHeard)
{
    Rig rig(true);
    rig.controller.set_playing(true, false);
    rig.now += 200ms;
    rig.audio_reports(5300, 5000.0, rig.now);
    rig.playhead_timer().tick();
    ASSERT_EQ(rig.view->tick, 5000);

    rig.controller.seek_to(1.0f);  // tick 960
    EXPECT_EQ(rig.view->tick, 960);
    rig.now += 50ms;
    rig.audio_reports(960 + 96, 5096.0, rig.now, true);  // the sound from before the seek is still playing
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->tick, 960);
    EXPECT_EQ(rig.view->playing_step, 4);
    rig.now += 50ms;
    rig.audio_reports(960 + 192, 960.0, rig.now - 1ms);
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->tick, 960 + 1);  // 1 ms on: 1.92 ticks
}

// The playhead tick must not wait for a transport lock that another thread holds: it leaves the
// window as it was. A tick that did wait would hang this test, since the lock is let go only after
// the tick returns.
TEST(Playhead, ABusyTransportKeepsTheLastPositionShown)
{
    Rig rig(true);
    rig.controller.set_playing(true, false);
    rig.now += 1s;
    rig.audio_reports(2100, 1920.0, rig.now);
    rig.playhead_timer().tick();
    ASSERT_EQ(rig.view->tick, 1920);
    const test::FakeTransportView shown = *rig.view;

    {  // beat-only at 60 bpm: whatever a busy tick assumed would show another step
        std::lock_guard lock(rig.transport->mutex);
        rig.transport->state.bpm = 60;
        rig.transport->state.beat_only = true;
    }
    std::mutex m;
    std::condition_variable cv;
    bool held = false, release = false;
    // Holds the transport's mutex until told to let go. `held` and `release` are guarded by the
    // second mutex, which the wait gives up while it sleeps, so the test can still set `release`.
    std::thread audio([&] {
        std::lock_guard transport_lock(rig.transport->mutex);
        std::unique_lock lock(m);
        held = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    {
        // Without this wait the tick could run before the thread has the lock and would test
        // nothing.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return held; });
    }
    // Half a second at 120 bpm is four steps, so a tick that carried on from the old tempo would
    // show step 12 instead of 8.
    rig.now += 500ms;
    rig.playhead_timer().tick();
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    audio.join();

    EXPECT_EQ(rig.view->seconds_writes, shown.seconds_writes);
    EXPECT_EQ(rig.view->tick_writes, shown.tick_writes);
    EXPECT_EQ(rig.view->step_writes, shown.step_writes);
    EXPECT_EQ(rig.view->playing_step, 8);
}

// Two ticks at the same instant write the seconds twice but the tick and step once, since those
// are sent only when they differ from what was last shown.
TEST(Playhead, WritesTickAndStepOnlyOnChangeAndClampsHugePositions)
{
    Rig rig(true);
    rig.controller.set_playing(true, false);
    rig.playhead_timer().tick();
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->seconds_writes, 2);
    EXPECT_EQ(rig.view->tick_writes, 1);
    EXPECT_EQ(rig.view->step_writes, 1);

    // 2^40 does not fit the window's 32-bit tick, so it must stop at the largest value and not
    // wrap round.
    rig.audio_reports(std::uint64_t{1} << 40, 0x1p40, rig.now);
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->tick, std::numeric_limits<std::int32_t>::max());

    rig.view->steps = 0;  // no steps: the display is left alone
    const int writes = rig.view->step_writes;
    // Moves the position on by eight steps, so an unchanged step cannot be the reason why nothing
    // is written.
    rig.now += 1s;
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->step_writes, writes);
}

// The expired weak pointer proves that the controller does not keep the window alive. The tick and
// the stop must still work without it, and the stop must still reach the transport.
TEST(Playhead, AGoneWindowIsSkipped)
{
    Rig rig;
    rig.controller.set_playing(true, false);
    const std::weak_ptr<test::FakeTransportView> watch = rig.view;
    rig.view.reset();
    rig.playhead_timer().tick();
    rig.controller.set_playing(false, false);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(rig.state().playing);
}

// Values are rounded to whole bpm and kept within 20 to 300. NaN and infinity leave the stored
// tempo alone, and a request for the tempo already set does not write to the window again.
TEST(Tempo, RoundsClampsAndIgnoresWhatIsNotANumber)
{
    struct Case {
        float requested;
        std::uint32_t stored;
        bool written;
    };
    const Case cases[] = {
        {119.5f, 120, true},  {10.0f, 20, true},           {1000.0f, 300, true},
        {100.0f, 100, false}, {std::nanf(""), 100, false}, {std::numeric_limits<float>::infinity(), 100, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.controller.set_bpm(100.0f);
        // Counted after the change to 100, so only the write caused by the case itself is
        // measured.
        const int writes = rig.view->bpm_writes;
        rig.controller.set_bpm(c.requested);
        EXPECT_EQ(rig.state().bpm, c.stored) << c.requested;
        EXPECT_EQ(rig.view->bpm_writes - writes, c.written ? 1 : 0) << c.requested;
    }
}

// Tick 3840 is 2 s at 120 bpm and 4 s at 60. The musical position stays, so the clock has to be
// anchored again at the new seconds, or the playhead would jump back to beat 2.
TEST(Tempo, KeepsTheTickAndMovesTheSecondsAndTheClock)
{
    Rig rig;
    rig.controller.seek_to(4.0f);  // 2 s at 120
    rig.controller.set_playing(true, false);
    rig.controller.set_bpm(60.0f);
    EXPECT_FLOAT_EQ(rig.view->seconds, 4.0f);
    EXPECT_DOUBLE_EQ(play_clock_seconds(rig.controller.clock(), rig.now), 4.0);
    EXPECT_EQ(rig.state().start_tick, 3840u);
}

// Beat 2.5 times 960 is tick 2400, or 1.25 s at 120 bpm. A negative beat becomes 0, while NaN is
// ignored and the last position stays.
TEST(Seek, StoresTicksFromBeatsRaisedToZero)
{
    Rig rig;
    rig.controller.seek_to(-3.0f);
    EXPECT_EQ(rig.state().start_tick, 0u);
    rig.controller.seek_to(2.5f);
    EXPECT_EQ(rig.state().start_tick, 2400u);
    EXPECT_FLOAT_EQ(rig.view->seconds, 1.25f);
    EXPECT_EQ(rig.view->tick, 2400);
    rig.controller.seek_to(std::nanf(""));
    EXPECT_EQ(rig.state().start_tick, 2400u);
}

// Switching the loop off must leave the metronome on. The flags are read without the lock because
// no other thread has this transport.
TEST(TransportSwitches, StoreTheirFlags)
{
    auto transport = daw::make_shared_transport();
    set_loop_on(*transport, true);
    set_metronome_on(*transport, true);
    EXPECT_TRUE(transport->state.loop_on);
    EXPECT_TRUE(transport->state.metronome_on);
    set_loop_on(*transport, false);
    EXPECT_FALSE(transport->state.loop_on);
    EXPECT_TRUE(transport->state.metronome_on);
}

}  // namespace
}  // namespace zorvi
