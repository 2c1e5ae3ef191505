// Playback control and the play clock: start and stop with the return to the play origin, the playhead
// following the clock and re-anchoring to the transport, tempo and seek, and the transport
// switches.
#include "support/manual_timers.hpp"
#include "playback/playback.hpp"
#include "playback_fakes.hpp"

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

struct Rig {
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<daw::SharedTransport> transport = daw::make_shared_transport();
    std::shared_ptr<DirtyFlag> dirty = std::make_shared<DirtyFlag>(true);
    std::shared_ptr<test::FakeTransportView> view = std::make_shared<test::FakeTransportView>();
    test::TimerBank timers;
    SteadyTime now{};
    int publishes = 0;
    std::vector<std::string> log;
    PlaybackController controller{parts()};

    PlaybackParts parts() {
        PlaybackParts p;
        p.project = project;
        p.transport = transport;
        p.dirty = dirty;
        p.publish = [this](const daw::Project&) { ++publishes; };
        p.view = view;
        p.make_timer = timers.factory();
        p.now = [this] { return now; };
        p.log = [this](std::string_view line) { log.emplace_back(line); };
        return p;
    }
    test::TimerState& playhead_timer() { return timers.at(0); }
    daw::Transport state() {
        std::lock_guard lock(transport->mutex);
        return transport->state;
    }
    // The audio thread's write-back at the end of a buffer.
    void audio_reaches(std::uint64_t tick) {
        std::lock_guard lock(transport->mutex);
        transport->state.start_tick = tick;
    }
};

TEST(Playback, StartPublishesAnchorsAndStartsThePlayheadTimer) {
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

TEST(Playback, StopReturnsToWherePlaybackStarted) {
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

TEST(Playback, RepeatedRequestsChangeNothing) {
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

TEST(Playback, WithoutAnEngineThePlayheadStillMoves) {
    Rig rig;
    PlaybackParts parts = rig.parts();
    parts.publish = nullptr;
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

TEST(Playhead, OneSecondAt120IsStepEightAndTick1920ExceptOnTheTimelineForBeatOnly) {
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

TEST(Playhead, ReanchorsOnlyBeyondAQuarterSecond) {
    struct Case {
        std::uint64_t transport_tick;  // where the audio thread is after 1 s of clock (120 bpm: 1920 = 1 s)
        double shown_seconds;
    };
    const Case cases[] = {
        {1920 + 480, 1.0},   // exactly 0.25 s ahead: no re-anchoring
        {1920 + 490, 1.2552083333333333},  // beyond: the playhead jumps to the transport
        {0, 0.0},            // a loop wrap back to the start
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.controller.set_playing(true, false);
        rig.now += 1s;
        rig.audio_reaches(c.transport_tick);
        rig.playhead_timer().tick();
        EXPECT_NEAR(rig.view->seconds, c.shown_seconds, 1e-6) << c.transport_tick;
    }
}

TEST(Playhead, BusyTransportMovesFromTheClockAlone) {
    Rig rig;
    rig.controller.set_playing(true, false);
    rig.now += 1s;
    rig.audio_reaches(1920);
    rig.playhead_timer().tick();
    ASSERT_EQ(rig.view->tick, 1920);

    {   // 60 bpm in the transport: the busy tick must count steps at 120 instead
        std::lock_guard lock(rig.transport->mutex);
        rig.transport->state.bpm = 60;
        rig.transport->state.start_tick = 0;  // would re-anchor if it were read
    }
    std::mutex m;
    std::condition_variable cv;
    bool held = false, release = false;
    std::thread audio([&] {
        std::lock_guard transport_lock(rig.transport->mutex);
        std::unique_lock lock(m);
        held = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return held; });
    }
    rig.now += 500ms;
    rig.playhead_timer().tick();
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    audio.join();

    EXPECT_FLOAT_EQ(rig.view->seconds, 1.5f);  // no re-anchoring to tick 0
    EXPECT_EQ(rig.view->tick, 1920);           // kept its last value
    EXPECT_EQ(rig.view->playing_step, 12);     // 1.5 s at 120 bpm
}

TEST(Playhead, WritesTickAndStepOnlyOnChangeAndClampsHugePositions) {
    Rig rig;
    rig.controller.set_playing(true, false);
    rig.playhead_timer().tick();
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->seconds_writes, 2);
    EXPECT_EQ(rig.view->tick_writes, 1);
    EXPECT_EQ(rig.view->step_writes, 1);

    rig.audio_reaches(std::uint64_t{1} << 40);
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->tick, std::numeric_limits<std::int32_t>::max());

    rig.view->steps = 0;  // no steps: the display is left alone
    const int writes = rig.view->step_writes;
    rig.now += 1s;
    rig.playhead_timer().tick();
    EXPECT_EQ(rig.view->step_writes, writes);
}

TEST(Playhead, AGoneWindowIsSkipped) {
    Rig rig;
    rig.controller.set_playing(true, false);
    const std::weak_ptr<test::FakeTransportView> watch = rig.view;
    rig.view.reset();
    rig.playhead_timer().tick();
    rig.controller.set_playing(false, false);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(rig.state().playing);
}

TEST(Tempo, RoundsClampsAndIgnoresWhatIsNotANumber) {
    struct Case {
        float requested;
        std::uint32_t stored;
        bool written;
    };
    const Case cases[] = {
        {119.5f, 120, true}, {10.0f, 20, true}, {1000.0f, 300, true}, {100.0f, 100, false},
        {std::nanf(""), 100, false}, {std::numeric_limits<float>::infinity(), 100, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.controller.set_bpm(100.0f);
        const int writes = rig.view->bpm_writes;
        rig.controller.set_bpm(c.requested);
        EXPECT_EQ(rig.state().bpm, c.stored) << c.requested;
        EXPECT_EQ(rig.view->bpm_writes - writes, c.written ? 1 : 0) << c.requested;
    }
}

TEST(Tempo, KeepsTheTickAndMovesTheSecondsAndTheClock) {
    Rig rig;
    rig.controller.seek_to(4.0f);  // 2 s at 120
    rig.controller.set_playing(true, false);
    rig.controller.set_bpm(60.0f);
    EXPECT_FLOAT_EQ(rig.view->seconds, 4.0f);
    EXPECT_DOUBLE_EQ(play_clock_seconds(rig.controller.clock(), rig.now), 4.0);
    EXPECT_EQ(rig.state().start_tick, 3840u);
}

TEST(Seek, StoresTicksFromBeatsRaisedToZero) {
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

TEST(TransportSwitches, StoreTheirFlags) {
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
