// The sound comes back: when the stream dies (the device layer says it stopped, its callbacks stop coming, a raise
// and its fallback both fail) the engine's own thread gives it up and opens the device again every second, one
// line when the sound is lost and one when it is back, and the song goes on from what was heard. The main thread
// goes on meanwhile, even while the device does not answer.

#include "support/driven_clock.hpp"
#include "support/keeper_rig.hpp"
#include "support/rig.hpp"

#include <daw/core/project.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace daw {
namespace {

using namespace std::chrono_literals;
using testing::count_of;
using Clock = std::chrono::steady_clock;
using testing::DeviceClock;
using testing::DrivenRig;
using testing::FakeSetup;
using testing::FakeStreams;
using testing::KeeperRig;
using testing::kFrames;
using testing::kTicksPerFrame;
using testing::state_of;

constexpr std::uint32_t kHeld = 4800;  // the device holds 100 ms ahead of each buffer

// Waits (generously) until the keeper says the sound is lost, or not.
bool found(const KeeperRig& rig, bool lost = true)
{
    const auto until = Clock::now() + 120s;
    while (rig.output().lost != lost) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(LostOutput, ASoundServerThatDiesComesBackAndTheSongGoesOnFromWhatWasHeard)
{
    enum class Death { Reported, Silent };
    for (Death death : {Death::Reported, Death::Silent}) {
        SCOPED_TRACE(death == Death::Reported ? "the device layer reports it" : "its callbacks stop coming");
        FakeSetup setup;
        setup.paced = death == Death::Silent;
        KeeperRig rig(true, {}, setup);
        ASSERT_TRUE(rig.engine);
        // The device's buffers come by the real clock: on a paced device, a stream whose callbacks stopped for a
        // second has died.
        for (int n = 0; n < 50; ++n)
            testing::pull_f32(*rig.host.stream, kFrames * 2, OutputTiming{kHeld, Clock::now()});
        const double rendered = static_cast<double>(state_of(*rig.transport).start_tick);

        ::testing::internal::CaptureStderr();
        // The server goes away, and the first attempt to reach it again hangs, as a connection may.
        rig.host.streams->set([](FakeStreams& s) {
            s.down = "Connection refused";
            s.held = true;
        });
        if (death == Death::Reported) rig.host.stream->callbacks.error("the output stream stopped");
        ASSERT_TRUE(found(rig));
        ASSERT_TRUE(rig.host.streams->wait_for([](FakeStreams& s) { return s.attempts >= 2; }));  // the first, stuck

        // Meanwhile the main thread goes on as ever: it publishes, triggers and asks for the state at once.
        auto main_thread = std::async(std::launch::async, [&] {
            Project song = project_new();
            publish_arrangement(*rig.engine, song);
            trigger_queue_push(*rig.engine->trigger_queue, Trigger{testing::constant(100, 0.5f, 0.5f), 1.0f, 0.0f});
            return engine_output_state(*rig.engine).lost;
        });
        ASSERT_EQ(main_thread.wait_for(120s), std::future_status::ready);
        EXPECT_TRUE(main_thread.get());

        // Down, not hanging: the device is tried again every second, without a word.
        rig.host.streams->set([](FakeStreams& s) { s.held = false; });
        ASSERT_TRUE(rig.host.streams->wait_for([](FakeStreams& s) { return s.attempts >= 4; }));
        EXPECT_TRUE(rig.output().lost);

        // The server is back: the next attempt opens the device again, at the latency in force.
        rig.host.streams->set([](FakeStreams& s) { s.down.reset(); });
        const auto back = rig.host.streams->wait_playing(1);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->latency, 0.035);
        EXPECT_TRUE(rig.host.stream->destroyed);  // the dead stream was given up

        // The song goes on from what was heard when the stream last called back: its last buffer's first frame
        // less what the device held ahead of it.
        const double heard = rendered - (kFrames + kHeld) * kTicksPerFrame;
        const auto at = Clock::now();
        testing::pull_f32(*back, kFrames * 2, OutputTiming{kHeld, at});
        const Transport after = state_of(*rig.transport);
        EXPECT_NEAR(static_cast<double>(after.start_tick) - kFrames * kTicksPerFrame, heard, 1.0);
        EXPECT_TRUE(after.playing);
        // Back, and said so, once the new stream has played for a quarter second.
        EXPECT_TRUE(rig.output().lost);
        for (int n = 1; n <= 30; ++n) testing::pull_f32(*back, kFrames * 2, OutputTiming{kHeld, at + n * 10ms});
        ASSERT_TRUE(found(rig, false));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(count_of(log, "\n"), 2u) << log;
        EXPECT_EQ(count_of(log, "[audio] sem som: "), 1u) << log;
        EXPECT_EQ(count_of(log, "[audio] som de volta"), 1u) << log;
        EXPECT_NE(log.find(death == Death::Reported ? "the output stream stopped" : "não pede som"), std::string::npos)
            << log;
    }
}

TEST(LostOutput, ARaiseWhoseStreamAndFallbackBothFailToStartIsMendedTheSameWay)
{
    KeeperRig rig;
    ASSERT_TRUE(rig.engine);
    DeviceClock clock;
    testing::play(*rig.host.stream, clock, 30);
    ::testing::internal::CaptureStderr();
    rig.host.streams->set([](FakeStreams& s) { s.refuse_play = "device busy"; });
    testing::after_gap(*rig.host.stream, clock, 100ms);
    // The raised stream and the fallback at the old latency were built and neither started: nothing plays.
    ASSERT_TRUE(found(rig));
    EXPECT_TRUE(rig.host.stream->aborted);
    rig.host.streams->set([](FakeStreams& s) { s.refuse_play.reset(); });
    std::shared_ptr<testing::FakeStreamState> back;
    ASSERT_TRUE(rig.host.streams->wait_for([&](FakeStreams& s) {
        if (s.built.size() < 4) return false;
        std::lock_guard lock(s.built.back()->mutex);
        if (s.built.back()->playing) back = s.built.back();
        return back != nullptr;
    }));
    EXPECT_EQ(back->latency, 0.035);  // the latency in force: the raise never took
    for (int n = 0; n <= 30; ++n) testing::play(*back, clock, 1);
    ASSERT_TRUE(found(rig, false));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "\n"), 2u) << log;
    EXPECT_NE(log.find("[audio] sem som: device busy"), std::string::npos) << log;
    EXPECT_EQ(rig.output().raises, 0u);
    EXPECT_EQ(rig.output().latency, 0.035);
}

TEST(LostOutput, TheDeviceIsTriedOnceASecondAndWhatWasAskedMeanwhileIsNotHeard)
{
    DrivenRig d;
    ASSERT_TRUE(d.rig.engine);
    ASSERT_TRUE(d.pass(1));
    ::testing::internal::CaptureStderr();
    d.rig.host.streams->set([](FakeStreams& s) { s.down = "Connection refused"; });
    d.rig.host.stream->callbacks.error("the output stream stopped");
    ASSERT_TRUE(d.clock->settle());
    ASSERT_TRUE(d.rig.output().lost);
    const auto attempts = [&] {
        std::lock_guard lock(d.rig.host.streams->mutex);
        return d.rig.host.streams->attempts;
    };
    // Ten seconds of the keeper's clock while the server is down: ten attempts, not a core spinning.
    const std::size_t before = attempts();
    for (int look = 0; look < 40; ++look) ASSERT_TRUE(d.clock->advance(testing::kLook)) << "look " << look;
    EXPECT_GE(attempts() - before, 10u);
    EXPECT_LE(attempts() - before, 11u);

    // A preview asked for while nothing plays...
    ASSERT_TRUE(
        trigger_queue_push(*d.rig.engine->trigger_queue, Trigger{testing::constant(4800, 0.5f, 0.5f), 1.0f, 0.0f}));
    // ... is not heard when the sound comes back.
    d.rig.host.streams->set([](FakeStreams& s) { s.down.reset(); });
    ASSERT_TRUE(d.clock->advance(1s));
    ASSERT_EQ(d.rig.host.streams->count(), 2u);
    const auto back = d.in_force();
    ASSERT_TRUE(back);
    for (int n = 0; n < 5; ++n) {
        const std::vector<float> out = testing::pull_f32(*back, kFrames * 2, OutputTiming{4800, d.clock->now()});
        for (float sample : out) ASSERT_EQ(sample, 0.0f) << "buffer " << n;
    }
    // One asked for once it is back is.
    ASSERT_TRUE(
        trigger_queue_push(*d.rig.engine->trigger_queue, Trigger{testing::constant(4800, 0.5f, 0.5f), 1.0f, 0.0f}));
    const std::vector<float> out = testing::pull_f32(*back, kFrames * 2, OutputTiming{4800, d.clock->now()});
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.1f);
    ::testing::internal::GetCapturedStderr();
}

TEST(LostOutput, EveryStreamOpenedAgainFeedsWhatTheOneBeforeItFed)
{
    DrivenRig d;
    ASSERT_TRUE(d.rig.engine);
    const auto feeds = [](std::shared_ptr<testing::FakeStreamState> stream, std::optional<Wiring> wiring) {
        std::lock_guard lock(stream->mutex);
        stream->wiring = std::move(wiring);
    };
    const auto rewired = [](std::shared_ptr<testing::FakeStreamState> stream) {
        std::lock_guard lock(stream->mutex);
        return stream->rewired;
    };
    const Wiring user = {{"mixer:in_1", "recorder:in_1"}, {"mixer:in_2"}};
    feeds(d.in_force(), user);
    ASSERT_TRUE(d.pass(1));
    ::testing::internal::CaptureStderr();
    // A raise...
    ASSERT_TRUE(d.buffer(true));
    const auto raised = d.in_force();
    ASSERT_EQ(raised->latency, 0.07);
    EXPECT_EQ(rewired(raised), user);
    // ... a step down, the user having changed what the raised stream feeds meanwhile...
    const Wiring changed = {{"mixer:in_2"}, {"mixer:in_1"}};
    feeds(raised, changed);
    ASSERT_TRUE(d.pass(31));
    const auto lowered = d.in_force();
    ASSERT_EQ(lowered->latency, 0.035);
    EXPECT_EQ(rewired(lowered), changed);
    // ... and a server that went away: what the stream fed can no longer be read when it dies, so the one opened
    // again feeds what it fed when last looked at.
    const Wiring last = {{"system:playback_2"}, {"system:playback_1"}};
    feeds(lowered, last);
    ASSERT_TRUE(d.pass(3));
    feeds(lowered, std::nullopt);
    d.rig.host.streams->set([](FakeStreams& s) { s.down = "Connection refused"; });
    lowered->callbacks.error("the output stream stopped");
    ASSERT_TRUE(d.clock->settle());
    ASSERT_TRUE(d.rig.output().lost);
    d.rig.host.streams->set([](FakeStreams& s) { s.down.reset(); });
    ASSERT_TRUE(d.clock->advance(1s));
    const auto back = d.in_force();
    ASSERT_TRUE(back);
    EXPECT_EQ(rewired(back), last);
    ::testing::internal::GetCapturedStderr();
}

// A stream that takes over but cannot feed all of what the one before it fed (the server refused a connection)
// says which, once, and plays on.
TEST(LostOutput, AStreamThatCannotFeedWhatTheOneBeforeItFedSaysWhich)
{
    DrivenRig d;
    ASSERT_TRUE(d.rig.engine);
    {
        const auto first = d.in_force();
        std::lock_guard lock(first->mutex);
        first->wiring = Wiring{{"mixer:in_1"}, {"mixer:in_2"}};
    }
    ASSERT_TRUE(d.pass(1));
    d.rig.host.streams->set([](FakeStreams& s) { s.refuse_wiring = {"zorvi:out_2 → mixer:in_2"}; });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(d.buffer(true));  // a raise
    ASSERT_EQ(d.in_force()->latency, 0.07);
    ASSERT_TRUE(d.clock->settle());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("[audio] a saída não se ligou como antes: zorvi:out_2 → mixer:in_2\n"), std::string::npos)
        << said;
    EXPECT_FALSE(d.rig.output().lost);
}

}  // namespace
}  // namespace daw
