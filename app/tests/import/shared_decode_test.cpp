// One decode per file at a time: requests that meet share one decode and one buffer; a decode every request
// of which was given up stops and keeps nothing; a drop right after a hover waits for the hover's decode.
#include "import/shared_decode.hpp"
#include "import/clip_cache.hpp"
#include "import/decode_store.hpp"
#include "import/importer.hpp"

#include "support/audio_fixtures.hpp"
#include "support/generous_wait.hpp"
#include "support/manual_timers.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <daw/core/sanitizer.hpp>
#include <daw/media/decode.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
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

// A FLAC whose tag block holds `tags` tags, put after its STREAMINFO in place of any tag block it had.
std::string flac_with_tags(const std::string& path, const std::vector<float>& mono, int rate, int tags)
{
    test::write_audio(path, mono, 1, rate, test::AudioFormat::Flac);
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const auto u8 = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes.at(at)); };
    const auto le32 = [](std::string& out, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
    };
    std::string comments;
    const std::string vendor = "tag-heavy";
    le32(comments, static_cast<std::uint32_t>(vendor.size()));
    comments += vendor;
    le32(comments, static_cast<std::uint32_t>(tags));
    for (int t = 0; t < tags; ++t) {
        const std::string tag = "TAG" + std::to_string(t) + "=tag number " + std::to_string(t);  // keys all apart
        le32(comments, static_cast<std::uint32_t>(tag.size()));
        comments += tag;
    }
    std::string out(bytes.begin(), bytes.begin() + 4);  // "fLaC"
    std::vector<std::string> blocks;
    std::size_t at = 4;
    bool last = false;
    while (!last) {
        last = (u8(at) & 0x80) != 0;
        const std::size_t length = (std::size_t{u8(at + 1)} << 16) | (std::size_t{u8(at + 2)} << 8) | u8(at + 3);
        const int type = u8(at) & 0x7f;
        if (type != 4)
            blocks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        if (blocks.size() == 1 && type == 0) {
            std::string header(1, static_cast<char>(4));
            header.push_back(static_cast<char>((comments.size() >> 16) & 0xff));
            header.push_back(static_cast<char>((comments.size() >> 8) & 0xff));
            header.push_back(static_cast<char>(comments.size() & 0xff));
            blocks.push_back(header + comments);
        }
        at += 4 + length;
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        blocks[b][0] = static_cast<char>((blocks[b][0] & 0x7f) | (b + 1 == blocks.size() ? 0x80 : 0));
        out += blocks[b];
    }
    out.append(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out;
    return path;
}

// Whether this process holds the file open.
bool file_is_open(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::canonical(path, error);
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(fd.path(), unreadable) == wanted) return true;
    }
    return false;
}

// A file with tens of thousands of tags: the store's close (the application's, at quit) while its decode opens
// the file, or has just begun, ends within what a stop promises, on every road that decodes for the store.
TEST(SharedDecode, TheStoresCloseDuringATagHeavyFlacsOpenEndsWithinAStopsPromise)
{
    // An open nothing stops takes seconds.
    constexpr auto kPromise = std::chrono::milliseconds(100) * daw::kSanitizerSlowdown;
    test::TempTree folder;
    constexpr int kRate = 44100;
    std::vector<float> mono(static_cast<std::size_t>(kRate) * 120);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    const std::string path = flac_with_tags(folder.path("tags.flac"), mono, kRate, 40'000);
    // Loaded here, so that a decode that has begun is opening its file, not loading the module.
    const std::shared_ptr<const daw::DecodingModule> module = daw::hold_decoding_module();
    using Start = std::function<void(ClipCache&, ImportContext&, std::optional<ClipDecodeReply>&)>;
    const struct {
        const char* road;
        Start start;
    } roads[] = {
        {"a hover's prefetch",
         [&](ClipCache& cache, ImportContext&, std::optional<ClipDecodeReply>&) { clip_cache_prefetch(cache, path); }},
        {"the decode worker",
         [&](ClipCache&, ImportContext& context, std::optional<ClipDecodeReply>& reply) {
             request_clip_decode(context, path, 120, 48000, [&](ClipDecodeReply r) { reply = std::move(r); });
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        test::StoreRoads rig;
        auto& [store, cache, clock, context] = rig;
        std::optional<ClipDecodeReply> reply;
        road.start(cache, context, reply);
        ASSERT_TRUE(test::poll_until([&] { return shared_decodes_in_flight(store) == 1 && file_is_open(path); }));
        const auto began = std::chrono::steady_clock::now();
        store.close();
        const auto took = std::chrono::steady_clock::now() - began;
        EXPECT_LT(took, kPromise) << std::chrono::duration<double, std::milli>(took).count() << " ms";
        EXPECT_EQ(shared_decodes_in_flight(store), 0u);
        EXPECT_FALSE(clip_cache_lookup(cache, path));  // stopped, not finished: nothing kept
        EXPECT_TRUE(clock.tick_until([&] { return !*context.running; }));
        if (reply) {
            ASSERT_FALSE(reply->ok());
            EXPECT_EQ(reply->error().kind, daw::MediaErrorKind::Stopped);
        }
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
