// The decoding framework's side: containers, track parameters, sample formats and the packet loop's rules.

#include "fixtures.hpp"
#include "frame_convert.hpp"
#include "framework_loader.hpp"
#include "part_follow.hpp"
#include "sink_pipeline.hpp"

#include <daw/media/decode.hpp>

#include <sndfile.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>
#include <thread>

namespace daw {
namespace {

double rms(const std::vector<float>& v)
{
    double sum = 0;
    for (const float x : v) sum += static_cast<double>(x) * x;
    return v.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(v.size()));
}

TEST(DecodeCompressed, FlacIsLossless)
{
    const test::TempDir dir;
    const struct {
        int format;
        int channels;
    } cases[] = {{SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2},
                 {SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 1},
                 {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 3}};
    for (const auto& c : cases) {
        const auto content = test::staircase(20000, c.channels);
        test::write_sndfile(dir / "a.flac", c.format, c.channels, 32000, content);
        const auto result = decode_audio_file(dir / "a.flac");
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(result->samples, content) << c.channels << " channels";
        EXPECT_EQ(result->channels, c.channels);
        EXPECT_EQ(result->sample_rate, 32000u);
        EXPECT_FLOAT_EQ(result->duration_s, 20000.0f / 32000.0f);
    }
}

TEST(DecodeCompressed, LossyFormatsKeepLengthLayoutAndLevel)
{
    const test::TempDir dir;
    const struct {
        const char* name;
        int format;
    } cases[] = {
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"tone.OGA", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    constexpr std::size_t frames = 44100;
    for (const auto& c : cases) {
        test::write_sndfile(dir / c.name, c.format, 2, 44100, test::sine(frames, 2, 44100, 440.0, 0.5f));
        const auto result = decode_audio_file(dir / c.name);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error().message;
        EXPECT_EQ(result->channels, 2) << c.name;
        EXPECT_EQ(result->sample_rate, 44100u) << c.name;
        EXPECT_NEAR(static_cast<double>(result->mono.size()), frames, 2400.0) << c.name;  // codec padding
        EXPECT_NEAR(rms(result->samples), 0.5 / std::sqrt(2.0), 0.05) << c.name;
        EXPECT_EQ(result->samples.size(), result->mono.size() * 2) << c.name;
    }
}

// Zero crossings per second of one channel of interleaved frames: twice the frequency of a sine.
double crossings_per_second(const std::vector<float>& interleaved, std::size_t channels, std::size_t first,
                            std::size_t frames, double rate)
{
    int crossings = 0;
    for (std::size_t i = first + 1; i < first + frames; ++i) {
        if ((interleaved[(i - 1) * channels] < 0) != (interleaved[i * channels] < 0)) ++crossings;
    }
    return crossings * rate / static_cast<double>(frames);
}

// One Ogg Vorbis file of two parts, chained: `first` at `first_rate`, then `second` at `second_rate`, each
// interleaved as libsndfile hands it to the encoder (Vorbis order: 5.1 is L, C, R, rear L, rear R, LFE).
std::filesystem::path chained_ogg(const test::TempDir& dir, int first_channels, int first_rate,
                                  const std::vector<float>& first, int second_channels, int second_rate,
                                  const std::vector<float>& second)
{
    test::write_sndfile(dir / "a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, first_channels, first_rate, first);
    test::write_sndfile(dir / "b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, second_channels, second_rate, second);
    auto bytes = test::read_bytes(dir / "a.ogg");
    const auto tail = test::read_bytes(dir / "b.ogg");
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    test::write_bytes(dir / "chained.ogg", bytes);
    return dir / "chained.ogg";
}

TEST(DecodeCompressed, AChainedStreamKeepsItsFirstPartsRateAndLayout)
{
    // One second of 440 Hz at 44.1 kHz stereo, then one second of 440 Hz at 22.05 kHz mono, chained.
    const test::TempDir dir;
    const auto path = chained_ogg(dir, 2, 44100, test::sine(44100, 2, 44100, 440.0, 0.5f), 1, 22050,
                                  test::sine(22050, 1, 22050, 440.0, 0.5f));

    const auto result = decode_audio_file(path);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->sample_rate, 44100u);
    EXPECT_EQ(result->channels, 2);
    EXPECT_NEAR(result->duration_s, 2.0, 0.06) << "the second part keeps its length";
    ASSERT_GE(result->mono.size(), 88200u - 2600u);
    // The middle of each part: 880 crossings a second is 440 Hz, the pitch both parts were written at.
    EXPECT_NEAR(crossings_per_second(result->samples, 2, 11025, 22050, 44100), 880, 20) << "first part";
    EXPECT_NEAR(crossings_per_second(result->samples, 2, 44100 + 11025, 22050, 44100), 880, 20) << "second part";
}

// The root mean square of channel `channel` over frames first ... first + frames - 1.
double channel_rms(const std::vector<float>& interleaved, std::size_t channels, std::size_t channel, std::size_t first,
                   std::size_t frames)
{
    double sum = 0;
    for (std::size_t i = first; i < first + frames; ++i) {
        const double v = interleaved[i * channels + channel];
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(frames));
}

TEST(DecodeCompressed, AChainedStreamMixesALaterPartOfAnotherLayoutIntoTheTrack)
{
    // One second of stereo, then one second of 5.1 with a 440 Hz tone in the centre alone: the centre reaches
    // both channels at -3 dB, as the standard down-mix puts it (keeping the first two channels kept silence).
    // At 22.05 kHz: libvorbisenc leaks its set-up of 5.1 at 44.1 and 48 kHz.
    constexpr int rate = 22050;
    const test::TempDir dir;
    std::vector<float> centre(rate * 6, 0.0f);
    const auto tone = test::sine(rate, 1, rate, 440.0, 0.5f);
    for (std::size_t i = 0; i < tone.size(); ++i) centre[i * 6 + 1] = tone[i];  // Vorbis order: the centre is second
    const auto path = chained_ogg(dir, 2, rate, test::sine(rate, 2, rate, 440.0, 0.5f), 6, rate, centre);

    const auto result = decode_audio_file(path);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->channels, 2);
    EXPECT_EQ(result->sample_rate, static_cast<std::uint32_t>(rate));
    ASSERT_GE(result->mono.size(), 2u * rate - 2600u);
    const double tone_rms = 0.5 / std::sqrt(2.0);
    for (const std::size_t channel : {0u, 1u}) {
        EXPECT_NEAR(channel_rms(result->samples, 2, channel, 2500, 17000), tone_rms, 0.02) << "first part " << channel;
        EXPECT_NEAR(channel_rms(result->samples, 2, channel, rate + 2500, 17000), tone_rms / std::numbers::sqrt2, 0.02)
            << "second part, channel " << channel;
    }
}

TEST(DecodeCompressed, AudioDataOfWhichNoFrameDecodesIsAnError)
{
    // An IMA ADPCM WAV cut inside its first block's header: the data chunk holds bytes, but not one frame.
    const test::TempDir dir;
    test::write_sndfile(dir / "adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 22050,
                        test::sine(22050, 1, 22050, 440.0, 0.5f));
    auto bytes = test::read_bytes(dir / "adpcm.wav");
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t data = text.find("data");
    ASSERT_NE(data, std::string::npos);
    bytes.resize(data + 8 + 3);
    const std::uint32_t size = 3;
    for (int i = 0; i < 4; ++i)
        bytes[data + 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    test::write_bytes(dir / "cut.wav", bytes);

    const auto result = decode_audio_file(dir / "cut.wav");
    ASSERT_FALSE(result.ok()) << result->mono.size() << " frames";
    EXPECT_EQ(result.error().kind, MediaErrorKind::Decoder);

    // An empty data chunk is empty audio, not an error.
    test::write_bytes(dir / "empty.wav", test::wav_file_bytes({1, 1, 44100, 16, {}}));
    const auto empty = decode_audio_file(dir / "empty.wav");
    ASSERT_TRUE(empty.ok()) << empty.error().message;
    EXPECT_TRUE(empty->samples.empty());
}

TEST(DecodeCompressed, ADamagedOggEndDecodesUpToTheDamage)
{
    const test::TempDir dir;
    test::write_sndfile(dir / "ok.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050,
                        test::noisy_tone(22050 * 4, 1, 22050));
    const auto whole = decode_audio_file(dir / "ok.ogg");
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    auto bytes = test::read_bytes(dir / "ok.ogg");
    for (std::size_t i = bytes.size() * 9 / 10; i < bytes.size(); i += 7) bytes[i] ^= 0x5A;
    test::write_bytes(dir / "damaged.ogg", bytes);

    const auto damaged = decode_audio_file(dir / "damaged.ogg");
    ASSERT_TRUE(damaged.ok()) << damaged.error().message;
    EXPECT_GT(damaged->mono.size(), whole->mono.size() * 7 / 10);
    EXPECT_LE(damaged->mono.size(), whole->mono.size());
    // Up to the damage the samples are the undamaged ones.
    const std::size_t n = whole->mono.size() / 2;
    EXPECT_EQ(std::vector<float>(damaged->samples.begin(), damaged->samples.begin() + static_cast<long>(n)),
              std::vector<float>(whole->samples.begin(), whole->samples.begin() + static_cast<long>(n)));
}

TEST(DecodeAudioFile, AFileWithoutAudioFramesGivesAnEmptyResult)
{
    const test::TempDir dir;
    const struct {
        const char* what;
        test::WavBytes wav;
    } cases[] = {
        {"16-bit PCM, through the WAV reader", {1, 2, 44100, 16, {}}},
        {"64-bit float, through the framework, which finds no packet", {3, 2, 44100, 64, {}}},
    };
    for (const auto& c : cases) {
        test::write_bytes(dir / "empty.wav", test::wav_file_bytes(c.wav));
        const auto result = decode_audio_file(dir / "empty.wav");
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error().message;
        EXPECT_TRUE(result->samples.empty()) << c.what;
        EXPECT_TRUE(result->mono.empty()) << c.what;
        EXPECT_TRUE(result->display.empty()) << c.what;
        EXPECT_TRUE(result->pyramid.empty()) << c.what;
        EXPECT_EQ(result->duration_s, 0.0f) << c.what;
    }
}

TEST(DecodeCompressed, ReportsTheFailuresOfContainerTrackAndCodec)
{
    const test::TempDir dir;
    // An Ogg file holding one VP8 video stream: a container we read, without an audio track.
    std::vector<std::uint8_t> header = {'O', 'V', 'P', '8', '0', 1, 1, 0, 0, 16, 0, 16, 0, 0, 1, 0, 0, 1};
    test::put_le(header, 0x19000000, 4);  // 25 frames a second, big-endian
    test::put_le(header, 0x01000000, 4);
    auto video = test::ogg_page(2, 0, 0, header);
    const auto frame = test::ogg_page(4, 1, 1, {0x10, 0x02, 0x00, 0x9D, 0x01, 0x2A, 0x10, 0x00, 0x10, 0x00});
    video.insert(video.end(), frame.begin(), frame.end());
    test::write_bytes(dir / "video.ogg", video);
    // A WAV whose format tag names no codec at all.
    test::WavBytes unknown{0x7A7A, 1, 8000, 16, std::vector<std::uint8_t>(400, 0x11)};
    test::write_bytes(dir / "unknown.wav", test::wav_file_bytes(unknown));
    test::write_bytes(dir / "text", std::vector<std::uint8_t>(300, 'z'));

    const struct {
        const char* name;
        MediaErrorKind kind;
        const char* message;  // empty: the framework's own text
    } cases[] = {
        {"video.ogg", MediaErrorKind::NoAudioTrack, "no supported audio track found"},
        {"unknown.wav", MediaErrorKind::Unsupported, "unsupported feature: core (codec): unsupported audio codec"},
        {"text", MediaErrorKind::Probe, ""},  // no extension to hint with, and no container in it
    };
    for (const auto& c : cases) {
        const auto result = decode_compressed(dir / c.name);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error().kind, c.kind) << c.name << ": " << result.error().message;
        if (*c.message != '\0') {
            EXPECT_EQ(result.error().message, c.message);
        } else {
            EXPECT_FALSE(result.error().message.empty());
        }
    }
}

TEST(MediaFramework, AModuleThatCannotBeLoadedFailsDecodingWithTheLoadersText)
{
    const test::TempDir dir;
    test::write_sndfile(dir / "a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 32000, test::staircase(1000, 1));
    test::write_bytes(dir / "garbage.so", std::vector<std::uint8_t>(4096, 'z'));
    // The module cut short, as a copy that stopped halfway leaves it: the dynamic loader would map its segments
    // past the end of the file, and the first call into them would end the process with SIGBUS.
    for (const std::uintmax_t size : {std::uintmax_t{3000}, std::uintmax_t{20000}}) {
        const auto cut = dir / ("cut-" + std::to_string(size) + ".so");
        std::filesystem::copy_file(ZORVI_TEST_MEDIA_FRAMEWORK_FILE, cut);
        std::filesystem::resize_file(cut, size);
    }
    const struct {
        std::filesystem::path module;
        const char* says;  // part of the loader's text
    } cases[] = {
        {dir / "missing.so", "missing.so: cannot open shared object file"},
        {dir / "garbage.so", "garbage.so: invalid ELF header"},
        {"libm.so.6", "undefined symbol: zorvi_media_framework"},  // a library, but not the module
        {dir / "cut-3000.so", "cut-3000.so: damaged module file: it is 3000 bytes long"},
        {dir / "cut-20000.so", "cut-20000.so: damaged module file: it is 20000 bytes long"},
    };
    for (const auto& c : cases) {
        const auto loaded = load_media_framework(c.module);
        ASSERT_FALSE(loaded.ok()) << c.module;
        EXPECT_EQ(loaded.error().kind, MediaErrorKind::FrameworkUnavailable);
        EXPECT_EQ(loaded.error().message.rfind("audio decoding framework unavailable: ", 0), 0u)
            << loaded.error().message;
        EXPECT_NE(loaded.error().message.find(c.says), std::string::npos) << loaded.error().message;

        const auto decoded = decode_with_framework(loaded, dir / "a.flac");
        ASSERT_FALSE(decoded.ok()) << c.module;
        EXPECT_EQ(decoded.error().kind, MediaErrorKind::FrameworkUnavailable);
        EXPECT_EQ(decoded.error().message, loaded.error().message);
        // The file is looked at first: one that cannot be opened says so, framework or not.
        EXPECT_EQ(decode_with_framework(loaded, dir / "missing.flac").error().kind, MediaErrorKind::Io);
    }
}

// A streaming decode hands over whole frames, in order, that add up to the in-memory decode; a sink that
// answers false stops it at once with Stopped, for the WAV reader and the framework alike.
TEST(StreamAudioFile, HandsOverWholeFramesAndStopsWhenTheSinkSaysSo)
{
    struct Sink final : AudioSink {
        void begin(std::uint32_t r, std::uint16_t c, std::uint64_t) override
        {
            rate = r;
            channels = c;
            got.clear();
        }
        bool write(std::span<const float> v) override
        {
            whole = whole && v.size() % channels == 0;
            got.insert(got.end(), v.begin(), v.end());
            return ++calls < stop_after;
        }
        std::uint32_t rate = 0;
        std::uint16_t channels = 1;
        std::vector<float> got;
        bool whole = true;
        int calls = 0;
        int stop_after = 1 << 30;
    };
    const test::TempDir dir;
    const auto long_audio = test::staircase(400000, 2);
    test::write_sndfile(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, long_audio);
    test::write_sndfile(dir / "a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, long_audio);
    for (const char* name : {"a.wav", "a.flac"}) {
        Sink all;
        const auto streamed = stream_audio_file(dir / name, all);
        ASSERT_TRUE(streamed.ok()) << name;
        const auto whole = decode_audio_file(dir / name);
        ASSERT_TRUE(whole.ok()) << name;
        EXPECT_EQ(all.got, whole->samples) << name;
        EXPECT_TRUE(all.whole) << name;
        EXPECT_GT(all.calls, 1) << name;  // in chunks, not the file at once
        EXPECT_EQ(streamed->frames, whole->samples.size() / 2) << name;
        EXPECT_EQ(all.rate, 44100u);

        Sink first;
        first.stop_after = 1;
        const auto stopped = stream_audio_file(dir / name, first);
        ASSERT_FALSE(stopped.ok()) << name;
        EXPECT_EQ(stopped.error().kind, MediaErrorKind::Stopped) << name;
        EXPECT_EQ(first.calls, 1) << name;
    }
}

// The sink works on one chunk while the decoder fills the next: a write returns while the sink is still busy
// with the chunk before, the chunks arrive whole and in order, a sink that wants no more stops the next write,
// and what the sink throws reaches the decoder's thread.
TEST(SinkPipeline, OverlapsTheSinkWithTheDecoderAndKeepsOrderStopsAndFailures)
{
    struct Sink final : AudioSink {
        void begin(std::uint32_t, std::uint16_t, std::uint64_t) override {}
        bool write(std::span<const float> v) override
        {
            std::unique_lock lock(mutex);
            thread = std::this_thread::get_id();
            if (got.empty()) released = go.wait_for(lock, std::chrono::seconds(60), [this] { return let_go; });
            got.insert(got.end(), v.begin(), v.end());
            if (static_cast<int>(got.size()) >= throw_at) throw std::bad_alloc();
            return static_cast<int>(got.size()) < stop_at;
        }
        void let_first_go()
        {
            std::lock_guard lock(mutex);
            let_go = true;
            go.notify_all();
        }
        std::mutex mutex;
        std::condition_variable go;
        bool let_go = false;
        bool released = false;
        std::thread::id thread;
        std::vector<float> got;
        int stop_at = 1 << 30;
        int throw_at = 1 << 30;
    };

    Sink all;
    {
        SinkPipeline pipeline(all);
        std::vector<float> chunk{1, 2};
        ASSERT_TRUE(pipeline.write(chunk));  // returns with the sink still held on this chunk
        EXPECT_TRUE(chunk.empty());
        chunk = {3, 4, 5};
        all.let_first_go();
        ASSERT_TRUE(pipeline.write(chunk));
        ASSERT_TRUE(pipeline.finish());
    }
    EXPECT_TRUE(all.released);
    EXPECT_EQ(all.got, (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_NE(all.thread, std::this_thread::get_id());

    Sink stopping;
    stopping.stop_at = 2;
    stopping.let_go = true;
    {
        SinkPipeline pipeline(stopping);
        std::vector<float> chunk{1, 2};
        ASSERT_TRUE(pipeline.write(chunk));
        chunk = {3};
        EXPECT_FALSE(pipeline.write(chunk));  // the sink said stop after the first chunk
        EXPECT_FALSE(pipeline.finish());
    }
    EXPECT_EQ(stopping.got, (std::vector<float>{1, 2}));

    Sink failing;
    failing.throw_at = 1;
    failing.let_go = true;
    SinkPipeline pipeline(failing);
    std::vector<float> chunk{1};
    ASSERT_TRUE(pipeline.write(chunk));
    EXPECT_THROW(pipeline.finish(), std::bad_alloc);
}

// The module is looked for beside the program first, then in its installed place (prefix/lib/zorvi-studio for
// prefix/bin), then where the build put it, but that last only for a program inside the build folder: a build folder
// moved or copied elsewhere loads its own module, and an installed program never the one at its build's path.
TEST(MediaFramework, IsFoundBesideTheProgramThenInstalledThenInTheBuildOnlyFromInsideIt)
{
    const std::filesystem::path build = "/b/build";
    const std::filesystem::path built = build / "libs/daw-media/m.so";
    struct Case {
        const char* name;
        std::filesystem::path program_folder;
        std::vector<std::filesystem::path> places;
    };
    const std::vector<Case> cases{
        {"a test in the build",
         build / "libs/daw-media/tests",
         {build / "libs/daw-media/tests/m.so", build / "libs/daw-media/tests/../lib/zorvi-studio/m.so", built}},
        {"the module's own folder",
         build / "libs/daw-media",
         {built, build / "libs/daw-media/../lib/zorvi-studio/m.so"}},
        {"installed", "/usr/bin", {"/usr/bin/m.so", "/usr/bin/../lib/zorvi-studio/m.so"}},
        {"a folder whose name only begins as the build's",
         "/b/build2/app",
         {"/b/build2/app/m.so", "/b/build2/app/../lib/zorvi-studio/m.so"}},
        {"the program's folder unknown", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(media_framework_places(c.program_folder, build, built), c.places);
    }
}

TEST(MediaFramework, IsLoadedFromTheFirstPlaceThatHasIt)
{
    const test::TempDir dir;
    const std::filesystem::path built = ZORVI_TEST_MEDIA_FRAMEWORK_FILE;
    const std::filesystem::path beside = dir / "program";
    std::filesystem::create_directories(beside);
    std::filesystem::copy_file(built, beside / built.filename());
    // This test, inside the build, falls back to the build's own module last.
    EXPECT_EQ(media_framework_places(std::filesystem::read_symlink("/proc/self/exe").parent_path()).back(), built);

    // The build's own place gone (the folder moved): the copy beside the program still decodes.
    const auto moved = load_first_media_framework({beside / built.filename(), dir / "gone" / built.filename()});
    ASSERT_TRUE(moved.ok()) << moved.error().message;
    test::write_sndfile(dir / "a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 32000, test::staircase(1000, 1));
    EXPECT_TRUE(decode_with_framework(moved, dir / "a.flac").ok());

    const auto none = load_first_media_framework({dir / "x" / "m.so", dir / "y" / "m.so"});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, MediaErrorKind::FrameworkUnavailable);
    EXPECT_NE(none.error().message.find("module not found (looked in " + (dir / "x" / "m.so").string() + ", " +
                                        (dir / "y" / "m.so").string() + ")"),
              std::string::npos)
        << none.error().message;
}

struct ParamsDeleter {
    void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};

TEST(TrackFormat, FallsBackTo44100HzAndOneChannel)
{
    constexpr AVChannelOrder kCountOnly{};  // order 0: a number of channels without positions
    std::unique_ptr<AVCodecParameters, ParamsDeleter> params(avcodec_parameters_alloc());
    const struct {
        const char* what;
        AVMediaType type;
        int rate;
        AVChannelOrder order;
        int channels;
        std::uint32_t expected_rate;
        std::size_t expected_channels;
    } cases[] = {
        {"no rate, no layout", AVMEDIA_TYPE_AUDIO, 0, kCountOnly, 0, 44100, 1},
        {"named positions", AVMEDIA_TYPE_AUDIO, 48000, AV_CHANNEL_ORDER_NATIVE, 2, 48000, 2},
        {"discrete channels", AVMEDIA_TYPE_AUDIO, 8000, kCountOnly, 5, 8000, 5},
        {"first-order ambisonics", AVMEDIA_TYPE_AUDIO, 96000, AV_CHANNEL_ORDER_AMBISONIC, 4, 96000, 4},
    };
    for (const auto& c : cases) {
        params->codec_type = c.type;
        params->sample_rate = c.rate;
        av_channel_layout_uninit(&params->ch_layout);
        if (c.order == AV_CHANNEL_ORDER_NATIVE)
            av_channel_layout_default(&params->ch_layout, c.channels);
        else {
            params->ch_layout.order = c.order;
            params->ch_layout.nb_channels = c.channels;
        }
        const auto format = track_format(*params);
        ASSERT_TRUE(format.ok()) << c.what;
        EXPECT_EQ(format->sample_rate, c.expected_rate) << c.what;
        EXPECT_EQ(format->channels, c.expected_channels) << c.what;
    }
    params->codec_type = AVMEDIA_TYPE_VIDEO;
    const auto refused = track_format(*params);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "no audio codec parameters");
}

struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// A frame of `frames` samples in `format` whose sample i of channel k is the i-th of `values` plus k.
template <class T>
std::unique_ptr<AVFrame, FrameDeleter> make_frame(AVSampleFormat format, int channels, const std::vector<T>& values)
{
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    frame->format = format;
    frame->nb_samples = static_cast<int>(values.size());
    av_channel_layout_default(&frame->ch_layout, channels);
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (int k = 0; k < channels; ++k) {
            const T v = static_cast<T>(values[i] + static_cast<T>(k));
            if (planar)
                reinterpret_cast<T*>(frame->extended_data[k])[i] = v;
            else
                reinterpret_cast<T*>(
                    frame->extended_data[0])[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)] = v;
        }
    }
    return frame;
}

TEST(AppendFrameSamples, ConvertsEverySampleFormatToInterleavedFloats)
{
    std::vector<float> out;
    ASSERT_TRUE(append_frame_samples(out, *make_frame<std::uint8_t>(AV_SAMPLE_FMT_U8, 1, {0, 128, 255}), 1));
    EXPECT_EQ(out, (std::vector<float>{-1.0f, 0.0f, 127.0f / 128}));

    out.clear();
    ASSERT_TRUE(append_frame_samples(out, *make_frame<std::int16_t>(AV_SAMPLE_FMT_S16P, 2, {-32768, 16384}), 2));
    EXPECT_EQ(out, (std::vector<float>{-1.0f, -32767.0f / 32768, 0.5f, 16385.0f / 32768}));

    out.clear();
    ASSERT_TRUE(
        append_frame_samples(out, *make_frame<std::int32_t>(AV_SAMPLE_FMT_S32, 1, {2147483647, -2147483647 - 1}), 1));
    EXPECT_EQ(out, (std::vector<float>{1.0f, -1.0f}));

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    out.clear();
    ASSERT_TRUE(append_frame_samples(out, *make_frame<float>(AV_SAMPLE_FMT_FLTP, 1, {0.25f, nan, 1e30f}), 1));
    EXPECT_EQ(out, (std::vector<float>{0.25f, 0.0f, 1e30f}));

    out.clear();
    ASSERT_TRUE(append_frame_samples(out, *make_frame<double>(AV_SAMPLE_FMT_DBL, 1, {0.5, 1e300}), 1));
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.0f}));  // beyond float range: not a sample value
}

TEST(AppendFrameSamples, MapsAFrameWithAnotherChannelCountOntoTheTrack)
{
    std::vector<float> out;
    // A mono frame in a stereo track: both channels carry it.
    ASSERT_TRUE(append_frame_samples(out, *make_frame<float>(AV_SAMPLE_FMT_FLTP, 1, {0.1f, 0.2f}), 2));
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
    // A stereo frame (right = left + 1) in a mono track: the left channel.
    out.clear();
    ASSERT_TRUE(append_frame_samples(out, *make_frame<float>(AV_SAMPLE_FMT_FLT, 2, {0.1f, 0.2f}), 1));
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f}));
    // Three channels of a packed frame into a stereo track keep the first two.
    out.clear();
    ASSERT_TRUE(append_frame_samples(out, *make_frame<std::int16_t>(AV_SAMPLE_FMT_S16, 3, {0}), 2));
    EXPECT_EQ(out, (std::vector<float>{0.0f, 1.0f / 32768}));
}

// A packed float frame of `layout` from interleaved values, at `rate`.
std::unique_ptr<AVFrame, FrameDeleter> float_frame(const AVChannelLayout& layout, int rate,
                                                   const std::vector<float>& values)
{
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLT;
    frame->sample_rate = rate;
    frame->nb_samples = static_cast<int>(values.size()) / layout.nb_channels;
    EXPECT_EQ(av_channel_layout_copy(&frame->ch_layout, &layout), 0);
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    std::copy(values.begin(), values.end(), reinterpret_cast<float*>(frame->extended_data[0]));
    return frame;
}

// A layout of named positions, or (mask 0) of `channels` channels without positions.
AVChannelLayout layout_of(std::uint64_t mask, int channels = 0)
{
    AVChannelLayout layout{};
    if (mask != 0) {
        EXPECT_EQ(av_channel_layout_from_mask(&layout, mask), 0);
    } else {
        layout.order = AV_CHANNEL_ORDER_UNSPEC;
        layout.nb_channels = channels;
    }
    return layout;
}

TEST(PartFollow, MixesAPartOfAnotherLayoutIntoTheTracksWithTheStandardMatrix)
{
    constexpr float h = 0.70710677f;  // -3 dB, the standard matrix's weight of a centre in a left or right
    const struct {
        const char* what;
        std::uint64_t track, part;
        std::vector<float> in, expected;
    } cases[] = {
        {"a track's own layout passes unchanged",
         AV_CH_LAYOUT_STEREO,
         AV_CH_LAYOUT_STEREO,
         {0.5f, -0.25f},
         {0.5f, -0.25f}},
        // 5.1 in FFmpeg's order: left, right, centre, LFE, back left, back right.
        {"a 5.1 centre reaches left and right",
         AV_CH_LAYOUT_STEREO,
         AV_CH_LAYOUT_5POINT1_BACK,
         {0, 0, 0.5f, 0, 0, 0},
         {0.5f * h, 0.5f * h}},
        {"5.1 left and back right",
         AV_CH_LAYOUT_STEREO,
         AV_CH_LAYOUT_5POINT1_BACK,
         {0.5f, 0, 0, 0, 0, 0.25f},
         {0.5f, 0.25f * h}},
        {"mono reaches both channels", AV_CH_LAYOUT_STEREO, AV_CH_LAYOUT_MONO, {0.5f}, {0.5f * h, 0.5f * h}},
        {"stereo into 5.1 stays left and right",
         AV_CH_LAYOUT_5POINT1_BACK,
         AV_CH_LAYOUT_STEREO,
         {0.5f, -0.25f},
         {0.5f, -0.25f, 0, 0, 0, 0}},
        // Nine channels name no positions and have no default layout: the first ones are kept, in order.
        {"channels without positions", AV_CH_LAYOUT_STEREO, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2}},
    };
    for (const auto& c : cases) {
        const AVChannelLayout track = layout_of(c.track);
        const AVChannelLayout part = layout_of(c.part, 9);
        PartFollow follow(44100, track, static_cast<std::size_t>(track.nb_channels));
        std::vector<float> out;
        follow.append(out, *float_frame(part, 44100, c.in));
        follow.finish(out);
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-6) << c.what << " [" << i << "]";
    }
}

}  // namespace
}  // namespace daw
