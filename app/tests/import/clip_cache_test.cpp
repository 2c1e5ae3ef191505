#include "support/audio_fixtures.hpp"
#include "import/clip_cache.hpp"
#include "support/generous_wait.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace zorvi {
namespace {

using test::TempTree;

// Waits (up to 20 s) for every prefetch thread to finish.
bool prefetches_settle() {
    const auto deadline = std::chrono::steady_clock::now() + test::kGenerousWait;
    while (clip_cache_prefetches_in_flight() != 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Threads of this process, the finished prefetch threads that have not yet exited included.
std::size_t thread_count() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(ClipCache, PrefetchedFileArrivesThroughTheInbox) {
    TempTree folder;
    const std::string path = test::write_audio(folder.path("Loop.wav"), test::tone_with_silence(0, 1.0, 0, 2, 44100), 2, 44100);
    ClipCache cache;
    clip_cache_prefetch(cache, path);
    ASSERT_TRUE(prefetches_settle());
    EXPECT_TRUE(cache.entries.empty());  // still in the inbox: only a look into the cache takes it in
    ASSERT_TRUE(clip_cache_lookup(cache, path));
    const auto entry = clip_cache_get(cache, path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "Loop");
    EXPECT_EQ(entry->tiles->sample_count, 44100u);
    EXPECT_NEAR(entry->duration, 1.0f, 1e-6);
    EXPECT_EQ(entry->audio->channels, 2);
    // Copies share the decoded audio and the tiles.
    EXPECT_EQ(clip_cache_get(cache, path)->audio.get(), entry->audio.get());
    EXPECT_EQ(clip_cache_get(cache, path)->tiles.get(), entry->tiles.get());
}

TEST(ClipCache, KeysAreTheExactPath) {
    TempTree folder;
    const std::string lower = test::write_audio(folder.path("hat.wav"), std::vector<float>(441, 0.5f), 1, 44100);
    const std::string upper = test::write_audio(folder.path("HAT.wav"), std::vector<float>(882, 0.5f), 1, 44100);
    ClipCache cache;
    clip_cache_prefetch(cache, lower);
    clip_cache_prefetch(cache, upper);
    ASSERT_TRUE(prefetches_settle());
    ASSERT_TRUE(clip_cache_lookup(cache, lower));
    ASSERT_TRUE(clip_cache_lookup(cache, upper));
    EXPECT_EQ(clip_cache_get(cache, lower)->tiles->sample_count, 441u);  // two files, two entries
    EXPECT_EQ(clip_cache_get(cache, upper)->tiles->sample_count, 882u);
    // The same file through another spelling of its path is another key.
    const std::string dotted = folder.path("./hat.wav");
    EXPECT_FALSE(clip_cache_lookup(cache, dotted));
}

TEST(ClipCache, ManyHoversDecodeOnceAndFailuresLeaveNothing) {
    TempTree folder;
    const std::string path = test::write_audio(folder.path("long.wav"), test::tone_with_silence(0, 20.0, 0, 2, 44100), 2, 44100);
    const std::string broken = folder.path("broken.wav");
    std::ofstream(broken) << "not audio";
    ClipCache cache;
    const std::size_t threads_before = thread_count();
    for (int i = 0; i < 50; ++i) clip_cache_prefetch(cache, path);
    // One decode for all of them: one thread more than before at the most (none once it has finished),
    // and one more that a thread sanitizer starts beside the first thread a test makes; a decode per
    // hover would make fifty.
    EXPECT_LE(thread_count(), threads_before + 2);
    EXPECT_LE(clip_cache_prefetches_in_flight(), 1u);
    clip_cache_prefetch(cache, broken);
    ASSERT_TRUE(prefetches_settle());
    EXPECT_TRUE(clip_cache_lookup(cache, path));
    EXPECT_FALSE(clip_cache_lookup(cache, broken));
    // Once cached, a hover starts nothing.
    clip_cache_prefetch(cache, path);
    EXPECT_EQ(clip_cache_prefetches_in_flight(), 0u);
}

}  // namespace
}  // namespace zorvi
