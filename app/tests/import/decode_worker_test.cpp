#include "support/audio_fixtures.hpp"
#include "import/decode_worker.hpp"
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

TEST(TrimSilence, KeptRanges) {
    struct Case {
        const char* what;
        double lead, tone, tail;
        std::size_t first, end;
        bool trimmed;
    };
    const Case cases[] = {
        // 0.5 s of silence then 2.5 s of sound: first 22050, threshold 2205, margin 88.
        {"leading 0.5 s", 0.5, 2.5, 0.0, 21962, 132300, true},
        {"trailing 0.5 s", 0.0, 2.5, 0.5, 0, 110338, true},
        {"both under 50 ms", 0.04, 1.0, 0.04, 0, 47628, false},
        {"silent throughout", 1.0, 0.0, 0.0, 0, 44100, false},
    };
    for (const Case& c : cases) {
        const std::vector<float> s = test::tone_with_silence(c.lead, c.tone, c.tail, 2, 44100);
        const FrameRange r = trim_silence(s, 2, 44100);
        EXPECT_EQ(r.first, c.first) << c.what;
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_EQ(r.trimmed, c.trimmed) << c.what;
    }
    // One loud sample in a second of silence: the 2 ms margins around it.
    std::vector<float> spike(44100, 0.0f);
    spike[22050] = 0.9f;
    const FrameRange r = trim_silence(spike, 1, 44100);
    EXPECT_EQ(r.first, 22050u - 88);
    EXPECT_EQ(r.end, 22051u + 88);
    // Zero channels count as one; an empty input keeps nothing to trim.
    EXPECT_TRUE(trim_silence(spike, 0, 44100).trimmed);
    EXPECT_EQ(trim_silence({}, 2, 44100).end, 0u);
}

TEST(ClipNames, StemOrAudioClip) {
    struct Case {
        std::string path, name, extension;
    };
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
    EXPECT_EQ(tempo_or_default(0), 120.0f);
    EXPECT_EQ(tempo_or_default(-5), 120.0f);
    EXPECT_EQ(tempo_or_default(std::nanf("")), 120.0f);
    EXPECT_EQ(tempo_or_default(90), 90.0f);
}

daw::DecodedAudio audio_of(std::vector<float> samples, std::uint16_t channels, std::uint32_t rate) {
    daw::DecodedAudio a;
    a.channels = channels;
    a.sample_rate = rate;
    const std::size_t c = std::max<std::size_t>(channels, 1);
    for (std::size_t i = 0; i + c <= samples.size(); i += c) a.mono.push_back(samples[i]);
    a.samples = std::move(samples);
    a.duration_s = rate ? static_cast<float>(a.mono.size()) / static_cast<float>(rate) : 0;
    return a;
}

TEST(ClipResult, BeatsFromTheKeptAudio) {
    const auto audio = audio_of(test::tone_with_silence(0.5, 2.5, 0.0, 2, 44100), 2, 44100);
    const auto r = clip_result_from_audio("/x/voice.wav", audio, 120);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "voice");
    EXPECT_NEAR(r->source_offset, 21962.0 / 44100 * 2, 1e-5);
    EXPECT_NEAR(r->length, (132300.0 - 21962) / 44100 * 2, 1e-4);
    EXPECT_EQ(r->tiles->sample_count, 132300u - 21962);
    EXPECT_EQ(r->tiles_from, 21962u);

    // Tempo 0 counts as 120; a file too short for 0.01 beats gets 0.01.
    const auto whole = clip_result_from_audio("t.wav", audio_of(std::vector<float>(4410, 0.3f), 1, 44100), 0);
    EXPECT_NEAR(whole->length, 0.2, 1e-6);
    EXPECT_EQ(whole->source_offset, 0.0f);
    EXPECT_FALSE(whole->sample);  // no engine rate: no audio for an engine
    EXPECT_EQ(clip_result_from_audio("t.wav", audio_of({0.3f, 0.3f}, 1, 44100), 120)->length, 0.01f);

    // No complete frame, or no sample rate: no clip.
    EXPECT_FALSE(clip_result_from_audio("t.wav", audio_of({0.3f}, 2, 44100), 120));
    EXPECT_FALSE(clip_result_from_audio("t.wav", audio_of({}, 1, 44100), 120));
    EXPECT_FALSE(clip_result_from_audio("t.wav", audio_of({0.3f, 0.2f}, 1, 0), 120));
}

DecodeResult named(std::string name) {
    DecodeResult r;
    r.name = std::move(name);
    return r;
}

// Two hand-made requests on one context: callbacks run in request order even when the second's reply
// arrives first, and the timer stops once nothing is outstanding.
TEST(DecodeDrain, CallbacksRunInRequestOrder) {
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory());
    std::vector<std::string> ran;
    auto [tx1, rx1] = make_channel<ClipDecodeReply>();
    auto [tx2, rx2] = make_channel<ClipDecodeReply>();
    auto [tx3, rx3] = make_channel<std::optional<SampleDecodeResult>>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx1), [&](auto r) { ran.push_back("1:" + (r ? r->name : std::string("none"))); }}});
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx2), [&](auto r) { ran.push_back("2:" + (r ? r->name : std::string("none"))); }}});
    enqueue_pending_decode(context, {PendingDecode::Sample{std::move(rx3), [&](auto r) { ran.push_back(r ? "3" : "3:none"); }}});
    EXPECT_TRUE(clock.state->active);
    EXPECT_TRUE(clock.state->repeating);
    EXPECT_EQ(clock.state->interval, kDecodeDrainInterval);
    EXPECT_EQ(clock.state->starts, 1);

    tx2.send(named("second"));
    clock.state->tick();
    EXPECT_TRUE(ran.empty());
    tx1.send(named("first"));
    tx3.send(std::nullopt);
    clock.state->tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"1:first", "2:second", "3:none"}));
    EXPECT_FALSE(clock.state->active);
    EXPECT_FALSE(*context.running);
}

TEST(DecodeDrain, ClosedReplyIsDroppedWithoutItsCallback) {
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory());
    int calls = 0;
    {
        auto [tx, rx] = make_channel<ClipDecodeReply>();
        enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx), [&](auto) { ++calls; }}});
    }  // the sender is gone without a reply
    auto [tx, rx] = make_channel<ClipDecodeReply>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx), [&](auto) { ++calls; }}});
    tx.send(daw::MediaError{daw::MediaErrorKind::Io, "gone"});
    clock.state->tick();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(context.queue->empty());
    // A later request starts a fresh timer.
    auto [tx2, rx2] = make_channel<ClipDecodeReply>();
    enqueue_pending_decode(context, {PendingDecode::Clip{std::move(rx2), [&](auto) { ++calls; }}});
    EXPECT_EQ(clock.state->starts, 2);
    tx2.send(daw::MediaError{daw::MediaErrorKind::Io, "gone"});
    clock.state->tick();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(clock.state->active);
}

bool thread_named(const std::string& name) {
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return false;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string line;
        if (std::getline(comm, line) && line == name) found = true;
    }
    closedir(dir);
    return found;
}

TEST(DecodeWorker, ClipAndSampleJobsOnTheNamedWorker) {
    TempTree folder;
    const std::string voice = test::write_audio(folder.path("voice.wav"), test::tone_with_silence(0.5, 2.5, 0, 2, 44100), 2, 44100);
    const std::string snare = test::write_audio(folder.path("Snare.flac"), std::vector<float>(11025, 0.25f), 1, 44100,
                                                AudioFormat::Flac);
    const std::string broken = folder.path("broken.wav");
    std::ofstream(broken) << "not audio";

    ManualClock clock;
    ImportContext context = new_import_context(clock.factory());
    std::vector<ClipDecodeReply> clips;
    request_clip_decode(context, voice, 0, 48000, [&](auto r) { clips.push_back(std::move(r)); });
    EXPECT_TRUE(thread_named("zorvi-decode"));
    request_clip_decode(context, broken, 120, 48000, [&](auto r) { clips.push_back(std::move(r)); });
    std::vector<SampleInfo> shown;
    request_decode_for_beat(context, snare, [&](const SampleInfo& info) { shown.push_back(info); });
    request_decode_for_beat(context, broken, [&](const SampleInfo& info) { shown.push_back(info); });

    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    ASSERT_EQ(clips.size(), 2u);
    ASSERT_TRUE(clips[0]);
    EXPECT_EQ(clips[0]->name, "voice");
    EXPECT_NEAR(clips[0]->source_offset, 0.996, 0.001);
    EXPECT_NEAR(clips[0]->length, 5.004, 0.001);
    // The whole file as the engine's own loader makes it at 48 kHz, value for value: the engine plays this
    // buffer instead of decoding the file again.
    const daw::SampleHandle loaded = daw::load_sample_file(voice, 48000);
    ASSERT_TRUE(clips[0]->sample);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(clips[0]->sample->sample_rate, 48000u);
    EXPECT_EQ(clips[0]->sample->left, loaded->left);
    EXPECT_EQ(clips[0]->sample->right, loaded->right);
    EXPECT_FALSE(clips[1]);

    ASSERT_EQ(shown.size(), 1u);  // the broken file shows nothing
    EXPECT_EQ(shown[0].name, "Snare");
    EXPECT_EQ(shown[0].format, "FLAC");
    EXPECT_EQ(shown[0].duration_text, "0.25s");
    const auto cached = sample_info_cache_find(snare);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->duration_text, "0.25s");
    EXPECT_EQ(sample_info_cache_find(broken), nullptr);

    const auto described = describe_sample_file(snare, "Snare");
    ASSERT_TRUE(described);
    EXPECT_EQ(described->format, "FLAC");
    EXPECT_FALSE(describe_sample_file(broken, "broken"));
}

}  // namespace
}  // namespace zorvi
