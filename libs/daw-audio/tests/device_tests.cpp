// Opening the output through the device layer, the data callbacks per sample format and the conversions.

#include "support/fake_host.hpp"
#include "support/rig.hpp"

#include <daw/audio/device_callbacks.hpp>
#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace daw {
namespace {

using testing::constant;
using testing::FakeHost;
using testing::FakeSetup;

// This binary checks that no start line appears: ZORVI_LOG is unset before anything reads it.
const bool kLogUnset = [] { return ::unsetenv("ZORVI_LOG") == 0; }();

// Opens an engine on a fake host shaped by `setup` and turns the outcome into text. A start that
// works gives "started", which none of the expected messages equals, so a failure that goes
// unreported shows up as a plain mismatch.
std::string start_error(FakeSetup setup)
{
    FakeHost host(std::move(setup));
    // `started` is declared after `host`, so an engine that did start is destroyed before the host
    // it was opened on.
    auto started = engine_start(make_shared_transport(), host);
    if (auto* error = std::get_if<EngineError>(&started)) return engine_error_text(*error);
    return "started";
}

// Each setup spoils one thing only, so the message can be tied to a single step of the start. A
// configuration error and the two formats without a callback (I24, F64) share one text and the
// device's "input only" is left out of it, while build and play errors carry the device's own
// words after the colon.
TEST(EngineStart, ReportsEachFailureInPortuguese)
{
    FakeSetup none;
    none.has_device = false;
    FakeSetup no_config;
    no_config.config = DeviceError{"input only"};
    FakeSetup int24;
    int24.config = OutputConfig{48000, 2, SampleFormat::I24};
    FakeSetup f64;
    f64.config = OutputConfig{48000, 2, SampleFormat::F64};
    FakeSetup build;
    build.build_error = "busy";
    FakeSetup play;
    play.play_error = "gone";
    EXPECT_EQ(start_error(none), "nenhum dispositivo de áudio encontrado");
    EXPECT_EQ(start_error(no_config), "configuração de áudio não suportada");
    EXPECT_EQ(start_error(int24), "configuração de áudio não suportada");
    EXPECT_EQ(start_error(f64), "configuração de áudio não suportada");
    EXPECT_EQ(start_error(build), "erro ao criar stream: busy");
    EXPECT_EQ(start_error(play), "erro ao iniciar stream: gone");
}

// The play step fails after the stream has been built, so `host.stream` exists and there is
// something to clean up. The transport's count of 1 is the test's own pointer: anything still
// holding the render's side would make it 2 or more.
TEST(EngineStart, AFailedStartLeavesNoStreamBehind)
{
    FakeSetup play;
    play.play_error = "gone";
    FakeHost host(play);
    auto transport = make_shared_transport();
    auto started = engine_start(transport, host);
    ASSERT_TRUE(std::holds_alternative<EngineError>(started));
    EXPECT_TRUE(host.stream->destroyed);
    EXPECT_EQ(transport.use_count(), 1);  // the render context went with it
}

// Rate, channels and buffer size are all taken from the fake device, and the sample cache has to
// get the same rate, because files are converted to it when loaded. At 44100 Hz, 4410 frames are
// 100 ms.
TEST(EngineStart, TakesTheDevicesRateAndChannels)
{
    FakeSetup setup;
    setup.config = OutputConfig{44100, 6, SampleFormat::F32};
    setup.buffer_frames = 4410;
    FakeHost host(setup);
    ::testing::internal::CaptureStderr();
    // Stderr is captured around the start alone, so the empty text below speaks for engine_start
    // and nothing else.
    auto started = engine_start(make_shared_transport(), host);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // no start line without ZORVI_LOG
    ASSERT_TRUE(std::holds_alternative<Engine>(started));
    Engine& engine = std::get<Engine>(started);
    EXPECT_EQ(engine.sample_rate, 44100u);
    EXPECT_EQ(engine.buffer_size, 4410u);  // what the stream really buffers
    EXPECT_EQ(engine.channels, 6);
    EXPECT_EQ(engine.sample_cache->cache.engine_rate, 44100u);
    EXPECT_TRUE(host.stream->playing);

    // The callbacks render with the stored shape: six channels, left and right first.
    ASSERT_TRUE(trigger_queue_push(*engine.trigger_queue, Trigger{constant(100, 0.5f, 0.5f), 1.0f, -1.0f}));
    // The 12 counts samples, not frames: two frames of six channels. The trigger's pan of -1
    // leaves 0.5 on the left and 0 on the right, and the other four channels stay at 0.
    const auto out = testing::pull_f32(*host.stream, 12);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0}));
}

// A device that reports 0 channels still starts, and the engine stores 1, so a frame is never zero
// samples wide.
TEST(EngineStart, AZeroChannelDeviceCountsAsOne)
{
    FakeSetup setup;
    setup.config = OutputConfig{48000, 0, SampleFormat::F32};
    FakeHost host(setup);
    auto started = engine_start(make_shared_transport(), host);
    ASSERT_TRUE(std::holds_alternative<Engine>(started));
    EXPECT_EQ(std::get<Engine>(started).channels, 1);
}

// Fills the queue to its capacity, checks that one more is refused, then lets a single callback
// run. The count must drop to 0 in that one callback, not over several.
TEST(EngineStart, TheRenderTakesTheWholeQueueOfSixtyFour)
{
    FakeHost host;
    auto started = engine_start(make_shared_transport(), host);
    Engine& engine = std::get<Engine>(started);
    auto s = constant(10, 0, 0);
    for (std::size_t i = 0; i < kTriggerCapacity; ++i)
        ASSERT_TRUE(trigger_queue_push(*engine.trigger_queue, Trigger{s, 1, 0}));
    EXPECT_FALSE(trigger_queue_push(*engine.trigger_queue, Trigger{s, 1, 0}));
    // These 64 are samples of output and have nothing to do with the number of triggers; the queue
    // is emptied whatever the buffer's length.
    testing::pull_f32(*host.stream, 64);
    EXPECT_EQ(engine.trigger_queue->count, 0u);
}

TEST(OutputLatency, OpensAtTheDevicesHighDefaultAndDoublesUpToTheCap)
{
    const struct {
        double device_high;
        double first;
    } opened[] = {
        {0.0348, 0.0348},
        {0.3, kOutputLatencyCap},
        {kOutputLatencyCap, kOutputLatencyCap},
        {0.0, kOutputLatencyFallback},
        {-1.0, kOutputLatencyFallback},
        {NAN, kOutputLatencyFallback},
        {INFINITY, kOutputLatencyFallback},
    };
    for (const auto& c : opened) EXPECT_EQ(initial_output_latency(c.device_high), c.first) << c.device_high;
    // One raise doubles the latency: 0.07 gives 0.14, and 0.14 would give 0.28, so it stops at the
    // cap. Zero and NaN go straight to the cap, since doubling them would never get anywhere.
    const struct {
        double from;
        double to;
    } raised[] = {
        {0.035, 0.07},
        {0.07, 0.14},
        {0.14, kOutputLatencyCap},
        {kOutputLatencyCap, kOutputLatencyCap},
        {0.0, kOutputLatencyCap},
        {NAN, kOutputLatencyCap},
    };
    // Exact comparison works here because doubling a floating-point number only changes its
    // exponent.
    for (const auto& c : raised) EXPECT_EQ(raised_output_latency(c.from), c.to) << c.from;
    // More than a stop of the whole machine (a tenth of a second, seen on a loaded virtual machine) and a period.
    EXPECT_GE(kOutputLatencyCap, 0.2);
}

// Sound played between two looks is the first delay plus the 417 frames handed over (8.7 ms) less
// the second delay. In the jitter case 8.7 ms played in 11.7 ms, 3 ms short, which is tolerated;
// with 13.7 ms passed it is 5 ms short and counts as dry. In the stood-still case 33.6 + 8.7 -
// 42.3 is 0 ms played in 43.3 ms.
TEST(OutputLatency, AGapIsLessSoundPlayedThanTimePassed)
{
    // Looks taken by a stream at 48000 Hz asking for 417 frames (8.7 ms) a time, as the pulse plugin's delays read.
    const struct {
        const char* name;
        DeviceDelay before, after;
        bool dry;
    } cases[] = {
        {"steady", {10.0, 0.0331, 417}, {10.0087, 0.0329, 417}, false},
        {"several buffers asked for at one look", {10.0, 0.0163, 417}, {10.0001, 0.0250, 417}, false},
        {"the measure's jitter", {10.0, 0.0300, 417}, {10.0117, 0.0300, 417}, false},
        {"5 ms of silence", {10.0, 0.0300, 417}, {10.0137, 0.0300, 417}, true},
        {"the device stood still with sound in hand", {10.0, 0.0336, 417}, {10.0433, 0.0423, 417}, true},
        {"a callback later than what the device held", {10.0, 0.0336, 417}, {10.0800, 0.0050, 417}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ran_dry_between(c.before, c.after, 48000.0), c.dry) << c.name;
    // A whole second with an unchanged delay would be a gap at any real rate, but at rate 0 frames
    // cannot be turned into time, so the answer is no.
    EXPECT_FALSE(ran_dry_between({10.0, 0.03, 417}, {11.0, 0.03, 417}, 0.0));
}

// 0.099955 s at 44100 Hz is 4408.02 frames, hence 4408. Negative, NaN and infinite products must
// be caught before the cast, because converting them to an unsigned integer is undefined in C++;
// they count as 0 frames.
TEST(OutputLatency, FramesAtTheStreamsRate)
{
    const struct {
        double seconds;
        double rate;
        std::uint32_t frames;
    } cases[] = {
        {0.1, 48000, 4800}, {0.099955, 44100, 4408}, {0.0, 48000, 0}, {-0.1, 48000, 0}, {NAN, 48000, 0},
        {0.1, 0, 0},        {INFINITY, 48000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(latency_frames(c.seconds, c.rate), c.frames) << c.seconds << " s at " << c.rate;
}

// The scale is 32767 on both sides and the fraction is cut towards zero: 0.5 is 16383.5 and
// becomes 16383, -0.5 becomes -16383. Input beyond ±1 is clamped first, so -2 gives -32767, and
// NaN becomes silence.
TEST(Conversion, SignedSixteenBit)
{
    const struct {
        float in;
        std::int16_t out;
    } cases[] = {
        {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16383}, {-0.5f, -16383},
        {2.0f, 32767}, {-2.0f, -32767}, {0.0f, 0},     {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(sample_to_i16(c.in), c.out) << c.in;
}

// The range -1 to 1 is moved onto 0 to 65535, so silence sits in the middle: 32767.5, cut to
// 32767. NaN has to land there too, as 0 would be a full swing down.
TEST(Conversion, UnsignedSixteenBit)
{
    const struct {
        float in;
        std::uint16_t out;
    } cases[] = {
        {-1.0f, 0}, {0.0f, 32767}, {1.0f, 65535}, {-3.0f, 0}, {3.0f, 65535}, {NAN, 32767},
    };
    for (const auto& c : cases) EXPECT_EQ(sample_to_u16(c.in), c.out) << c.in;
}

// A mono device gets the mean of left and right: pan -1 leaves 0.5 and 0, so 0.25, which then
// passes the soft clip before the conversion to integers.
TEST(DataCallbacks, SixteenBitDevicesGetConvertedSamples)
{
    for (SampleFormat format : {SampleFormat::I16, SampleFormat::U16}) {
        FakeSetup setup;
        setup.config = OutputConfig{48000, 1, format};
        FakeHost host(setup);
        auto started = engine_start(make_shared_transport(), host);
        Engine& engine = std::get<Engine>(started);
        // Longer than the converter's scratch buffer: the voice sounds through every piece.
        const std::size_t n = kDeviceScratch + 1000;
        // The voice has to outlast the `n` frames pulled, or the last sample would be silence and
        // say nothing about the later pieces.
        ASSERT_TRUE(trigger_queue_push(*engine.trigger_queue, Trigger{constant(20000, 0.5f, 0.5f), 1.0f, -1.0f}));
        const float mono = soft_clip(0.25f);
        if (format == SampleFormat::I16) {
            std::vector<std::int16_t> out(n, 1);
            // The callbacks are told apart by their place in the variant: 1 takes signed and 2
            // unsigned 16-bit buffers. The buffers start filled with 1, so a sample the callback
            // skipped cannot pass for the expected value.
            std::get<1>(host.stream->callbacks.data)(out, OutputTiming{});
            EXPECT_EQ(out.front(), sample_to_i16(mono));
            EXPECT_EQ(out.back(), sample_to_i16(mono));
        } else {
            std::vector<std::uint16_t> out(n, 1);
            std::get<2>(host.stream->callbacks.data)(out, OutputTiming{});
            EXPECT_EQ(out.front(), sample_to_u16(mono));
            EXPECT_EQ(out.back(), sample_to_u16(mono));
        }
    }
}

// A null pointer is what getenv returns for an unset variable, and it leaves the log off.
// Otherwise the value's meaning is not looked at, only whether it is valid UTF-8: 0xff never
// occurs in it, and 0xc3 needs a second byte.
TEST(EngineLog, EnabledByAnyValidText)
{
    EXPECT_FALSE(log_value_enables(nullptr));
    EXPECT_TRUE(log_value_enables(""));
    EXPECT_TRUE(log_value_enables("1"));
    EXPECT_TRUE(log_value_enables("sí"));
    EXPECT_FALSE(log_value_enables("\xff"));
    EXPECT_FALSE(log_value_enables("\xc3"));
    EXPECT_FALSE(log_value_enables("\xed\xa0\x80"));  // a surrogate is not text
}

}  // namespace
}  // namespace daw
