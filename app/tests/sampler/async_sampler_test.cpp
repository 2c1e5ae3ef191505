// The sampler's loader: decoding on threads of its own, applied from the poll timer, latest load wins.
#include "sampler/async_sampler.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include "support/audio_fixtures.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace zorvi {
namespace {

using namespace std::chrono_literals;

struct Shown {
    std::string name, path, detail;
};

// The callbacks in `targets` capture `this`, so a rig has to stay where it was built and must not
// be copied or moved.
struct Rig {
    test::TempTree tree;
    test::TimerBank timers;
    std::shared_ptr<SamplerLoader> loader = std::make_shared<SamplerLoader>();
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<bool> dirty = std::make_shared<bool>(false);
    std::vector<Shown> shown;
    std::vector<std::string> preloaded;
    std::ostringstream log;
    SamplerTargets targets;

    Rig() {
        // This must be set before the first load, so that the poll timer comes from the bank and
        // moves only when a test ticks it.
        loader->make_timer = timers.factory();
        targets.project = project;
        targets.dirty = dirty;
        targets.preload = [this](const std::string& p) { preloaded.push_back(p); };
        targets.show = [this](const std::string& n, const std::string& p, const std::string& d) {
            shown.push_back({n, p, d});
        };
        targets.log = &log;
    }
    std::string wav(const std::string& name, double seconds) {
        const std::string path = (tree.root() / name).native();
        // One channel at 44100 Hz: 1.5 seconds make 66150 samples, all of the same value.
        return test::write_audio(path, std::vector<float>(static_cast<std::size_t>(44100 * seconds), 0.25f), 1, 44100);
    }
    // Ticks the poll timer until it stops (every load polled).
    void settle() {
        // Call this only after a load, since timer 0 has to exist by then. The sleep between ticks
        // leaves time for the decoding threads.
        const auto deadline = std::chrono::steady_clock::now() + test::kGenerousWait;
        while (timers.at(0).active && std::chrono::steady_clock::now() < deadline) {
            timers.tick(0);
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion returns only from this helper, so after a timeout the test still runs
        // its own checks.
        ASSERT_FALSE(timers.at(0).active);
    }
};

TEST(SamplerLoader, ShowsTheTextsAndGivesTheRowItsSample) {
    Rig rig;
    const std::string path = rig.wav("kick.wav", 1.5);
    load_sampler_sample_async(rig.loader, rig.targets, 3, path, "kick");
    rig.settle();
    ASSERT_EQ(rig.shown.size(), 1u);
    EXPECT_EQ(rig.shown[0].name, "kick");
    EXPECT_EQ(rig.shown[0].path, path);
    // The length follows from the file itself: 66150 samples at 44100 Hz are 1.50 seconds.
    EXPECT_EQ(rig.shown[0].detail, "WAV · 1.50s");
    EXPECT_EQ(rig.project->patterns[0].rows[3].sample_path, path);
    EXPECT_TRUE(*rig.dirty);
    EXPECT_EQ(rig.preloaded, std::vector<std::string>{path});
}

TEST(SamplerLoader, WithoutARowOnlyTheSamplerShowsIt) {
    Rig rig;
    const std::string path = rig.wav("pad.wav", 0.5);
    // Neither -1 nor 8 names a row of the pattern. The second round needs timer 0 to run again,
    // because `settle` watches that timer alone.
    for (const std::int32_t row : {-1, 8}) {
        load_sampler_sample_async(rig.loader, rig.targets, row, path, "pad");
        rig.settle();
    }
    EXPECT_EQ(rig.shown.size(), 2u);
    EXPECT_FALSE(*rig.dirty);
    EXPECT_TRUE(rig.preloaded.empty());
}

TEST(SamplerLoader, OnlyTheLatestOfSeveralLoadsIsApplied) {
    Rig rig;
    // The first file has 88200 samples and the second 4410, so the older load may well finish
    // last. The order of the requests must decide, not the order of finishing.
    const std::string first = rig.wav("first.wav", 2.0);
    const std::string second = rig.wav("second.wav", 0.1);
    load_sampler_sample_async(rig.loader, rig.targets, 0, first, "first");
    load_sampler_sample_async(rig.loader, rig.targets, 0, second, "second");
    rig.settle();
    ASSERT_EQ(rig.shown.size(), 1u);
    EXPECT_EQ(rig.shown[0].name, "second");
    EXPECT_EQ(rig.project->patterns[0].rows[0].sample_path, second);
}

TEST(SamplerLoader, AFileThatDoesNotDecodeIsReported) {
    Rig rig;
    const std::string path = (rig.tree.root() / "broken.wav").native();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the load opens it.
    std::ofstream(path) << "not audio";
    load_sampler_sample_async(rig.loader, rig.targets, 0, path, "broken");
    rig.settle();
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_EQ(rig.log.str(), "[sampler] broken não decodificou\n");
    // A failed load leaves the row without a sample, and the log names the sample by its display
    // name, not its path.
    EXPECT_FALSE(rig.project->patterns[0].rows[0].sample_path);
}

TEST(SamplerLoader, AGoneLoaderIgnoresLateResults) {
    Rig rig;
    load_sampler_sample_async(rig.loader, rig.targets, 0, rig.wav("late.wav", 0.1), "late");
    // The callback is copied so that it can still be called once the loader is gone, like a tick
    // that was already on its way.
    auto tick = rig.timers.at(0).tick;
    // Holding the inbox keeps its mutex and its results alive after the loader is released, so the
    // test can see the late result arrive.
    const std::shared_ptr<SamplerInbox> inbox = rig.loader->inbox;
    rig.loader.reset();
    // The result must be waiting when the tick comes, or the tick would have nothing to ignore.
    const auto arrived = [&] {
        // The decoding thread fills `done` while this thread looks at it, hence the lock.
        std::lock_guard lock(inbox->mutex);
        return !inbox->done.empty();
    };
    const auto deadline = std::chrono::steady_clock::now() + test::kGenerousWait;
    while (!arrived() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(arrived());
    tick();
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_FALSE(rig.project->patterns[0].rows[0].sample_path);
}

}  // namespace
}  // namespace zorvi
