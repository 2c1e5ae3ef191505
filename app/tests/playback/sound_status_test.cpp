// The status bar's word on the sound comes from the engine: the device's rate and format while it plays, and
// that the sound is off, and why in a word, when there is no device or the output is lost, until it is back.

#include "playback/sound_status.hpp"
#include "support/keeper_rig.hpp"
#include "support/manual_timers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace zorvi {
namespace {

// Ticks the watch's timer, as the event loop would, until `done` holds (the keeper's thread decides).
bool tick_until(test::TimerBank& timers, const std::function<bool()>& done)
{
    // The deadline only ends a wait that failed; a healthy run leaves as soon as `done` holds.
    const auto until = std::chrono::steady_clock::now() + test::kGenerousWait;
    // The comma operator ticks first and asks afterwards, so the watch gets at least one look at
    // the engine. Timer 0 must exist before this is called.
    while (timers.tick(0), !done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

using daw::EngineError;
using daw::OutputConfig;
using daw::SampleFormat;

TEST(SoundStatus, ADeviceShowsItsRateAndFormatAndNoDeviceSaysWhy)
{
    struct Case {
        const char* name;
        daw::testing::FakeSetup setup;
        SoundStatus expected;
    };
    // Each case starts from the fake's default setup and changes one thing. The parameter is
    // `auto` because every lambda passed in has a type of its own.
    const auto with = [](auto edit) {
        daw::testing::FakeSetup setup;
        edit(setup);
        return setup;
    };
    // The first case leaves the setup untouched, so it also pins the fake's default of 48 kHz
    // floats. Signed and unsigned 16-bit samples must read the same.
    const std::vector<Case> cases{
        {"48 kHz floats", {}, {true, "48 kHz", "32-bit float"}},
        {"44.1 kHz 16-bit",
         with([](auto& s) {
             s.config = OutputConfig{44100, 2, SampleFormat::I16};
         }),
         {true, "44.1 kHz", "16-bit"}},
        {"96 kHz unsigned 16-bit",
         with([](auto& s) {
             s.config = OutputConfig{96000, 2, SampleFormat::U16};
         }),
         {true, "96 kHz", "16-bit"}},
        {"no device", with([](auto& s) { s.has_device = false; }), {false, "Sem som: sem dispositivo", ""}},
        {"no usable format",
         with([](auto& s) { s.config = daw::DeviceError{"no config"}; }),
         {false, "Sem som: formato não suportado", ""}},
        {"stream refused",
         with([](auto& s) { s.build_error = "Invalid device"; }),
         {false, "Sem som: dispositivo recusou", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is declared before the engine's variant, so in each round the engine is
        // destroyed before the host it was started on.
        daw::testing::FakeHost host(c.setup);
        auto started = daw::engine_start(daw::make_shared_transport(), host);
        // Both pointers look into `started`; `get_if` gives null for the alternative that is not
        // held.
        const daw::Engine* engine = std::get_if<daw::Engine>(&started);
        const EngineError* error = std::get_if<EngineError>(&started);
        ASSERT_EQ(engine != nullptr, c.expected.on);
        test::TimerBank timers;
        std::vector<SoundStatus> shown;
        SoundStatusWatch watch(
            engine, error ? *error : EngineError{}, [&](const SoundStatus& s) { shown.push_back(s); },
            timers.factory());
        // No tick has run yet, so this one entry comes from the watch's constructor.
        ASSERT_EQ(shown.size(), 1u) << "shown at once";
        EXPECT_EQ(shown[0], c.expected);
        EXPECT_EQ(timers.size(), engine ? 1u : 0u) << "nothing to look at without an engine";
    }
}

TEST(SoundStatus, ALostOutputIsShownOffAndThenBack)
{
    daw::testing::KeeperRig rig(true, {std::chrono::milliseconds(1000), std::chrono::milliseconds(10)});
    ASSERT_TRUE(rig.engine);
    test::TimerBank timers;
    std::vector<SoundStatus> shown;
    // The error is left empty because there is an engine to ask.
    SoundStatusWatch watch(
        &*rig.engine, {}, [&](const SoundStatus& s) { shown.push_back(s); }, timers.factory());
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers.at(0).interval, std::chrono::milliseconds(250));
    timers.tick(0);
    EXPECT_EQ(shown.size(), 1u) << "nothing changed, nothing shown again";

    ::testing::internal::CaptureStderr();
    // The streams go down before the error is raised, so that no replacement stream can start
    // before a tick has seen the loss.
    rig.host.streams->set([](daw::testing::FakeStreams& s) { s.down = "Connection refused"; });
    rig.host.stream->callbacks.error("the output stream stopped");
    ASSERT_TRUE(tick_until(timers, [&] { return !shown.back().on; }));
    EXPECT_EQ(shown.back(), (SoundStatus{false, "Sem som: saída perdida", ""}));

    rig.host.streams->set([](daw::testing::FakeStreams& s) { s.down.reset(); });
    const auto back = rig.host.streams->wait_playing(1);
    ASSERT_TRUE(back);
    // The keeper says the sound is back once the new stream has called back for a quarter second.
    const auto at = std::chrono::steady_clock::now();
    // The loop does not sleep; only the time stamps advance. Pulls 0 to 30 are 10 ms apart and
    // span 300 ms, which is past the quarter second the keeper wants.
    for (int n = 0; n <= 30; ++n)
        daw::testing::pull_f32(*back, daw::testing::kFrames * 2,
                               daw::OutputTiming{4800, at + n * std::chrono::milliseconds(10)});
    ASSERT_TRUE(tick_until(timers, [&] { return shown.back().on; }));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown.back(), (SoundStatus{true, "48 kHz", "32-bit float"}));
    // The third entry is the one from construction. The many ticks inside `tick_until` must add
    // none of their own.
    EXPECT_EQ(shown.size(), 3u) << "one show when lost, one when back";
}

}  // namespace
}  // namespace zorvi
