// What the speaker plays: the tick written back runs ahead of it by the frames the device holds and the buffer
// just rendered; the render reports the tick that is heard, through seeks, loop wraps and the 16-bit devices'
// pieces.

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace daw {
namespace {

using namespace std::chrono_literals;
using testing::FakeHost;
using testing::FakeSetup;

constexpr double kSamplesPerTick = 25.0;  // 48000 Hz, 120 bpm, 960 ticks a beat
constexpr std::uint32_t kHeld = 4800;     // the fake device holds 100 ms

Transport state_of(SharedTransport& t)
{
    std::lock_guard lock(t.mutex);
    return t.state;
}

// Pulls one device buffer of `frames` frames in the given format, the device holding kHeld frames ahead of it.
void pull(FakeHost& host, SampleFormat format, std::size_t frames, std::chrono::steady_clock::time_point at)
{
    const OutputTiming timing{kHeld, at};
    switch (format) {
    case SampleFormat::F32: testing::pull_f32(*host.stream, frames * 2, timing); break;
    default: {
        std::vector<std::int16_t> out(frames * 2);
        std::get<1>(host.stream->callbacks.data)(out, timing);
    }
    }
}

TEST(HeardPosition, TheWrittenTickLessWhatTheDeviceHolds)
{
    // Float buffers of 480 frames, and 16-bit ones of 10000 that the render takes in pieces of 4096 frames.
    for (const auto& [format, frames] :
         {std::pair{SampleFormat::F32, std::size_t{480}}, std::pair{SampleFormat::I16, std::size_t{10000}}}) {
        FakeSetup setup;
        setup.config = OutputConfig{48000, 2, format};
        setup.buffer_frames = kHeld;
        FakeHost host(setup);
        auto transport = make_shared_transport();
        transport->state.playing = true;
        auto started = engine_start(transport, host);
        ASSERT_TRUE(std::holds_alternative<Engine>(started));

        const std::chrono::steady_clock::time_point t0{};
        for (std::size_t n = 0; n < 40; ++n) {
            const auto at = t0 + n * 10ms;
            pull(host, format, frames, at);
            const Transport s = state_of(*transport);
            const double first = static_cast<double>(n * frames);  // this buffer's first frame
            const double heard = first > kHeld ? (first - kHeld) / kSamplesPerTick : 0.0;
            EXPECT_NEAR(s.heard_tick, heard, 1e-6) << "buffer " << n << " of " << frames;
            EXPECT_EQ(s.heard_at, at);
            EXPECT_EQ(s.start_tick,
                      static_cast<std::uint64_t>((first + static_cast<double>(frames)) / kSamplesPerTick));
        }
    }
}

TEST(HeardPosition, SoundFromBeforeASeekOrAWrapIsHeardUntilItHasPlayed)
{
    FakeSetup setup;
    setup.buffer_frames = kHeld;
    FakeHost host(setup);
    auto transport = make_shared_transport();
    transport->state.playing = true;
    auto started = engine_start(transport, host);
    ASSERT_TRUE(std::holds_alternative<Engine>(started));

    // Buffers of 1200 frames (48 ticks); the device holds four of them.
    std::vector<Transport> after;
    for (std::size_t n = 0; n < 30; ++n) {
        if (n == 10) {
            std::lock_guard lock(transport->mutex);
            transport->state.start_tick = 9600;  // a seek at frame 12000
            transport->state.position_serial = 1;
            transport->state.loop_on = true;  // buffer 20 (10080 … 10128) reaches the end and wraps by 500
            transport->state.loop_start_tick = 9600;
            transport->state.loop_end_tick = 10100;
        }
        testing::pull_f32(*host.stream, 2400, OutputTiming{kHeld, {}});
        after.push_back(state_of(*transport));
    }
    const struct {
        std::size_t buffer;
        double heard;
        std::uint64_t serial;
    } cases[] = {
        {9, 5 * 48.0, 0},                          // frame 6000 of the first run
        {13, 9 * 48.0, 0},                         // the seek's buffer (10) is still held: the old run goes on
        {14, 9600.0, 1},                           // its first frame plays
        {15, 9600.0 + 48.0, 1}, {24, 10080.0, 1},  // the buffer that reaches the loop's end plays on past it
        {25, 9628.0, 1},                           // then the one after the wrap
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(after[c.buffer].heard_tick, c.heard, 1e-6) << "buffer " << c.buffer;
        EXPECT_EQ(after[c.buffer].heard_serial, c.serial) << "buffer " << c.buffer;
    }
}

}  // namespace
}  // namespace daw
