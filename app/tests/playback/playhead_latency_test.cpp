// The playhead against an engine on a device that holds a known 100 ms: it shows the tick being heard, the
// tick written back less what the device holds and the buffer just rendered, and stands at the start until the
// start's sound reaches the speaker: the readout never shows a position before it.
#include "header/position_readout.hpp"
#include "playback/playback.hpp"
#include "playback_fakes.hpp"
#include "support/fake_host.hpp"
#include "support/manual_timers.hpp"

#include <daw/audio/engine.hpp>
#include <daw/core/edits.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <variant>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kHeld = 4800;  // 100 ms at 48 kHz
constexpr std::size_t kFrames = 480;   // 10 ms, 19.2 ticks at 120 bpm

// The engine on the fake device, and playback writing into a window record on hand-ticked timers.
struct Rig {
    daw::testing::FakeHost host{[] {
        daw::testing::FakeSetup setup;
        setup.buffer_frames = kHeld;
        return setup;
    }()};
    std::shared_ptr<daw::SharedTransport> transport = daw::make_shared_transport();
    std::variant<daw::Engine, daw::EngineError> started;
    std::shared_ptr<test::FakeTransportView> view = std::make_shared<test::FakeTransportView>();
    test::TimerBank timers;
    SteadyTime now{};
    std::unique_ptr<PlaybackController> controller;

    // `loop_end`: a loop from 0 to there, switched on.
    explicit Rig(std::uint64_t loop_end = 0)
    {
        if (loop_end > 0) {
            transport->state.loop_on = true;
            transport->state.loop_end_tick = loop_end;
        }
        started = daw::engine_start(transport, host);
        PlaybackParts parts;
        parts.project = std::make_shared<daw::Project>(daw::project_new());
        parts.transport = transport;
        parts.dirty = std::make_shared<DirtyFlag>(false);
        parts.view = view;
        parts.make_timer = timers.factory();
        parts.now = [this] { return now; };
        parts.log = [](std::string_view) {};
        parts.heard_reports = true;
        controller = std::make_unique<PlaybackController>(parts);
    }
};

TEST(PlayheadLatency, ShowsTheWrittenTickLessWhatTheDeviceHolds)
{
    Rig rig;
    ASSERT_TRUE(std::holds_alternative<daw::Engine>(rig.started));
    const auto buffer = [&] {
        daw::testing::pull_f32(*rig.host.stream, kFrames * 2, daw::OutputTiming{kHeld, rig.now});
        rig.now += 10ms;
    };
    for (int n = 0; n < 20; ++n) buffer();  // the stream has run stopped for a while
    rig.controller->set_playing(true, false);
    for (int n = 0; n < 40; ++n) {
        buffer();
        rig.timers.tick(0);
        std::uint64_t written = 0;
        {
            std::lock_guard lock(rig.transport->mutex);
            written = rig.transport->state.start_tick;
        }
        ASSERT_EQ(written, kFrames * (n + 1) / 25) << "buffer " << n;
        // Buffer n is heard 100 ms after it was asked for: until buffer 0 is, the playhead stands at the start;
        // then it shows the tick heard at the last report and the 10 ms since (give or take the tick rounded to).
        if (n < 10) {
            EXPECT_EQ(rig.view->tick, 0) << "buffer " << n;
            EXPECT_EQ(position_readout_text(transport_position(rig.view->tick, 960, 4)), "01:01:00");
        } else {
            EXPECT_NEAR(rig.view->tick, 19.2 * (n - 9), 1.0) << "buffer " << n;
        }
    }
}

// A loop of 950 ticks (just under half a second at 120 bpm) heard through the same device: the playhead shows
// the sound, so it never stands past the loop's end, and it wraps when the sound does. The render wraps at the
// end of the buffer that crosses the loop's end, and the clock runs on from each report between them (the
// playhead timer ticks every 2 ms between the 10 ms buffers).
TEST(PlayheadLatency, WrapsWithTheSoundAtTheLoopsEnd)
{
    Rig rig(950);
    ASSERT_TRUE(std::holds_alternative<daw::Engine>(rig.started));
    rig.controller->set_playing(true, false);

    for (int n = 0; n < 160; ++n) {  // three wraps
        daw::testing::pull_f32(*rig.host.stream, kFrames * 2, daw::OutputTiming{kHeld, rig.now});
        for (int step = 0; step < 5; ++step) {
            rig.timers.tick(0);
            ASSERT_LT(rig.view->tick, 950) << "buffer " << n << " +" << 2 * step << " ms";
            // The sound now: what was asked for 100 ms (10 buffers) ago, 1.92 ticks a millisecond, in the loop.
            const double since = (n - 10) * 10.0 + 2 * step;
            if (since < 0) continue;
            const double heard = std::fmod(since * 1.92, 950.0);
            const double off = std::abs(rig.view->tick - heard);
            EXPECT_LT(std::min(off, 950.0 - off), 2.0) << "buffer " << n << " +" << 2 * step << " ms";
            rig.now += 2ms;
        }
    }
}

}  // namespace
}  // namespace zorvi
