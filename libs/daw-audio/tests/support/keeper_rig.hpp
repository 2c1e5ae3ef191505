#pragma once
// An engine on the fake device layer, with the transport it plays and a device clock for the buffers the test
// pulls, for the tests of the output keeper (raises, step-downs, a stream that dies and comes back).

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace daw::testing {

using KeeperClock = std::chrono::steady_clock;

inline constexpr double kTicksPerFrame = 0.04;  // 48000 Hz, 120 bpm, 960 ticks a beat
inline constexpr std::size_t kFrames = 480;     // 10 ms buffers

inline Transport state_of(SharedTransport& t)
{
    std::lock_guard lock(t.mutex);
    return t.state;
}

// The device's clock for the buffers a test pulls: each a step after the one before, from `start`. By default a
// minute ago, so that to the keeper, which looks at the real clock, what the buffers measured lies in the past
// (long silent, long calm).
struct DeviceClock {
    KeeperClock::time_point at = KeeperClock::now() - std::chrono::minutes(1);
    KeeperClock::time_point next(KeeperClock::duration step = std::chrono::milliseconds(10)) { return at += step; }
};

// `count` buffers of 10 ms, the device holding `held` frames ahead of each, the last one reporting a gap when
// asked.
inline void play(FakeStreamState& stream, DeviceClock& clock, int count, bool underflow_at_end = false,
                 std::uint32_t held = 24000)
{
    for (int n = 0; n < count; ++n)
        pull_f32(stream, kFrames * 2, OutputTiming{held, clock.next(), underflow_at_end && n + 1 == count});
}

// One buffer after a gap of `gap`, which it reports.
inline std::vector<float> after_gap(FakeStreamState& stream, DeviceClock& clock, KeeperClock::duration gap)
{
    return pull_f32(stream, kFrames * 2, OutputTiming{24000, clock.next(gap), true});
}

// How often `part` stands in `text` (lines of a log).
inline std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Waits (generously) until the keeper has handled `underruns` reports.
inline bool wait_handled(const Engine& engine, std::uint32_t underruns)
{
    const auto until = KeeperClock::now() + std::chrono::seconds(120);
    while (engine_output_state(engine).underruns_handled < underruns) {
        if (KeeperClock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct KeeperRig {
    FakeHost host;
    std::shared_ptr<SharedTransport> transport = make_shared_transport();
    std::optional<Engine> engine;

    explicit KeeperRig(bool playing = true, KeeperTimes times = {}, FakeSetup setup = {}) : host(std::move(setup))
    {
        transport->state.playing = playing;
        auto started = engine_start(transport, host, times);
        if (auto* e = std::get_if<Engine>(&started)) engine.emplace(std::move(*e));
    }
    OutputState output() const { return engine_output_state(*engine); }
    template <typename F>
    void edit(F&& f)
    {
        std::lock_guard lock(transport->mutex);
        f(transport->state);
    }
};

}  // namespace daw::testing
