// Loading samples: dispatch by extension, channel split, rate conversion, tail fade; and the cache around it.

#include "support/wav_file.hpp"
#include "support/whole_file_buffer.hpp"

#include <daw/audio/buffer.hpp>
#include <daw/audio/resample.hpp>
#include <daw/audio/sample_builder.hpp>
#include <daw/audio/sample_cache.hpp>
#include <daw/media/decode.hpp>

#include <sys/mman.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

namespace daw {
namespace {

using testing::numbered_frames;
using testing::ScratchFolder;
using testing::write_float_wav;

TEST(LoadSample, ChoosesTheReaderByExtensionInAnyCase)
{
    ScratchFolder dir;
    const struct {
        const char* name;
        bool loads;
    } cases[] = {
        {"kick.wav", true},   {"kick.WAV", true}, {"kick.Wav", true},
        {"loop.aiff", false}, {"noext", false},   {".wav", false},
    };
    for (const auto& c : cases) {
        write_float_wav(dir / c.name, 1, 48000, numbered_frames(100, 1));
        EXPECT_EQ(static_cast<bool>(load_sample_file(dir / c.name, 48000)), c.loads) << c.name;
    }
    EXPECT_FALSE(load_sample_file(dir / "missing.wav", 48000));
}

// Built chunk by chunk as the file decodes and converted run by run on the builder's threads, the buffer is the
// whole decoded file's, converted in one piece, value for value, for every channel count and rate; a load told to
// stop keeps nothing.
TEST(LoadSample, StreamedLoadIsTheWholeFilesBufferAndStopsOnRequest)
{
    ScratchFolder dir;
    const struct {
        int channels;
        std::uint32_t rate;
        std::size_t frames;
    } cases[] = {
        {1, 44100, 150000}, {2, 44100, 150000},  {2, 48000, 70000},
        {3, 96000, 90000},  {2, 44100, 1100000},  // long enough for many runs, converted on several threads
        {1, 22050, 700000}, {2, 96000, 1500000}, {2, 48000, 1100000},
    };
    for (const auto& c : cases) {
        std::string name = std::to_string(c.channels);  // appended piece by piece: GCC 12's -Wrestrict misreads "f" + …
        name += "ch-";
        name += std::to_string(c.rate);
        name += ".wav";
        const std::string path = dir / name;
        write_float_wav(path, c.channels, c.rate, numbered_frames(c.frames, c.channels));
        const auto decoded = decode_audio_file(path);
        ASSERT_TRUE(decoded.ok()) << path;
        const SampleHandle whole =
            reference::whole_file_buffer(decoded->samples, decoded->channels, decoded->sample_rate, 48000);
        const SampleHandle streamed = load_sample_file(path, 48000);
        ASSERT_TRUE(streamed) << path;
        EXPECT_EQ(streamed->left, whole->left) << path;
        EXPECT_EQ(streamed->right, whole->right) << path;
        EXPECT_EQ(streamed->sample_rate, 48000u);

        const std::atomic<bool> stop{true};
        EXPECT_FALSE(load_sample_file(path, 48000, &stop)) << path;
    }
}

// Fed by hand in chunks of odd sizes, with a count of frames that is missing, short or long (a header's claim),
// the builder gives the whole file's buffer; a begin after samples starts over.
TEST(SampleBufferBuilder, AnyChunksAndAnyHintGiveTheWholeFilesBuffer)
{
    const struct {
        int channels;
        std::uint32_t rate;
        std::size_t frames, hint, chunk;
    } cases[] = {
        {2, 44100, 400000, 0, 4099},       {2, 44100, 400000, 1000, 65536},  {1, 48000, 300000, 900000, 777},
        {2, 96000, 500000, 500000, 70001}, {3, 22050, 200000, 50000, 30000}, {2, 48000, 100000, 10, 333},
    };
    for (const auto& c : cases) {
        const auto samples = numbered_frames(c.frames, c.channels);
        const auto ch = static_cast<std::uint16_t>(c.channels);
        SampleBufferBuilder builder(44100);
        builder.begin(c.rate, ch, 5000);
        ASSERT_TRUE(builder.write(std::span<const float>(samples).first(3000 * ch)));  // dropped by the next begin
        builder.begin(c.rate, ch, c.hint);
        for (std::size_t at = 0; at < samples.size(); at += c.chunk * ch) {
            const std::size_t values = std::min(c.chunk * ch, samples.size() - at);
            ASSERT_TRUE(builder.write(std::span<const float>(samples).subspan(at, values)));
        }
        EXPECT_EQ(builder.frames(), c.frames);
        const SampleHandle built = builder.finish();
        const SampleHandle whole = reference::whole_file_buffer(samples, ch, c.rate, 44100);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->left, whole->left) << c.rate << " Hz, " << c.channels << " channels, hint " << c.hint;
        EXPECT_EQ(built->right, whole->right) << c.rate << " Hz, " << c.channels << " channels, hint " << c.hint;
        EXPECT_EQ(built->sample_rate, 44100u);
    }
    SampleBufferBuilder none(0);  // no engine rate: nothing is built
    none.begin(48000, 1, 10);
    EXPECT_TRUE(none.write(std::vector<float>(10, 0.5f)));
    EXPECT_EQ(none.frames(), 10u);
    EXPECT_FALSE(none.finish());
}

// An hour's channel is hundreds of megabytes: its room is a mapping of its own, on a huge-page boundary, that no
// page of is touched before the channel is written (not even by the heap's debugging fill, which wrote every page
// of a fresh block and so made a quit during a decode free them all), and that is given back when the channel goes.
TEST(SampleChannel, ALargeOneIsAMappingOfItsOwnUntouchedUntilWrittenAndGivenBackWhenItGoes)
{
    if (!large_channels_mapped()) GTEST_SKIP() << "channels come from the heap (AddressSanitizer)";
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    constexpr std::size_t kPage = 4096;
    mallopt(M_PERTURB, 0xa5);
    SampleChannel channel;
    channel.reserve(kBytes / sizeof(float));
    mallopt(M_PERTURB, 0);
    void* const room = channel.data();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(room) % (std::size_t{2} << 20), 0u);
    std::vector<unsigned char> resident(kBytes / kPage);
    ASSERT_EQ(mincore(room, kBytes, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; }), 0);
    channel.resize(1024, 1.0f);
    SampleChannel().swap(channel);
    EXPECT_EQ(mincore(room, kPage, resident.data()), -1);  // unmapped: ENOMEM
}

// The conversion's threads write a large channel run by run; the writer faults each run's pages in first, in one
// call. Exactly the range asked (widened to whole pages, or to the huge pages holding it) becomes resident, the
// values already written stay, and a range past the room or a small channel is left alone.
TEST(SampleChannel, FaultingInARangeMakesItResidentAndKeepsItsValues)
{
    if (!large_channels_mapped()) GTEST_SKIP() << "channels come from the heap (AddressSanitizer)";
    constexpr std::size_t kValues = (std::size_t{64} << 20) / sizeof(float);
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    const struct {
        std::size_t first, count;
    } cases[] = {{0, 1}, {1000, 131072}, {kValues / 2 + 3, 500000}, {kValues - 10, 1000}, {kValues + 5, 100}};
    for (const auto& c : cases) {
        SampleChannel channel;
        channel.reserve(kValues);
        channel.resize(16);
        for (std::size_t i = 0; i < 16; ++i) channel[i] = static_cast<float>(i) + 0.5f;
        fault_in_channel(channel, c.first, c.count);
        const auto room = reinterpret_cast<std::uintptr_t>(channel.data());
        std::vector<unsigned char> resident(kValues * sizeof(float) / kPage);
        ASSERT_EQ(mincore(channel.data(), kValues * sizeof(float), resident.data()), 0);
        const std::size_t begin = std::min(c.first, kValues) * sizeof(float);
        const std::size_t end = std::min(c.first + c.count, kValues) * sizeof(float);
        for (std::size_t page = 0; page < resident.size(); ++page) {
            const std::size_t at = page * kPage;
            const bool asked = at + kPage > begin && at < end;
            // Pages of a huge page that holds part of the range may come with it.
            const bool may = (at & ~(kHuge - 1)) < end && (at | (kHuge - 1)) >= begin;
            const bool first_page = at < kHuge;  // written above, with the huge page holding it
            if (asked) {
                EXPECT_TRUE(resident[page] & 1) << c.first << ": page " << page;
            } else if (!may && !first_page) {
                EXPECT_FALSE(resident[page] & 1) << c.first << ": page " << page;
            }
        }
        for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(channel[i], static_cast<float>(i) + 0.5f) << c.first;
        EXPECT_EQ(room % kPage, 0u);
    }
    SampleChannel small;
    small.reserve(1000);
    fault_in_channel(small, 0, 1000);  // heap room: nothing to do, nothing broken
    EXPECT_EQ(small.capacity(), 1000u);
}

TEST(LoadSample, FrameCountsAtTheEngineRate)
{
    ScratchFolder dir;
    const struct {
        std::uint32_t file_rate, engine_rate;
        std::size_t frames, expected;
    } cases[] = {{44100, 48000, 1000, 1089}, {48000, 48000, 1000, 1000}, {96000, 48000, 1000, 500}};
    for (const auto& c : cases) {
        const std::string path = dir / (std::to_string(c.file_rate) + "-hz.wav");
        write_float_wav(path, 1, c.file_rate, numbered_frames(c.frames, 1));
        const SampleHandle s = load_sample_file(path, c.engine_rate);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->left.size(), c.expected);
        EXPECT_EQ(s->right.size(), c.expected);
        EXPECT_EQ(s->sample_rate, c.engine_rate);
    }
}

TEST(LoadSample, SplitsChannelsAndResamplesEachAlike)
{
    ScratchFolder dir;
    write_float_wav(dir / "three.wav", 3, 48000, numbered_frames(200, 3));
    const SampleHandle s = load_sample_file(dir / "three.wav", 48000);
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->left[10], 11.0f / 1024.0f);
    EXPECT_FLOAT_EQ(s->right[10], 11.0f / 1024.0f + 1.0f);  // the third channel is dropped

    write_float_wav(dir / "mono.wav", 1, 44100, numbered_frames(300, 1));
    const SampleHandle m = load_sample_file(dir / "mono.wav", 48000);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->left, m->right);
    auto expected = resample_sinc(numbered_frames(300, 1), 44100, 48000);
    EXPECT_EQ(m->left[100], expected[100]);
}

TEST(LoadSample, FadesTheLastFramesOut)
{
    ScratchFolder dir;
    write_float_wav(dir / "ten.wav", 1, 48000, std::vector<float>(10, 0.5f));
    const SampleHandle ten = load_sample_file(dir / "ten.wav", 48000);
    ASSERT_TRUE(ten);
    for (std::size_t j = 0; j < 10; ++j) EXPECT_FLOAT_EQ(ten->left[j], 0.5f * (1.0f - (j + 1) / 10.0f)) << j;

    write_float_wav(dir / "one.wav", 1, 48000, {0.5f});
    const SampleHandle one = load_sample_file(dir / "one.wav", 48000);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->left, SampleChannel{0.0f});

    write_float_wav(dir / "long.wav", 2, 48000, std::vector<float>(2000, 0.5f));
    const SampleHandle long_one = load_sample_file(dir / "long.wav", 48000);
    ASSERT_TRUE(long_one);
    EXPECT_EQ(long_one->left[951], 0.5f);  // only the last 48 frames fade
    EXPECT_FLOAT_EQ(long_one->right[952], 0.5f * (47.0f / 48.0f));
    EXPECT_EQ(long_one->right[999], 0.0f);
}

TEST(SampleCache, RemembersFailuresAndWritesOneLine)
{
    ScratchFolder dir;
    SampleCache cache;
    const std::string missing = dir / "missing.wav";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sample_cache_get_or_load(cache, missing));
    EXPECT_FALSE(sample_cache_get_or_load(cache, missing));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "audio: falha ao carregar " + missing + "\n");

    write_float_wav(missing, 1, 48000, numbered_frames(10, 1));
    EXPECT_FALSE(sample_cache_get_or_load(cache, missing));  // a file fixed later is not picked up
}

TEST(SampleCache, KeysArePathsAsWritten)
{
    ScratchFolder dir;
    SampleCache cache;
    write_float_wav(dir / "kick.wav", 1, 48000, numbered_frames(10, 1));
    const SampleHandle a = sample_cache_get_or_load(cache, dir / "kick.wav");
    const SampleHandle b = sample_cache_get_or_load(cache, dir / "kick.wav");
    const SampleHandle c = sample_cache_get_or_load(cache, dir / "./kick.wav");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);  // one load, shared
    EXPECT_NE(a, c);  // two spellings, two loads
    EXPECT_EQ(cache.entries.size(), 2u);
}

TEST(SampleCache, ANewRateEmptiesIt)
{
    ScratchFolder dir;
    SampleCache cache;
    write_float_wav(dir / "kick.wav", 1, 48000, numbered_frames(1000, 1));
    EXPECT_EQ(sample_cache_get_or_load(cache, dir / "kick.wav")->frames(), 1000u);
    sample_cache_set_rate(cache, 48000);
    EXPECT_EQ(cache.entries.size(), 1u);
    sample_cache_set_rate(cache, 44100);
    EXPECT_TRUE(cache.entries.empty());
    EXPECT_EQ(sample_cache_get_or_load(cache, dir / "kick.wav")->frames(), 919u);
}

TEST(SampleCache, AdoptsOnlyNewPathsAtItsOwnRate)
{
    ScratchFolder dir;
    SampleCache cache;
    write_float_wav(dir / "kick.wav", 1, 48000, numbered_frames(1000, 1));
    const SampleHandle at_rate = load_sample_file(dir / "kick.wav", 48000);
    const SampleHandle other_rate = load_sample_file(dir / "kick.wav", 44100);
    ASSERT_TRUE(at_rate && other_rate);

    EXPECT_FALSE(sample_cache_adopt(cache, "a.wav", other_rate));  // would play at the wrong speed
    EXPECT_FALSE(sample_cache_adopt(cache, "a.wav", nullptr));
    EXPECT_TRUE(cache.entries.empty());
    EXPECT_TRUE(sample_cache_adopt(cache, "a.wav", at_rate));
    EXPECT_EQ(sample_cache_get_or_load(cache, "a.wav"), at_rate);  // no second decode: a.wav is no file

    EXPECT_FALSE(sample_cache_get_or_load(cache, "gone.wav"));
    EXPECT_FALSE(sample_cache_adopt(cache, "gone.wav", at_rate));  // a remembered failure stays one
    EXPECT_FALSE(sample_cache_get_or_load(cache, "gone.wav"));

    // Let go of while something still plays it, then taken again: an entry's, no longer a released one, so the
    // next look frees nothing and waits for nothing.
    sample_cache_release(cache, [](const std::string&) { return false; });
    ASSERT_EQ(cache.released.size(), 1u);
    EXPECT_TRUE(sample_cache_adopt(cache, "a.wav", at_rate));
    EXPECT_EQ(sample_cache_collect(cache), 0u);
    EXPECT_EQ(sample_cache_find(cache, "a.wav"), at_rate);
}

}  // namespace
}  // namespace daw
