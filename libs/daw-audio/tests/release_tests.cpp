// Letting go of samples nothing uses any more while the render may still be reading them: the last reference is
// always dropped on the main thread, and only once the render has let go.

#include "support/alloc_hook.hpp"
#include "support/fake_host.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

namespace daw {
namespace {

using testing::FakeHost;
using testing::ScratchFolder;
using testing::write_float_wav;

TEST(ReleasedSamples, TheRenderNeverFreesOneAndTheMainThreadFreesEachOnceNothingReadsIt)
{
    ScratchFolder dir;
    const std::string hit = dir / "hit.wav";  // a one-shot that ends while the render plays it
    const std::string bed = dir / "bed.wav";  // a clip the render's snapshot reads
    write_float_wav(hit, 1, 48000, std::vector<float>(2000, 0.5f));
    write_float_wav(bed, 1, 48000, std::vector<float>(48000, 0.25f));
    FakeHost host;
    auto transport = make_shared_transport();
    auto started = engine_start(transport, host);
    Engine& engine = std::get<Engine>(started);
    ASSERT_TRUE(preload_sample(engine, bed));
    Project song = project_new();
    Clip clip;
    clip.id = 1;
    clip.track_id = 0;
    clip.source_path = bed;
    clip.length = 2.0f;
    song.clips.push_back(clip);
    publish_arrangement(engine, song);
    {
        std::lock_guard lock(transport->mutex);
        transport->state.playing = true;
    }
    ASSERT_TRUE(preload_sample(engine, hit));
    ASSERT_TRUE(trigger_sample(engine, hit, 1.0f, 0.0f));
    testing::pull_f32(*host.stream, 2 * 480);  // the render takes the snapshot and starts the voice
    std::weak_ptr<const SampleBuffer> hit_buffer;
    std::weak_ptr<const SampleBuffer> bed_buffer;
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        hit_buffer = sample_cache_find(engine.sample_cache->cache, hit);
        bed_buffer = sample_cache_find(engine.sample_cache->cache, bed);
    }
    const std::size_t bytes = sample_cache_bytes(engine);
    EXPECT_EQ(bytes, 2 * (2000 + 48000) * sizeof(float));

    song.clips.clear();
    release_unused_samples(engine, [](const std::string&) { return false; });
    EXPECT_FALSE(cached_sample_state(engine, hit));
    EXPECT_FALSE(cached_sample_state(engine, bed));
    publish_arrangement(engine, song);
    EXPECT_EQ(collect_released_samples(engine), 2u);  // the voice still sounds, the render's snapshot reads the clip
    EXPECT_EQ(sample_cache_bytes(engine), bytes);

    auto& counts = testing::alloc_counts();
    counts.allocations = 0;
    counts.releases = 0;
    std::vector<float> out(1024);
    {
        testing::CountAllocations counting;
        // The voice ends and the render takes the new snapshot, parking the old one.
        for (int i = 0; i < 8; ++i) std::get<0>(host.stream->callbacks.data)(out, OutputTiming{});
    }
    EXPECT_EQ(counts.releases.load(), 0);
    EXPECT_EQ(counts.allocations.load(), 0);
    EXPECT_FALSE(hit_buffer.expired());

    EXPECT_EQ(collect_released_samples(engine), 0u);
    EXPECT_TRUE(hit_buffer.expired());
    EXPECT_TRUE(bed_buffer.expired());
    EXPECT_EQ(sample_cache_bytes(engine), 0u);
}

// A one-shot of a long sample (a preview of a file dropped on a row) would hold the buffer for as long as the file
// plays: once nothing uses the sample, its voice fades out within one buffer and the buffer is freed.
TEST(ReleasedSamples, AVoiceOfASampleNothingUsesEndsAndLetsItGo)
{
    ScratchFolder dir;
    const std::string long_one = dir / "long.wav";
    write_float_wav(long_one, 1, 48000, std::vector<float>(10 * 48000, 0.5f));
    FakeHost host;
    auto started = engine_start(make_shared_transport(), host);
    Engine& engine = std::get<Engine>(started);
    ASSERT_TRUE(preload_sample(engine, long_one));
    ASSERT_TRUE(trigger_sample(engine, long_one, 1.0f, 0.0f));
    std::vector<float> out(2 * 480);
    testing::pull_f32(*host.stream, out.size());  // the voice sounds
    std::weak_ptr<const SampleBuffer> buffer;
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        buffer = sample_cache_find(engine.sample_cache->cache, long_one);
    }
    release_unused_samples(engine, [](const std::string&) { return false; });
    auto& counts = testing::alloc_counts();
    counts.releases = 0;
    {
        testing::CountAllocations counting;
        for (int i = 0; i < 2; ++i) std::get<0>(host.stream->callbacks.data)(out, OutputTiming{});
    }
    EXPECT_EQ(counts.releases.load(), 0);  // the render let go without freeing
    EXPECT_EQ(out[2 * 479], 0.0f);         // faded out, silent
    EXPECT_EQ(collect_released_samples(engine), 0u);
    EXPECT_TRUE(buffer.expired());
}

TEST(ReleasedSamples, WhatIsInUseStays)
{
    ScratchFolder dir;
    const std::string kept = dir / "kept.wav";
    const std::string gone = dir / "gone.wav";
    write_float_wav(kept, 1, 48000, std::vector<float>(100, 0.5f));
    write_float_wav(gone, 1, 48000, std::vector<float>(100, 0.5f));
    SampleCache cache;
    ASSERT_TRUE(sample_cache_get_or_load(cache, kept));
    ASSERT_TRUE(sample_cache_get_or_load(cache, gone));
    ASSERT_FALSE(sample_cache_get_or_load(cache, dir / "missing.wav"));  // a remembered failure goes too
    EXPECT_EQ(sample_cache_release(cache, [&](const std::string& path) { return path == kept; }), 2u);
    EXPECT_EQ(cache.entries.size(), 1u);
    EXPECT_TRUE(sample_cache_find(cache, kept));
    EXPECT_EQ(sample_cache_collect(cache), 0u);  // nobody else held the released one
    EXPECT_TRUE(cache.released.empty());
    EXPECT_EQ(sample_cache_bytes(cache), 2 * 100 * sizeof(float));
}

}  // namespace
}  // namespace daw
