// The output latency raised where the machine needs it: an underrun the stream in force reports after it has
// settled opens a stream at twice the latency, on the engine's own thread, and the song goes on there from the
// tick that was heard; the latency stops at the cap.

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace daw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::FakeHost;
using testing::FakeStreamState;

constexpr double kTicksPerFrame = 0.04;  // 48000 Hz, 120 bpm, 960 ticks a beat
constexpr std::size_t kFrames = 480;     // 10 ms buffers
constexpr std::uint32_t kHeld = 24000;   // the device holds half a second ahead of each

Transport state_of(SharedTransport& t)
{
    std::lock_guard lock(t.mutex);
    return t.state;
}

// `count` buffers of 10 ms, the last one reporting an underrun when asked.
void play(FakeStreamState& stream, int count, bool underflow_at_end = false)
{
    for (int n = 0; n < count; ++n)
        testing::pull_f32(stream, kFrames * 2, OutputTiming{kHeld, Clock::now(), underflow_at_end && n + 1 == count});
}

// Waits (generously) until the keeper has dealt with `underruns` reports.
bool wait_seen(const Engine& engine, std::uint32_t underruns)
{
    const auto until = Clock::now() + 30s;
    while (engine_output_state(engine).underruns_seen < underruns) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct Rig {
    FakeHost host;
    std::shared_ptr<SharedTransport> transport = make_shared_transport();
    std::optional<Engine> engine;

    Rig()
    {
        transport->state.playing = true;
        auto started = engine_start(transport, host);
        if (auto* e = std::get_if<Engine>(&started)) engine.emplace(std::move(*e));
    }
};

TEST(LatencyRaise, AnUnderrunReopensAtTwiceTheLatencyAndTheSongGoesOnFromWhatWasHeard)
{
    Rig rig;
    ASSERT_TRUE(rig.engine);
    EXPECT_EQ(rig.host.stream->latency, 0.035);  // the device's own default
    play(*rig.host.stream, 50);
    const Transport before = state_of(*rig.transport);
    const double rendered = static_cast<double>(before.start_tick);

    ::testing::internal::CaptureStderr();
    const auto reported = Clock::now();
    play(*rig.host.stream, 1, true);
    const auto next = rig.host.streams->wait_playing(1);
    const auto replaced = Clock::now();
    ASSERT_TRUE(next);
    ASSERT_TRUE(wait_seen(*rig.engine, 1));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("latência de saída elevada de 35 ms para 70 ms"), std::string::npos) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;  // one line
    EXPECT_EQ(next->latency, 0.07);
    EXPECT_TRUE(rig.host.stream->aborted);
    EXPECT_EQ(engine_output_state(*rig.engine).latency, 0.07);
    EXPECT_EQ(engine_output_state(*rig.engine).raises, 1u);

    // Heard when the underrun was reported: the tick at the start of that buffer less what the device held
    // ahead of it; the old stream stopped a little later.
    const double heard = rendered - kHeld * kTicksPerFrame;
    testing::pull_f32(*next, kFrames * 2, OutputTiming{1000, Clock::now()});
    const Transport after = state_of(*rig.transport);
    const double resumed = static_cast<double>(after.start_tick) - kFrames * kTicksPerFrame;
    const double stopped_within = std::chrono::duration<double>(replaced - reported).count() * 48000 * kTicksPerFrame;
    EXPECT_GE(resumed, heard - 1.0);
    EXPECT_LE(resumed, std::min(heard + stopped_within, rendered + kFrames * kTicksPerFrame) + 1.0);
    // The playhead keeps what it shows: until the new stream's own sound arrives the tick heard stands there,
    // from sound of the same start (the serial is not touched).
    EXPECT_NEAR(after.heard_tick, resumed, 1.0);
    EXPECT_EQ(after.heard_serial, before.position_serial);
    EXPECT_TRUE(after.playing);

    // And it runs on from there with the new stream's sound.
    play(*next, 60);
    const Transport later = state_of(*rig.transport);
    EXPECT_NEAR(static_cast<double>(later.start_tick), resumed + 61 * kFrames * kTicksPerFrame, 1.0);
}

TEST(LatencyRaise, OnlyASettledStreamsUnderrunsCountAndTheCapHolds)
{
    Rig rig;
    ASSERT_TRUE(rig.engine);
    // A stream that has just started may find the device empty once: not counted.
    play(*rig.host.stream, 1, true);
    std::shared_ptr<FakeStreamState> stream = rig.host.stream;
    const double expected[] = {0.07, 0.14, kOutputLatencyCap};
    for (std::size_t raise = 0; raise < std::size(expected); ++raise) {
        play(*stream, 30, true);
        stream = rig.host.streams->wait_playing(raise + 1);
        ASSERT_TRUE(stream) << raise;
        EXPECT_EQ(stream->latency, expected[raise]);
        ASSERT_TRUE(wait_seen(*rig.engine, static_cast<std::uint32_t>(raise + 1)));
    }
    // At the cap an underrun opens nothing more, and the latency is never lowered.
    play(*stream, 30, true);
    ASSERT_TRUE(wait_seen(*rig.engine, 4));
    EXPECT_EQ(rig.host.streams->count(), 4u);
    EXPECT_EQ(engine_output_state(*rig.engine).latency, kOutputLatencyCap);
    EXPECT_EQ(engine_output_state(*rig.engine).raises, 3u);
    EXPECT_FALSE(stream->aborted);
}

TEST(LatencyRaise, OnlyTheStreamInForceRenders)
{
    Rig rig;
    ASSERT_TRUE(rig.engine);
    // A copy of the first stream's callback, to call it as a stream would that had not stopped yet.
    DataCallback late;
    {
        std::lock_guard lock(rig.host.stream->mutex);
        late = rig.host.stream->callbacks.data;
    }
    play(*rig.host.stream, 30, true);
    ASSERT_TRUE(rig.host.streams->wait_playing(1));
    const Transport before = state_of(*rig.transport);
    std::vector<float> out(kFrames * 2, -9.0f);
    std::get<0>(late)(out, OutputTiming{kHeld, Clock::now(), true});
    for (float sample : out) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(state_of(*rig.transport).start_tick, before.start_tick);
    ASSERT_TRUE(wait_seen(*rig.engine, 1));
    EXPECT_EQ(rig.host.streams->count(), 2u);  // its underrun is not the new stream's
}

}  // namespace
}  // namespace daw
