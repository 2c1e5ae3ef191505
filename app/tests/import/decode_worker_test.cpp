/*
 * Checks the import road from an audio file to a finished clip or sample description. The first
 * tests decode files directly through a DecodeStore and compare the trimmed range, the names and
 * the lengths in beats. The drain tests look at the queue of an ImportContext: requests wait there
 * until a timer tick takes their replies in order and runs their callbacks. Some of these use
 * hand-made channels to fix the order of replies, others real decodes. The last test runs the
 * whole road, with the worker thread decoding and a ManualClock ticking on the test's thread.
 */
#include "import/decode_worker.hpp"
#include "import/decode_store.hpp"
#include "import/shared_decode.hpp"
#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include <daw/media/file_extension.hpp>

#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace zorvi {
namespace {

using test::AudioFormat;
using test::ManualClock;
using test::TempTree;

// `lead` frames of `quiet` (on every channel), then `loud` frames of 0.5, then `tail` frames of silence.
std::vector<float> frames_of(std::size_t lead, float quiet, std::size_t loud, std::size_t tail, int channels)
{
    std::vector<float> s;
    for (std::size_t f = 0; f < lead + loud + tail; ++f) {
        // The quiet lead alternates in sign, so the silence threshold is tried on negative as well
        // as positive samples.
        const float v = f < lead ? ((f % 2) != 0 ? -quiet : quiet) : f < lead + loud ? 0.5f : 0.0f;
        for (int k = 0; k < channels; ++k) s.push_back(v);
    }
    return s;
}

// The silence trimming of the road every import takes: the file decoded once and shared (at rate 0, which
// builds no engine buffer), at 44.1 kHz, where 50 ms is 2205 frames and the margin 2 ms is 88.
TEST(TrimSilence, KeptRangesOfTheSharedDecode)
{
    DecodeStore store;
    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        std::size_t first, end;
        bool trimmed;
    };
    std::vector<float> spike(441000, 0.0f);  // ten seconds, the sound well past the decoder's first chunk
    spike[300000] = 0.9f;
    std::vector<float> one_side = frames_of(22050, 0.0f, 44100, 0, 2);
    // Samples are interleaved, so 2f + 1 is the right channel. Sound there from frame 0 must keep
    // the whole lead, although the left channel is silent for 22050 frames.
    for (std::size_t f = 0; f < 100; ++f) one_side[2 * f + 1] = 0.5f;  // the right channel alone is sound
    // The kept range is [first, end) in frames, with the 88-frame margin left beside the sound. A
    // lead of 0.5 s is 22050 frames, so first is 22050 - 88 = 21962; a tail after 110250 frames of
    // tone ends at 110250 + 88 = 110338. Silence of 0.04 s is 1764 frames, under the 2205 needed
    // to trim, so all 1764 + 44100 + 1764 = 47628 frames stay. A file with no sound at all is kept
    // whole.
    const Case cases[] = {
        {"leading 0.5 s", test::tone_with_silence(0.5, 2.5, 0.0, 2, 44100), 2, 21962, 132300, true},
        {"trailing 0.5 s", test::tone_with_silence(0.0, 2.5, 0.5, 2, 44100), 2, 0, 110338, true},
        {"both under 50 ms", test::tone_with_silence(0.04, 1.0, 0.04, 2, 44100), 2, 0, 47628, false},
        {"silent throughout", test::tone_with_silence(1.0, 0.0, 0.0, 2, 44100), 2, 0, 44100, false},
        {"a lead of exactly 50 ms", frames_of(2205, 0.0f, 44100, 0, 1), 1, 2205 - 88, 46305, true},
        {"a lead a frame short of 50 ms", frames_of(2204, 0.0f, 44100, 0, 1), 1, 0, 46304, false},
        {"a tail of exactly 50 ms", frames_of(0, 0.0f, 44100, 2205, 1), 1, 0, 44100 + 88, true},
        {"±0.001 is silence", frames_of(22050, 0.001f, 44100, 0, 2), 2, 22050 - 88, 66150, true},
        {"±0.0011 is sound", frames_of(22050, 0.0011f, 44100, 0, 2), 2, 0, 66150, false},
        {"one channel's sound is the frame's", one_side, 2, 0, 66150, false},
        {"one loud sample: its last frame is kept", spike, 1, 300000 - 88, 300001 + 88, true},
    };
    TempTree folder;
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file name of its own, because all of them go through the same store.
        const std::string path =
            test::write_audio(folder.path("trim" + std::to_string(n++) + ".wav"), c.samples, c.channels, 44100);
        const SharedDecode file = decode_file_shared(store, path, 0);
        ASSERT_TRUE(file.ok()) << c.what;
        ASSERT_TRUE((*file)->span) << c.what;
        const FrameRange r = (*file)->span->frames;
        EXPECT_EQ(r.first, c.first) << c.what;
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_EQ(r.trimmed, c.trimmed) << c.what;
    }
    // No complete frame: nothing to place.
    const std::string empty = test::write_audio(folder.path("empty.wav"), {}, 2, 44100);
    const SharedDecode none = decode_file_shared(store, empty, 0);
    // A file without frames still decodes successfully. The missing span, not an error, tells the
    // caller that there is no clip to make.
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE((*none)->span);
    EXPECT_FALSE(clip_result_from_file(empty, *none, 120));
}

TEST(ClipNames, StemOrAudioClip)
{
    DecodeStore store;
    struct Case {
        std::string path, name, extension;
    };
    // Only the last suffix is the extension, and a name that merely starts with a dot has none. A
    // path ending in a slash or in `..` has no file name to use, and the byte 0xff is not valid
    // UTF-8, so these fall back to the default name; the extension of the latter is still read.
    const Case cases[] = {
        {"/samples/kick.wav", "kick", "WAV"},
        {"a.b.wav", "a.b", "WAV"},
        {"/x/.wav", ".wav", ""},
        {"kick", "kick", ""},
        {"kit/Snare.flac", "Snare", "FLAC"},
        {"/samples/", "Audio Clip", ""},
        {"/samples/..", "Audio Clip", ""},
        {"/samples/bad\xff.wav", "Audio Clip", "WAV"},
        {"/samples/ção.ogg", "ção", "OGG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clip_name_of_path(c.path), c.name) << c.path;
        EXPECT_EQ(daw::upper_extension(c.path), c.extension) << c.path;
    }
    EXPECT_EQ(duration_text(1.5f), "1.50s");
    EXPECT_EQ(duration_text(0.25f), "0.25s");
    // Zero, negative and NaN tempos all take the default, as none of them can turn seconds into
    // beats.
    EXPECT_EQ(tempo_or_default(0), 120.0f);
    EXPECT_EQ(tempo_or_default(-5), 120.0f);
    EXPECT_EQ(tempo_or_default(std::nanf("")), 120.0f);
    EXPECT_EQ(tempo_or_default(90), 90.0f);
}

TEST(ClipResult, BeatsFromTheKeptAudio)
{
    DecodeStore store;
    TempTree folder;
    const std::string voice =
        test::write_audio(folder.path("voice.wav"), test::tone_with_silence(0.5, 2.5, 0.0, 2, 44100), 2, 44100);
    const SharedDecode file = decode_file_shared(store, voice, 0);
    ASSERT_TRUE(file.ok());
    const auto r = clip_result_from_file(voice, *file, 120);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "voice");
    // At 120 beats per minute a second is 2 beats: the clip starts 21962 / 44100 = 0.498 s into
    // the file, which is 0.996 beats, and keeps 110338 frames, about 5.004 beats.
    EXPECT_NEAR(r->source_offset, 21962.0 / 44100 * 2, 1e-5);
    EXPECT_NEAR(r->length, (132300.0 - 21962) / 44100 * 2, 1e-4);
    EXPECT_EQ(r->file->tiles->sample_count, 132300u);  // the whole file's, shared by every clip of it
    EXPECT_FALSE(r->file->sample());                   // no engine rate: no audio for an engine

    // Tempo 0 counts as 120; a file too short for 0.01 beats gets 0.01.
    const std::string flat = test::write_audio(folder.path("flat.wav"), std::vector<float>(4410, 0.3f), 1, 44100);
    const auto whole = clip_result_from_file(flat, *decode_file_shared(store, flat, 0), 0);
    ASSERT_TRUE(whole);
    // 4410 frames are 0.1 s, so 0.2 beats at the default tempo.
    EXPECT_NEAR(whole->length, 0.2, 1e-6);
    EXPECT_EQ(whole->source_offset, 0.0f);
    const std::string two = test::write_audio(folder.path("two.wav"), {0.3f, 0.3f}, 1, 44100);
    // Two frames come to about 0.00009 beats, far below the least length.
    EXPECT_EQ(clip_result_from_file(two, *decode_file_shared(store, two, 0), 120)->length, 0.01f);
}

// A successful reply with only its name set, which is enough to tell in the drain tests which
// request was answered.
DecodeResult named(std::string name)
{
    DecodeResult r;
    r.name = std::move(name);
    return r;
}

// Two hand-made requests on one context: callbacks run in request order even when the second's reply
// Whoever watches a store's imports is told once every clip request of all its contexts has been answered, and
// not while one is still outstanding in another context.
TEST(DecodeDrain, TheStoreTellsWhenEveryClipRequestIsAnswered)
{
    DecodeStore store;
    int settled = 0;
    store.on_imports_settled([&] { ++settled; });
    TempTree folder;
    const std::string first =
        test::write_audio(folder.path("first.wav"), test::tone_with_silence(0, 0.2, 0, 1, 44100), 1, 44100);
    const std::string second =
        test::write_audio(folder.path("second.wav"), test::tone_with_silence(0, 0.2, 0, 1, 44100), 1, 44100);
    // A clock for each context lets one be drained while the other gets no ticks, though both use
    // the same store.
    ManualClock one;
    ManualClock other;
    ImportContext a = new_import_context(one.factory(), store);
    ImportContext b = new_import_context(other.factory(), store);
    bool answered = false;
    request_clip_decode(a, first, 120, 48000, [&](ClipDecodeReply) { answered = true; });
    request_clip_decode(b, second, 120, 48000, [](ClipDecodeReply) {});
    ASSERT_TRUE(one.tick_until([&] { return !*a.running; }));
    EXPECT_TRUE(answered);
    // This holds even if the second file is already decoded: its reply counts as answered only
    // when a tick of its own context takes it.
    EXPECT_EQ(settled, 0);  // the other context's request is still outstanding
    ASSERT_TRUE(other.tick_until([&] { return !*b.running; }));
    // Once for the whole store, not once for each context.
    EXPECT_EQ(settled, 1);
}

// arrives first, and the timer stops once nothing is outstanding.
TEST(DecodeDrain, CallbacksRunInRequestOrder)
{
    DecodeStore store;
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), store);
    std::vector<std::string> ran;
    // With the sending ends held here and no worker involved, the test alone decides which reply
    // arrives when.
    auto [tx1, rx1] = make_channel<ClipDecodeReply>();
    auto [tx2, rx2] = make_channel<ClipDecodeReply>();
    auto [tx3, rx3] = make_channel<std::optional<SampleDecodeResult>>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx1), [&](auto r) {
                                                             ran.push_back("1:" + (r ? r->name : std::string("none")));
                                                         }}});
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx2), [&](auto r) {
                                                             ran.push_back("2:" + (r ? r->name : std::string("none")));
                                                         }}});
    enqueue_pending_decode(context,
                           {PendingDecode::Sample{std::move(rx3), [&](auto r) { ran.push_back(r ? "3" : "3:none"); }}});
    EXPECT_TRUE(clock.state->active);
    EXPECT_TRUE(clock.state->repeating);
    EXPECT_EQ(clock.state->interval, kDecodeDrainInterval);
    // The first request starts the timer and the next two join it; a start for each would give 3.
    EXPECT_EQ(clock.state->starts, 1);

    tx2.send(named("second"));
    clock.state->tick();
    // The second reply is ready, but the unanswered first request at the head of the queue holds
    // it back.
    EXPECT_TRUE(ran.empty());
    tx1.send(named("first"));
    // An empty optional is still a reply, so its callback runs and records "3:none". Only a
    // channel closed without a reply skips the callback.
    tx3.send(std::nullopt);
    clock.state->tick();
    // One tick takes every reply that is ready, not just the one at the head.
    EXPECT_EQ(ran, (std::vector<std::string>{"1:first", "2:second", "3:none"}));
    EXPECT_FALSE(clock.state->active);
    EXPECT_FALSE(*context.running);
}

TEST(DecodeDrain, ClosedReplyIsDroppedWithoutItsCallback)
{
    DecodeStore store;
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), store);
    int calls = 0;
    {
        auto [tx, rx] = make_channel<ClipDecodeReply>();
        enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx), [&](auto) { ++calls; }}});
    }  // the sender is gone without a reply
    auto [tx, rx] = make_channel<ClipDecodeReply>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx), [&](auto) { ++calls; }}});
    // An error is a reply too and reaches its callback, unlike the closed channel queued ahead of
    // it.
    tx.send(daw::MediaError{daw::MediaErrorKind::Io, "gone"});
    clock.state->tick();
    // The dropped request must not block the one behind it: the same tick removes the first and
    // answers the second.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(context.queue->empty());
    // A later request starts a fresh timer.
    auto [tx2, rx2] = make_channel<ClipDecodeReply>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx2), [&](auto) { ++calls; }}});
    // The first two requests shared one start. The timer stopped when the queue ran empty, so this
    // request has to start it again.
    EXPECT_EQ(clock.state->starts, 2);
    tx2.send(daw::MediaError{daw::MediaErrorKind::Io, "gone"});
    clock.state->tick();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(clock.state->active);
}

bool thread_named(const std::string& name)
{
    // Linux lists each thread of the process as a folder here, with its name in `comm`. The kernel
    // keeps at most 15 characters of a name, so a longer one would never match.
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return false;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string line;
        // A thread may exit between the listing and this read; the read then fails and the entry
        // is passed over.
        if (std::getline(comm, line) && line == name) found = true;
    }
    closedir(dir);
    return found;
}

TEST(DecodeWorker, ClipAndSampleJobsOnTheNamedWorker)
{
    DecodeStore store;
    TempTree folder;
    const std::string voice =
        test::write_audio(folder.path("voice.wav"), test::tone_with_silence(0.5, 2.5, 0, 2, 44100), 2, 44100);
    const std::string snare =
        test::write_audio(folder.path("Snare.flac"), std::vector<float>(11025, 0.25f), 1, 44100, AudioFormat::Flac);
    const std::string broken = folder.path("broken.wav");
    std::ofstream(broken) << "not audio";

    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), store);
    std::vector<ClipDecodeReply> clips;
    // Callbacks run inside the clock's tick on this thread, so they can fill local vectors without
    // a lock. Tempo 0 counts as 120 here as well, which gives the beats expected below.
    request_clip_decode(context, voice, 0, 48000, [&](auto r) { clips.push_back(std::move(r)); });
    // Checked straight after the first request, without a wait: the worker must exist under its
    // name by the time the request returns.
    EXPECT_TRUE(thread_named("zorvi-decode"));
    request_clip_decode(context, broken, 120, 48000, [&](auto r) { clips.push_back(std::move(r)); });
    std::vector<SampleInfo> shown;
    request_decode_for_beat(context, snare, [&](const SampleInfo& info) { shown.push_back(info); });
    request_decode_for_beat(context, broken, [&](const SampleInfo& info) { shown.push_back(info); });

    // `running` stays true while any request is outstanding, so this waits for the clips and the
    // samples alike.
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    // Both clip requests are answered, in request order: the voice first, then the broken file
    // with an error. For a sample, a failed decode does not call back at all.
    ASSERT_EQ(clips.size(), 2u);
    ASSERT_TRUE(clips[0]);
    EXPECT_EQ(clips[0]->name, "voice");
    EXPECT_NEAR(clips[0]->source_offset, 0.996, 0.001);
    EXPECT_NEAR(clips[0]->length, 5.004, 0.001);
    // The whole file as the engine's own loader makes it at 48 kHz, value for value: the engine plays this
    // buffer instead of decoding the file again.
    const daw::SampleHandle loaded = daw::load_sample_file(voice, 48000);
    ASSERT_TRUE(clips[0]->file->sample());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(clips[0]->file->sample()->sample_rate, 48000u);
    EXPECT_EQ(clips[0]->file->sample()->left, loaded->left);
    EXPECT_EQ(clips[0]->file->sample()->right, loaded->right);
    EXPECT_FALSE(clips[1]);

    ASSERT_EQ(shown.size(), 1u);  // the broken file shows nothing
    EXPECT_EQ(shown[0].name, "Snare");
    EXPECT_EQ(shown[0].format, "FLAC");
    // 11025 frames at 44100 Hz are a quarter of a second.
    EXPECT_EQ(shown[0].duration_text, "0.25s");
    const auto cached = sample_info_cache_find(store, snare);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->duration_text, "0.25s");
    // Only a successful decode leaves an entry in the cache, so the broken file is not found.
    EXPECT_EQ(sample_info_cache_find(store, broken), nullptr);
}

}  // namespace
}  // namespace zorvi
