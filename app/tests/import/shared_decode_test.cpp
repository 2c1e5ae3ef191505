// One decode per file at a time: requests that meet share one decode and one buffer; a decode every request
// of which was given up stops and keeps nothing; a drop right after a hover waits for the hover's decode.
#include "import/shared_decode.hpp"
#include "import/decode_store.hpp"
#include "import/importer.hpp"

#include "support/audio_fixtures.hpp"
#include "support/generous_wait.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <daw/media/decode.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

namespace zorvi {
namespace {

// A file long enough that its decode is still running while the test joins it: five minutes of stereo.
std::string long_file(test::TempTree& folder, const std::string& name)
{
    return test::write_audio(folder.path(name), test::tone_with_silence(0.5, 300, 0.5, 2, 44100), 2, 44100);
}

TEST(SharedDecode, RequestsThatMeetShareOneDecodeAndOneBuffer)
{
    DecodeStore store;
    test::TempTree folder;
    const std::string path = long_file(folder, "long.wav");
    const std::uint64_t started = shared_decodes_started(store);
    auto first = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000); });
    ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1; }));
    DecodeClaim claim = claim_running_decode(store, path, 48000);
    ASSERT_TRUE(claim.running);  // the five minutes are still decoding
    auto beat =
        std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000, new_decode_stop()); });
    const SharedDecode joined = decode_file_shared(store, path, 48000, {}, std::move(claim));
    const SharedDecode a = first.get();
    const SharedDecode b = beat.get();
    ASSERT_TRUE(a.ok() && b.ok() && joined.ok());
    EXPECT_EQ(*a, *joined);  // one outcome, shared
    EXPECT_EQ((*a)->sample().get(), (*joined)->sample().get());
    EXPECT_EQ((*b)->sample().get(), (*a)->sample().get());  // joined, or answered by the finished decode
    EXPECT_EQ((*b)->tiles, (*a)->tiles);
    EXPECT_EQ(shared_decodes_started(store), started + 1);
    ASSERT_TRUE((*a)->sample());
    EXPECT_EQ((*a)->sample()->sample_rate, 48000u);
    ASSERT_TRUE((*a)->span);
    EXPECT_TRUE((*a)->span->frames.trimmed);
    EXPECT_EQ((*a)->tiles->sample_count, 44100u * 301);
    EXPECT_EQ(shared_decodes_in_flight(store), 0u);
}

// The tiles are folded while the file decodes, from the frame count its header gives (only an estimate for MP3
// and Ogg): they are those of the whole decoded mix, value for value, in every format.
TEST(SharedDecode, StreamedTilesAreThoseOfTheWholeDecodedMix)
{
    const struct {
        const char* name;
        test::AudioFormat format;
    } cases[] = {{"long.wav", test::AudioFormat::WavFloat},
                 {"long.flac", test::AudioFormat::Flac},
                 {"long.mp3", test::AudioFormat::Mp3},
                 {"long.ogg", test::AudioFormat::Ogg}};
    test::TempTree folder;
    // Long enough that the columns are wider than the folder's blocks, with a level that changes every block.
    constexpr int kRate = 44100;
    std::vector<float> stereo(static_cast<std::size_t>(kRate) * 26 * 2);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = 0.8f * std::sin(static_cast<float>(i) * 0.013f) * static_cast<float>(i % 1543) / 1543.0f;
    for (const auto& c : cases) {
        const std::string path = test::write_audio(folder.path(c.name), stereo, 2, kRate, c.format);
        const daw::MediaResult<daw::DecodedAudio> whole = daw::decode_audio_file(path);
        ASSERT_TRUE(whole.ok()) << c.name;
        DecodeStore store;
        const SharedDecode streamed = decode_file_shared(store, path, 0);
        ASSERT_TRUE(streamed.ok()) << c.name;
        const WaveformTiles& tiles = *(*streamed)->tiles;
        EXPECT_EQ(tiles.sample_count, whole->mono.size()) << c.name;
        EXPECT_TRUE(tiles.levels == peaks_for_clip(whole->mono)) << c.name;
    }
}

TEST(SharedDecode, ADecodeEveryRequestGaveUpStopsAndKeepsNothing)
{
    DecodeStore store;
    test::TempTree folder;
    const std::string path = long_file(folder, "given-up.wav");
    const DecodeStop stop = new_decode_stop();
    auto load = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000, stop); });
    ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1; }));
    stop->store(true);
    const SharedDecode outcome = load.get();
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, daw::MediaErrorKind::Stopped);
    EXPECT_EQ(shared_decodes_in_flight(store), 0u);
    // A later request decodes the file anew.
    EXPECT_TRUE(decode_file_shared(store, path, 0).ok());
}

// A beat load that joined someone else's decode and is then given up returns at once, Stopped, while the
// decode goes on for the one who started it.
TEST(SharedDecode, AJoinedRequestGivenUpReturnsAtOnce)
{
    DecodeStore store;
    test::TempTree folder;
    const std::string path = long_file(folder, "joined.wav");
    auto owner = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000); });
    ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1; }));
    const DecodeStop stop = new_decode_stop();
    auto joined = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000, stop); });
    give_up_decode_request(store, stop);
    const SharedDecode left = joined.get();
    ASSERT_FALSE(left.ok());
    EXPECT_EQ(left.error().kind, daw::MediaErrorKind::Stopped);
    const SharedDecode decoded = owner.get();
    EXPECT_TRUE(decoded.ok());
}

// A store that closes stops every decode, whoever waits for one returns, and nothing new starts.
TEST(SharedDecode, StoppingEveryDecodeEndsTheRunningOnesAndRefusesNewOnes)
{
    DecodeStore store;
    test::TempTree folder;
    const std::string path = long_file(folder, "quit.wav");
    auto owner = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 48000); });
    ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1; }));
    auto joined = std::async(std::launch::async, [&] { return decode_file_shared(store, path, 0); });
    stop_every_decode(store);
    EXPECT_EQ(owner.get().error().kind, daw::MediaErrorKind::Stopped);
    EXPECT_EQ(joined.get().error().kind, daw::MediaErrorKind::Stopped);
    EXPECT_EQ(shared_decodes_in_flight(store), 0u);
    const std::uint64_t started = shared_decodes_started(store);
    EXPECT_EQ(decode_file_shared(store, path, 48000).error().kind, daw::MediaErrorKind::Stopped);
    EXPECT_EQ(shared_decodes_started(store), started);
}

// A drop a moment after the hover began, with the drag's end giving the hover's prefetch up right after it:
// the drop waits for the prefetch's decode, which goes on for it, and the file is decoded once.
TEST(SharedDecode, AQuickDropWaitsForTheHoversDecode)
{
    DecodeStore store;
    test::TempTree folder;
    const std::string path = long_file(folder, "dropped.wav");
    ImportTargets targets;
    targets.project = std::make_shared<daw::Project>(daw::project_new());
    targets.tiles = std::make_shared<WaveformTileCache>(256);
    targets.clip_cache = std::make_shared<ClipCache>();
    targets.clip_cache->engine_rate = 48000;
    targets.clip_cache->store = &store;
    const std::uint64_t started = shared_decodes_started(store);
    clip_cache_prefetch(*targets.clip_cache, path);
    ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1; }));
    test::ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), store);
    import_audio_file(path, 0, 0, 120, targets, context);
    clip_cache_release_spares(*targets.clip_cache);
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    EXPECT_EQ(targets.project->clips.size(), 1u);
    EXPECT_EQ(shared_decodes_started(store), started + 1);
}

// Decodes end on their threads, several at once, each handing freed pages back as it ends; the first
// of them in the process (each test runs in its own) too. What can fail is the crash: under a sanitizer,
// where glibc's heap is never set up, the hand-back raced to set it up and ended the process.
TEST(SharedDecode, DecodesEndingTogetherHandMemoryBackWithoutCrashing)
{
    DecodeStore store;
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            trim_freed_memory();
        });
    for (std::thread& t : threads) t.join();
}

}  // namespace
}  // namespace zorvi
