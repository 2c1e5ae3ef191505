// The output latency raised where the machine needs it: an underrun the stream in force reports after it has
// settled opens a stream at twice the latency, on the engine's own thread, once per stall, and the song goes on
// there from the tick that was heard (a Play pressed during the stall from its start); the latency stops at the
// cap, and its steps down retrace the raises.

#include "support/keeper_rig.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace daw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::after_gap;
using testing::DeviceClock;
using testing::FakeStreams;
using testing::FakeStreamState;
using testing::KeeperRig;
using testing::kFrames;
using testing::kTicksPerFrame;
using testing::play;
using testing::state_of;
using testing::wait_handled;

constexpr std::uint32_t kHeld = 24000;  // the device holds half a second ahead of each buffer

std::size_t lines_in(const std::string& log)
{
    std::size_t n = 0;
    for (char c : log) n += c == '\n' ? 1 : 0;
    return n;
}

TEST(LatencyRaise, AnUnderrunReopensAtTwiceTheLatencyAndTheSongGoesOnFromWhatWasHeard)
{
    KeeperRig rig;
    ASSERT_TRUE(rig.engine);
    EXPECT_EQ(rig.host.stream->latency, 0.035);  // the device's own default
    DeviceClock clock;
    play(*rig.host.stream, clock, 50);
    const Transport before = state_of(*rig.transport);
    const double rendered = static_cast<double>(before.start_tick);

    ::testing::internal::CaptureStderr();
    // Reported now: what the old stream played until it stopped is measured from here.
    const auto reported = Clock::now();
    testing::pull_f32(*rig.host.stream, kFrames * 2, OutputTiming{kHeld, reported, true});
    const auto next = rig.host.streams->wait_playing(1);
    const auto replaced = Clock::now();
    ASSERT_TRUE(next);
    ASSERT_TRUE(wait_handled(*rig.engine, 1));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("latência de saída elevada de 35 ms para 70 ms"), std::string::npos) << log;
    EXPECT_EQ(lines_in(log), 1u) << log;
    EXPECT_EQ(next->latency, 0.07);
    EXPECT_TRUE(rig.host.stream->aborted);
    EXPECT_EQ(rig.output().latency, 0.07);
    EXPECT_EQ(rig.output().raises, 1u);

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
    play(*next, clock, 60);
    const Transport later = state_of(*rig.transport);
    EXPECT_NEAR(static_cast<double>(later.start_tick), resumed + 61 * kFrames * kTicksPerFrame, 1.0);
}

TEST(LatencyRaise, OneRaisePerStallAndTheCapHolds)
{
    KeeperRig rig;
    ASSERT_TRUE(rig.engine);
    DeviceClock clock;
    const auto counted = [&] { return rig.output().underruns_counted; };
    // A stream that has just started may find the device empty before it has filled it: not counted, through
    // its first quarter second.
    play(*rig.host.stream, clock, 1, true);
    play(*rig.host.stream, clock, 20, true);
    EXPECT_EQ(counted(), 0u);

    std::shared_ptr<FakeStreamState> stream = rig.host.stream;
    const double expected[] = {0.07, 0.14, kOutputLatencyCap};
    for (std::size_t raise = 0; raise < std::size(expected); ++raise) {
        // A settled stream's gap is a stall: counted once, and the latency raised once.
        play(*stream, clock, 30);
        after_gap(*stream, clock, 100ms);
        EXPECT_EQ(counted(), raise + 1);
        stream = rig.host.streams->wait_playing(raise + 1);
        ASSERT_TRUE(stream) << raise;
        EXPECT_EQ(stream->latency, expected[raise]);
        ASSERT_TRUE(wait_handled(*rig.engine, static_cast<std::uint32_t>(raise + 1)));

        // The stall goes on into the stream that replaced it. Its first buffers come at once (the device asks
        // for its whole latency), then the gap that began in its first quarter second is reported after it,
        // and another after the next buffer: none of it is counted.
        for (int primed = 0; primed < 3; ++primed)
            testing::pull_f32(*stream, 4800 * 2, OutputTiming{kHeld, clock.next(0ms), primed > 0});
        after_gap(*stream, clock, 150ms);
        after_gap(*stream, clock, 200ms);
        EXPECT_EQ(counted(), raise + 1) << "the stall that raised to " << expected[raise];
    }
    // At the cap a stall opens nothing more, and the latency is not lowered while stalls come.
    play(*stream, clock, 30);
    after_gap(*stream, clock, 100ms);
    ASSERT_TRUE(wait_handled(*rig.engine, 4));
    EXPECT_EQ(rig.host.streams->count(), 4u);
    EXPECT_EQ(rig.output().latency, kOutputLatencyCap);
    EXPECT_EQ(rig.output().raises, 3u);
    EXPECT_FALSE(stream->aborted);
}

TEST(LatencyRaise, WhatTheOldStreamReportsWhileARaiseRunsBelongsToItsStall)
{
    KeeperRig rig;
    ASSERT_TRUE(rig.engine);
    DeviceClock clock;
    play(*rig.host.stream, clock, 30);
    // While the raised stream is being opened, the old one, still in force, reports the same stall once more.
    bool reported = false;  // once: the keeper's thread alone reads and writes it
    rig.host.streams->set([&](FakeStreams& s) {
        s.on_build = [&] {
            if (!std::exchange(reported, true)) after_gap(*rig.host.stream, clock, 50ms);
        };
    });
    after_gap(*rig.host.stream, clock, 100ms);
    ASSERT_TRUE(wait_handled(*rig.engine, 2));
    // The keeper took the count again after the raise: both reports are handled by the one raise, and no
    // second one follows for a stall already dealt with.
    const OutputState after = rig.output();
    EXPECT_EQ(after.underruns_counted, 2u);
    EXPECT_EQ(after.underruns_handled, 2u);
    ASSERT_EQ(after.raises, 1u);
    ASSERT_EQ(rig.host.streams->count(), 2u);
    EXPECT_EQ(after.latency, 0.07);
    EXPECT_TRUE(rig.host.streams->wait_playing(1));
}

TEST(LatencyRaise, APlayPressedDuringAStallKeepsItsStart)
{
    KeeperRig rig(false);
    ASSERT_TRUE(rig.engine);
    DeviceClock clock;
    play(*rig.host.stream, clock, 30);  // at rest, settled
    // Play is pressed while the device stands still: the first buffer after the gap renders the song's start,
    // the first beat's click...
    rig.edit([](Transport& t) {
        t.playing = true;
        t.metronome_on = true;
        ++t.position_serial;
    });
    rig.host.streams->set([&](FakeStreams& s) {
        // ... and while the raised stream is opened the old one goes on, its device saying it plays it.
        s.on_build = [&] { play(*rig.host.stream, clock, 10, false, 480); };
    });
    after_gap(*rig.host.stream, clock, 200ms);
    const auto next = rig.host.streams->wait_playing(1);
    ASSERT_TRUE(next);
    const std::vector<float> out = testing::pull_f32(*next, kFrames * 2, OutputTiming{1000, clock.next()});
    // The new stream plays the song from its start, click and all.
    EXPECT_EQ(state_of(*rig.transport).start_tick, static_cast<std::uint64_t>(kFrames * kTicksPerFrame));
    float loudest = 0.0f;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.1f);
}

TEST(LatencyRaise, TheStepsDownRetraceTheRaises)
{
    const struct {
        double current;
        double floor;
        double lowered;
    } cases[] = {
        {kOutputLatencyCap, 0.035, 0.14},
        {0.14, 0.035, 0.07},
        {0.07, 0.035, 0.035},
        {0.035, 0.035, 0.035},
        {0.02, 0.035, 0.035},
        {kOutputLatencyCap, 0.05, 0.1},
        {kOutputLatencyCap, kOutputLatencyCap, kOutputLatencyCap},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lowered_output_latency(c.current, c.floor), c.lowered) << c.current << " over " << c.floor;
}

TEST(LatencyRaise, OnlyTheStreamInForceRenders)
{
    KeeperRig rig;
    ASSERT_TRUE(rig.engine);
    DeviceClock clock;
    // A copy of the first stream's callback, to call it as a stream would that had not stopped yet.
    DataCallback late;
    {
        std::lock_guard lock(rig.host.stream->mutex);
        late = rig.host.stream->callbacks.data;
    }
    play(*rig.host.stream, clock, 30);
    after_gap(*rig.host.stream, clock, 100ms);
    ASSERT_TRUE(rig.host.streams->wait_playing(1));
    const Transport before = state_of(*rig.transport);
    std::vector<float> out(kFrames * 2, -9.0f);
    std::get<0>(late)(out, OutputTiming{kHeld, clock.next(100ms), true});
    for (float sample : out) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(state_of(*rig.transport).start_tick, before.start_tick);
    ASSERT_TRUE(wait_handled(*rig.engine, 1));
    EXPECT_EQ(rig.output().underruns_counted, 1u);  // its underrun is not the new stream's
    EXPECT_EQ(rig.host.streams->count(), 2u);
}

}  // namespace
}  // namespace daw
