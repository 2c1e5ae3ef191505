// The background sample loader: files decoded on threads of their own and handed over from the poll
// timer, slow loads moved behind quicker ones, and every way a load can fail ending it, logged, with
// the timer stopped once nothing is outstanding.
#include "beatsequencer/beat_loader.hpp"

#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

struct LoaderRig {
    test::TempTree tree;
    test::ManualClock clock;
    DecodeStore store;  // outlives the loader, which joins its threads
    std::shared_ptr<SampleLoaderState> loader = std::make_shared<SampleLoaderState>();
    std::ostringstream log;
    std::vector<std::pair<std::string, std::size_t>> done;  // path, frames (0 without a buffer)
    // Bodies held back by `hold`, run by hand.
    std::vector<std::function<void()>> held;

    LoaderRig()
    {
        loader->store = &store;
        loader->make_timer = clock.factory();
        loader->log = &log;
    }
    std::string wav(const std::string& name, int frames, int rate = 44100)
    {
        return test::write_audio(tree.path(name), std::vector<float>(static_cast<std::size_t>(frames), 0.25f), 1, rate);
    }
    bool load(const std::string& path, std::uint32_t rate = 48000)
    {
        return load_sample_async(loader, path, rate, [this](const std::string& p, const LoadedSample& loaded) {
            done.emplace_back(p, loaded.sample ? loaded.sample->frames() : 0);
        });
    }
    void hold_threads()
    {
        loader->start_thread = [this](std::function<void()> body) {
            held.push_back(std::move(body));
            return true;
        };
    }
    bool settle()
    {
        return clock.tick_until([&] { return loader->queue.empty(); });
    }
};

TEST(BeatLoader, HandsTheDecodedBufferOverAtTheEnginesRate)
{
    LoaderRig rig;
    const std::string path = rig.wav("kick.wav", 4410, 44100);
    ASSERT_TRUE(rig.load(path));
    EXPECT_TRUE(rig.clock.state->active);
    EXPECT_EQ(rig.clock.state->interval, kSampleLoadPollInterval);
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.done.size(), 1u);
    EXPECT_EQ(rig.done[0].first, path);
    EXPECT_EQ(rig.done[0].second, 4800u);  // 0.1 s at 48 kHz
    EXPECT_FALSE(rig.clock.state->active);
    EXPECT_EQ(rig.loader->pending, 0u);
    EXPECT_TRUE(rig.log.str().empty());
    // Without an engine the file is only proven to decode.
    ASSERT_TRUE(rig.load(path, 0));
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.done.size(), 2u);
    EXPECT_EQ(rig.done[1].second, 0u);
}

TEST(BeatLoader, EveryFailureEndsTheLoadLoggedAndStopsTheTimer)
{
    struct Case {
        const char* what;
        std::function<void(LoaderRig&)> arrange;
        bool started;
        std::function<std::string(const std::string& path)> line;
    };
    // A decode's failure is told in the decoder's words, after the file's name.
    const auto not_decoded = [](const std::string& path) {
        DecodeStore store;
        return "[sampler] x não decodificou: " + decode_file_shared(store, path, 0).error().message + "\n";
    };
    const Case cases[] = {
        {"not audio", [](LoaderRig& rig) { std::ofstream(rig.tree.path("x.wav")) << "not audio"; }, true, not_decoded},
        {"no such file", [](LoaderRig&) {}, true, not_decoded},
        {"no thread", [](LoaderRig& rig) { rig.loader->start_thread = [](std::function<void()>) { return false; }; },
         false, [](const std::string& path) { return "[sampler] carregamento não iniciou: " + path + "\n"; }},
        // The thread is gone without a word: its body (with the channel's sending end) is dropped unrun.
        {"thread gone", [](LoaderRig& rig) { rig.loader->start_thread = [](std::function<void()>) { return true; }; },
         true, [](const std::string& path) { return "[sampler] carregamento terminou sem resposta: " + path + "\n"; }},
    };
    for (const Case& c : cases) {
        LoaderRig rig;
        c.arrange(rig);
        const std::string path = rig.tree.path("x.wav");
        EXPECT_EQ(rig.load(path), c.started) << c.what;
        EXPECT_EQ(rig.loader->pending, c.started ? 1u : 0u) << c.what;
        if (c.started) {
            EXPECT_TRUE(rig.settle()) << c.what;
        }
        EXPECT_TRUE(rig.done.empty()) << c.what;
        EXPECT_TRUE(rig.loader->queue.empty()) << c.what;
        EXPECT_EQ(rig.loader->pending, 0u) << c.what;
        EXPECT_FALSE(rig.clock.state->active) << c.what;
        EXPECT_EQ(rig.log.str(), c.line(path)) << c.what;
    }
}

// A load its requester stops wanting is given up at the next poll: its decode stops at once (nothing decoded,
// nothing kept), nothing is logged, its completion never runs, and the timer stops once nothing is left.
TEST(BeatLoader, ALoadNoLongerWantedIsGivenUpSilently)
{
    LoaderRig rig;
    rig.hold_threads();
    const std::string path = rig.wav("gone.wav", 44100);
    bool wanted = true;
    ASSERT_TRUE(load_sample_async(
        rig.loader, path, 48000, [&](const std::string& p, const LoadedSample&) { rig.done.emplace_back(p, 1); },
        [&] { return wanted; }));
    rig.clock.state->tick();
    ASSERT_EQ(rig.loader->queue.size(), 1u);
    EXPECT_FALSE(rig.loader->queue.front().stop->load());
    wanted = false;
    rig.clock.state->tick();
    EXPECT_TRUE(rig.loader->queue.front().stop->load());
    EXPECT_FALSE(
        load_sample_message(rig.store, path, 48000, rig.loader->queue.front().stop));  // the decode itself stops
    rig.held[0]();
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.done.empty());
    EXPECT_TRUE(rig.log.str().empty());
    EXPECT_FALSE(rig.clock.state->active);
    EXPECT_EQ(rig.loader->pending, 0u);
}

TEST(BeatLoader, ASlowLoadMovesBehindLaterOnes)
{
    LoaderRig rig;
    rig.hold_threads();
    const std::string slow = rig.wav("slow.wav", 441);
    const std::string quick = rig.wav("quick.wav", 441);
    ASSERT_TRUE(rig.load(slow));
    ASSERT_TRUE(rig.load(quick));
    ASSERT_EQ(rig.held.size(), 2u);
    EXPECT_EQ(rig.clock.state->starts, 1);  // one timer for both
    // The quick one is answered while the slow one, at the head of the queue, is not: it is handed over
    // first, and the slow one stays outstanding with the timer running for it.
    rig.held[1]();
    ASSERT_TRUE(rig.clock.tick_until([&] { return !rig.done.empty(); }));
    ASSERT_EQ(rig.done.size(), 1u);
    EXPECT_EQ(rig.done[0].first, quick);
    EXPECT_TRUE(rig.clock.state->active);
    EXPECT_EQ(rig.loader->pending, 1u);
    rig.held[0]();
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.done.size(), 2u);
    EXPECT_EQ(rig.done[1].first, slow);
    EXPECT_FALSE(rig.clock.state->active);
    // The next load starts a fresh timer.
    ASSERT_TRUE(rig.load(quick));
    EXPECT_TRUE(rig.clock.state->active);
    EXPECT_EQ(rig.clock.state->starts, 2);
}

TEST(BeatLoader, ALoadStartedFromACompletionIsPolledToo)
{
    LoaderRig rig;
    const std::string first = rig.wav("a.wav", 441);
    const std::string second = rig.wav("b.wav", 441);
    ASSERT_TRUE(load_sample_async(rig.loader, first, 48000, [&](const std::string& p, const LoadedSample&) {
        rig.done.emplace_back(p, 0);
        rig.load(second);
    }));
    ASSERT_TRUE(rig.clock.tick_until([&] { return rig.done.size() == 2; }));
    EXPECT_EQ(rig.done[1].first, second);
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(rig.clock.state->active);
}

}  // namespace
}  // namespace zorvi
