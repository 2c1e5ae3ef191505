#include "import/clip_cache.hpp"
#include "support/audio_fixtures.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zorvi {
namespace {

using test::prefetches_settle;
using test::TempTree;

// Threads of this process, the finished prefetch threads that have not yet exited included.
std::size_t thread_count()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(ClipCache, PrefetchedFileArrivesThroughTheInbox)
{
    TempTree folder;
    const std::string path =
        test::write_audio(folder.path("Loop.wav"), test::tone_with_silence(0, 1.0, 0, 2, 44100), 2, 44100);
    test::CacheWithStore cache;
    cache.engine_rate = 48000;
    clip_cache_prefetch(cache, path);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    EXPECT_TRUE(cache.entries.empty());  // still in the inbox: only a look into the cache takes it in
    ASSERT_TRUE(clip_cache_lookup(cache, path));
    const auto entry = clip_cache_get(cache, path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->file->tiles->sample_count, 44100u);
    EXPECT_NEAR(entry->file->duration, 1.0f, 1e-6);
    EXPECT_FALSE(entry->placed);
    // The audio as the engine plays it, converted on the prefetch thread: a second of 44.1 kHz at 48 kHz.
    ASSERT_TRUE(entry->file->sample());
    EXPECT_EQ(entry->file->sample()->sample_rate, 48000u);
    EXPECT_EQ(entry->file->sample()->frames(), 48000u);
    // Copies share the audio and the tiles.
    EXPECT_EQ(clip_cache_get(cache, path)->file->sample().get(), entry->file->sample().get());
    EXPECT_EQ(clip_cache_get(cache, path)->file->tiles.get(), entry->file->tiles.get());
}

// Files hovered and never placed ("spares"): the newest few are kept while the drag lasts, and none once it
// ends, whether they had arrived, were waiting in the inbox or were still decoding. A placed file stays
// until nothing uses it.
TEST(ClipCache, SparesLastOnlyWhileTheirDragAndPlacedFilesWhileInUse)
{
    TempTree folder;
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "hover" + std::to_string(i) + ".wav";
        paths.push_back(test::write_audio(folder.path(name), std::vector<float>(4410, 0.5f), 1, 44100));
    }
    test::CacheWithStore cache;
    cache.engine_rate = 48000;
    auto placed = std::make_shared<DecodedFile>();
    placed->tiles = std::make_shared<const WaveformTiles>();
    clip_cache_keep_placed(cache, folder.path("placed.wav"), placed);
    for (const std::string& path : paths) {
        clip_cache_prefetch(cache, path);
        ASSERT_TRUE(prefetches_settle(*cache.store));
        clip_cache_drain_inbox(cache);
    }
    EXPECT_EQ(cache.entries.size(), 1 + kSparePrefetches);  // the placed file and the newest spares
    EXPECT_FALSE(cache.entries.contains(paths[0]));
    EXPECT_TRUE(cache.entries.contains(paths[4]));
    EXPECT_GE(clip_cache_bytes(cache), kSparePrefetches * 4800 * 2 * sizeof(float));

    // One more arrives in the inbox and one is still decoding when the drag ends: none of them stays.
    const std::string waiting = test::write_audio(folder.path("waiting.wav"), std::vector<float>(441, 0.5f), 1, 44100);
    const std::string decoding =
        test::write_audio(folder.path("decoding.wav"), test::tone_with_silence(0, 20.0, 0, 2, 44100), 2, 44100);
    clip_cache_prefetch(cache, waiting);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    clip_cache_prefetch(cache, decoding);
    clip_cache_release_spares(cache);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    EXPECT_FALSE(clip_cache_lookup(cache, waiting));
    EXPECT_FALSE(clip_cache_lookup(cache, decoding));
    EXPECT_EQ(cache.entries.size(), 1u);
    EXPECT_EQ(clip_cache_bytes(cache), 0u);  // the placed entry's tiles are empty, and it has no audio

    // Hovered again, the file is wanted again, even while its first decode still runs.
    clip_cache_prefetch(cache, decoding);
    clip_cache_release_spares(cache);
    clip_cache_prefetch(cache, decoding);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    EXPECT_TRUE(clip_cache_lookup(cache, decoding));

    EXPECT_EQ(clip_cache_release_unused(cache, [&](const std::string& p) { return p == folder.path("placed.wav"); }),
              0u);
    EXPECT_EQ(clip_cache_release_unused(cache, [](const std::string&) { return false; }), 1u);
    EXPECT_EQ(cache.entries.size(), 1u);  // the spare waits for its drag to end
    clip_cache_release_spares(cache);
    EXPECT_TRUE(cache.entries.empty());
}

TEST(ClipCache, KeysAreTheExactPath)
{
    TempTree folder;
    const std::string lower = test::write_audio(folder.path("hat.wav"), std::vector<float>(441, 0.5f), 1, 44100);
    const std::string upper = test::write_audio(folder.path("HAT.wav"), std::vector<float>(882, 0.5f), 1, 44100);
    test::CacheWithStore cache;
    clip_cache_prefetch(cache, lower);
    clip_cache_prefetch(cache, upper);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    ASSERT_TRUE(clip_cache_lookup(cache, lower));
    ASSERT_TRUE(clip_cache_lookup(cache, upper));
    EXPECT_EQ(clip_cache_get(cache, lower)->file->tiles->sample_count, 441u);  // two files, two entries
    EXPECT_EQ(clip_cache_get(cache, upper)->file->tiles->sample_count, 882u);
    // The same file through another spelling of its path is another key.
    const std::string dotted = folder.path("./hat.wav");
    EXPECT_FALSE(clip_cache_lookup(cache, dotted));
}

TEST(ClipCache, ManyHoversDecodeOnceAndFailuresLeaveNothing)
{
    TempTree folder;
    const std::string path =
        test::write_audio(folder.path("long.wav"), test::tone_with_silence(0, 20.0, 0, 2, 44100), 2, 44100);
    const std::string broken = folder.path("broken.wav");
    std::ofstream(broken) << "not audio";
    test::CacheWithStore cache;
    const std::size_t threads_before = thread_count();
    for (int i = 0; i < 50; ++i) clip_cache_prefetch(cache, path);
    // One decode for all of them: one thread more than before at the most (none once it has finished),
    // and one more that a thread sanitizer starts beside the first thread a test makes; a decode per
    // hover would make fifty.
    EXPECT_LE(thread_count(), threads_before + 2);
    EXPECT_LE(clip_cache_prefetches_in_flight(*cache.store), 1u);
    clip_cache_prefetch(cache, broken);
    ASSERT_TRUE(prefetches_settle(*cache.store));
    EXPECT_TRUE(clip_cache_lookup(cache, path));
    EXPECT_FALSE(clip_cache_lookup(cache, broken));
    // Once cached, a hover starts nothing.
    clip_cache_prefetch(cache, path);
    EXPECT_EQ(clip_cache_prefetches_in_flight(*cache.store), 0u);
}

}  // namespace
}  // namespace zorvi
