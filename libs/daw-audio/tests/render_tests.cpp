// The buffer pipeline: output curve, pan law, channel mapping, voice pool, transport synchronisation.

#include "support/rig.hpp"

#include <daw/audio/render.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace daw {
namespace {

using testing::constant;
using testing::Rig;

// Drives the audio render one buffer at a time and checks both the samples that come out and the
// state left behind. A test places voices directly, queues triggers, publishes snapshots or edits
// the transport, then renders, and the next buffer picks the change up. The transport counts in
// whole ticks while the render's position counts in samples, so many checks compare the two after
// a write-back. A rig carries its state from one buffer to the next, which makes the order of
// edits and renders part of each test; the tables build a fresh rig per row.
TEST(SoftClip, FollowsTheCurve)
{
    // Above the knee at 0.6 the expected values follow 0.6 + 0.4 × tanh((|x| − 0.6) / 0.4) with
    // the input's sign: 0.8 gives 0.6 + 0.4 × tanh(0.5) = 0.78485. However loud the input, the
    // result stays within ±1.
    const struct {
        float in, out;
    } cases[] = {
        {0.0f, 0.0f},     {0.3f, 0.3f},       {0.6f, 0.6f},     {-0.6f, -0.6f},     {0.8f, 0.78485f},
        {1.0f, 0.90464f}, {-1.0f, -0.90464f}, {2.0f, 0.99927f}, {-2.0f, -0.99927f},
    };
    for (const auto& c : cases) EXPECT_NEAR(soft_clip(c.in), c.out, 1e-5f) << c.in;
    EXPECT_EQ(soft_clip(0.45f), 0.45f);  // untouched below the knee
}

TEST(EqualPowerGains, PanLaw)
{
    // The gains are the cosine and sine of (pan + 1) × π/4, times the gain. At full right the left
    // side is the cosine of a double π/2, about 6.1e-17 and not 0; EXPECT_FLOAT_EQ compares within
    // 4 units in the last place, so a plain zero or a cosine taken in float would fail.
    const struct {
        float pan, gain, left, right;
    } cases[] = {
        {0.0f, 1.0f, 0.70710677f, 0.70710677f},
        {0.0f, 0.5f, 0.35355338f, 0.35355338f},
        {-1.0f, 1.0f, 1.0f, 0.0f},
        {-3.0f, 1.0f, 1.0f, 0.0f},  // clamped to full left
        {1.0f, 1.0f, 6.123234e-17f, 1.0f},
        {7.0f, 2.0f, 1.2246469e-16f, 2.0f},
    };
    for (const auto& c : cases) {
        const auto [l, r] = equal_power_gains(c.pan, c.gain);
        EXPECT_FLOAT_EQ(l, c.left) << c.pan;
        EXPECT_FLOAT_EQ(r, c.right) << c.pan;
    }
}

TEST(Render, MapsStereoOntoTheDeviceChannels)
{
    // Mono is the average of both sides, 0.35 here; channels past the second get silence. The
    // values stay below the soft clip's knee, so the stereo ones arrive unchanged.
    const struct {
        std::uint16_t channels;
        std::vector<float> frame;
    } cases[] = {
        {1, {soft_clip((0.5f + 0.2f) * 0.5f)}},
        {2, {0.5f, 0.2f}},
        {6, {0.5f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Rig rig;
        // The two gains go straight to the voice, without the pan law, so a sample of 1.0 comes
        // out as the gain itself.
        allocate_voice(*rig.ctx, constant(1000, 1.0f, 1.0f), 0.5f, 0.2f, 0);
        const auto out = rig.render(4, c.channels);
        ASSERT_EQ(out.size(), 4u * c.channels);
        for (std::size_t f = 0; f < 4; ++f)
            for (std::size_t ch = 0; ch < c.channels; ++ch)
                EXPECT_FLOAT_EQ(out[f * c.channels + ch], c.frame[ch]) << c.channels << " channels, frame " << f;
    }
}

TEST(Render, BufferLengthCountsFramesOfAllChannels)
{
    Rig rig;
    allocate_voice(*rig.ctx, constant(2000, 0.1f, 0.1f), 1.0f, 1.0f, 0);
    std::vector<float> out(960);
    // 960 interleaved samples on two channels are 480 frames, and a voice advances by frames.
    render_block(*rig.ctx, out, 2, 48000);
    EXPECT_EQ(rig.ctx->voices[0].position, 480.0);
}

TEST(Render, TooShortABufferStaysSilentAndTriesNoLock)
{
    Rig rig;
    ASSERT_TRUE(trigger_queue_push(*rig.queue, Trigger{constant(10, 1, 1), 1.0f, 0.0f}));
    // One sample can't hold a stereo frame, and a rate of 0 gives no time base. The buffer is
    // filled with 5 beforehand, so the zeros must really be written even on this early way out.
    for (const auto& [samples, rate] : {std::pair{std::size_t{1}, 48000u}, std::pair{std::size_t{64}, 0u}}) {
        std::vector<float> out(samples, 5.0f);
        render_block(*rig.ctx, out, 2, rate);
        for (float v : out) EXPECT_EQ(v, 0.0f);
    }
    EXPECT_EQ(rig.queue->count, 1u);                                                 // the queue was never taken
    EXPECT_EQ(rig.ctx->last_start_tick, std::numeric_limits<std::uint64_t>::max());  // nor the transport read
}

TEST(VoicePool, TakesTheFirstFreeSlotElseStealsRoundRobin)
{
    Rig rig;
    auto s = constant(10000, 0.0f, 0.0f);
    for (std::size_t i = 0; i < kVoiceCount; ++i) allocate_voice(*rig.ctx, s, 1, 1, 0);
    EXPECT_EQ(rig.ctx->steal_cursor, 0u);  // free slots were taken without moving the cursor

    auto marked = [](float v) { return constant(10, v, v); };
    // The pool is full now, so each new voice replaces the one at the cursor and moves it on:
    // slots 0 and 1, leaving the cursor at 2.
    allocate_voice(*rig.ctx, marked(1), 1, 1, 0);
    allocate_voice(*rig.ctx, marked(2), 1, 1, 0);
    EXPECT_EQ(rig.ctx->voices[0].sample->left[0], 1.0f);
    EXPECT_EQ(rig.ctx->voices[1].sample->left[0], 2.0f);
    EXPECT_EQ(rig.ctx->steal_cursor, 2u);

    // A hole far from the cursor must be found before anything is stolen; otherwise slot 2 would
    // lose its voice while 40 stands empty.
    rig.ctx->voices[40].sample.reset();
    allocate_voice(*rig.ctx, marked(3), 1, 1, 0);
    EXPECT_EQ(rig.ctx->voices[40].sample->left[0], 3.0f);
    EXPECT_EQ(rig.ctx->steal_cursor, 2u);
}

TEST(VoicePool, ASampleSoundsForItsLengthThenFreesItsSlot)
{
    Rig rig;
    allocate_voice(*rig.ctx, constant(100, 1.0f, 1.0f), 0.5f, 0.5f, 0);
    auto out = rig.render(100);
    for (std::size_t f = 0; f < 100; ++f) ASSERT_EQ(out[f * 2], 0.5f) << f;
    EXPECT_TRUE(rig.ctx->voices[0].sample);  // not yet noticed as ended
    // The slot is freed only when a later buffer finds the voice with nothing left to play, so it
    // takes one more frame to see it go.
    out = rig.render(1);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_FALSE(rig.ctx->voices[0].sample);
}

TEST(VoicePool, DelayedVoiceStartsAtItsFrame)
{
    Rig rig;
    // The staircase holds (n + 1) / 65536 at frame n, so each output value tells which source
    // frame was read: output 599 is source frame 299.
    allocate_voice(*rig.ctx, testing::staircase(1000), 1.0f, 1.0f, 300);
    const auto out = rig.render(600);  // spans two mixing chunks
    EXPECT_EQ(out[299 * 2], 0.0f);
    EXPECT_FLOAT_EQ(out[300 * 2], 1.0f / 65536.0f);
    EXPECT_FLOAT_EQ(out[599 * 2], 300.0f / 65536.0f);
}

TEST(Render, TriggersPlayWithThePanLaw)
{
    Rig rig;
    ASSERT_TRUE(trigger_queue_push(*rig.queue, Trigger{constant(100, 0.5f, 0.5f), 1.0f, 0.0f}));
    ASSERT_TRUE(trigger_queue_push(*rig.queue, Trigger{constant(100, 0.25f, 0.25f), 1.0f, -3.0f}));
    const auto out = rig.render(8);
    // The centred trigger adds 0.35355 and the one clamped to full left 0.25. Their sum, 0.60355,
    // is just past the knee, where the curve takes off only about 1e-7, within the tolerance of
    // the comparison.
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.70710677f + 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.5f * 0.70710677f);
    EXPECT_EQ(rig.queue->count, 0u);
}

TEST(TriggerQueue, HoldsSixtyFourAndRefusesTheNext)
{
    TriggerQueue queue;
    auto s = constant(1, 0, 0);
    for (std::size_t i = 0; i < kTriggerCapacity; ++i) ASSERT_TRUE(trigger_queue_push(queue, Trigger{s, 1, 0}));
    EXPECT_FALSE(trigger_queue_push(queue, Trigger{s, 1, 0}));
    EXPECT_EQ(queue.count, kTriggerCapacity);
}

TEST(Snapshot, TheRenderAdoptsTheLastPublishedAndParksTheOld)
{
    Rig rig;
    // Holding a reference keeps the initial snapshot alive, so the pointer comparisons below can't
    // match a new object at a reused address.
    const SnapshotRef own = rig.ctx->snapshot;
    ArrangementSnapshot first;
    first.step_count = 1;
    rig.publish(first);
    ArrangementSnapshot second;
    second.step_count = 2;
    // Replaces the first before any buffer has run, so the render goes straight from its own
    // snapshot to step count 2.
    rig.publish(second);
    rig.render(16);
    EXPECT_EQ(rig.ctx->snapshot->step_count, 2u);
    EXPECT_EQ(rig.slot->retired, own);  // its release is left to the main thread
    // With nothing new published, a buffer must leave the parked snapshot where it is.
    rig.render(16);
    EXPECT_EQ(rig.slot->retired, own);
}

// At 48000 Hz, 120 bpm and 960 ticks per quarter one tick is 25 samples; at 44100 Hz 22.96875, so that a buffer
// ending on a whole beat reaches its tick only in exact arithmetic.
TEST(WriteBack, WritesTheTickReachedWrappedIntoTheLoop)
{
    // Second row: 15380 ticks are 384500 samples, 500 more reach 385000 or tick 15400, and taking
    // off the loop's 15360 leaves tick 40 at sample 1000. The tick is rounded down, while the
    // position keeps the fraction.
    const struct {
        std::uint32_t rate;
        std::uint64_t start;
        std::size_t frames;
        bool loop;
        std::uint64_t loop_start, loop_end, tick;
        double position;
    } cases[] = {
        {48000, 0, 480, false, 0, 15360, 19, 480.0},
        {48000, 15380, 500, true, 0, 15360, 40, 1000.0},
        {48000, 15380, 510, true, 0, 15360, 40, 1010.0},  // the reached 15400.4 ticks keep their 0.4 past the wrap
        {48000, 15380, 500, false, 0, 15360, 15400, 385000.0},
        {48000, 15380, 500, true, 15360, 15360, 15400, 385000.0},  // an empty loop never wraps
        {48000, 15300, 500, true, 0, 15360, 15320, 383000.0},
        {48000, 15340, 500, true, 15000, 15360, 15000, 375000.0},  // the buffer ends on the loop's end
        {44100, 0, 22050, false, 0, 15360, 960, 22050.0},          // one beat: 959.99999999999989 ticks
        {44100, 0, 44100 + 300, true, 0, 1920, 13, 300.0},         // two beats, then 300 frames from the start
        {44100, 0, 22050, true, 0, 960, 0, 0.0},                   // the buffer ends on the loop's end
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.edit([&](Transport& t) {
            t.start_tick = c.start;
            t.playing = true;
            t.loop_on = c.loop;
            t.loop_start_tick = c.loop_start;
            t.loop_end_tick = c.loop_end;
        });
        rig.render(c.frames, 2, c.rate);
        EXPECT_EQ(rig.state().start_tick, c.tick) << "from " << c.start << " at " << c.rate;
        EXPECT_DOUBLE_EQ(rig.ctx->position, c.position) << "from " << c.start << " at " << c.rate;
        // The render must remember the tick it wrote, or the next buffer would take its own write
        // for a seek.
        EXPECT_EQ(rig.ctx->last_start_tick, c.tick);
    }
}

TEST(WriteBack, TempoChangeKeepsTheBeatPosition)
{
    Rig rig;
    rig.edit([](Transport& t) { t.playing = true; });
    rig.render(480);  // 19.2 ticks: 480 samples at 120 bpm
    rig.edit([](Transport& t) { t.bpm = 60; });
    rig.render(480);
    // Rebuilding the position from the written tick, 19, would give 950 and lose the 0.2 tick.
    EXPECT_DOUBLE_EQ(rig.ctx->position, 960.0 + 480.0);  // the 19.2 ticks are 960 samples at 60 bpm
    EXPECT_EQ(rig.state().start_tick, 28u);              // then 9.6 ticks more
}

TEST(WriteBack, ASeekWrittenDuringTheBufferSurvives)
{
    Rig rig;
    rig.edit([](Transport& t) { t.playing = true; });
    rig.render(480);
    ASSERT_EQ(rig.state().start_tick, 19u);
    // The render has read tick 19; the main thread seeks before the write-back.
    rig.edit([](Transport& t) { t.start_tick = 4000; });
    // Called by hand because a whole render would read the seek first. The write-back must notice
    // that the tick is no longer the one the render knew and leave it alone; the next buffer then
    // moves to it.
    write_back_position(*rig.ctx, 480, 48000, rig.ctx->transport_seen);
    EXPECT_EQ(rig.state().start_tick, 4000u);
    rig.render(480);
    EXPECT_DOUBLE_EQ(rig.ctx->position, 4000.0 * 25.0 + 480.0);
}

TEST(Transport, TheFirstBufferIsNoSeek)
{
    Rig rig;
    rig.edit([](Transport& t) { t.start_tick = 960; });
    // Queued before the render has seen any tick: if taking up tick 960 counted as a seek, this
    // one-shot could be cut off at its start.
    ASSERT_TRUE(trigger_queue_push(*rig.queue, Trigger{constant(1000, 0.5f, 0.5f), 1.0f, -1.0f}));
    EXPECT_EQ(rig.render(16)[0], 0.5f);
    EXPECT_DOUBLE_EQ(rig.ctx->position, 24000.0);
    EXPECT_EQ(rig.busy_voices(), 1u);
}

// Playing, one buffer in (tick 19), with a long voice sounding.
void play_with_a_voice(Rig& rig)
{
    rig.edit([](Transport& t) { t.playing = true; });
    rig.render(480);
    // Far longer than the tests play, so the voice can only vanish by being released, not by
    // running out.
    allocate_voice(*rig.ctx, constant(100000, 0.1f, 0.1f), 1, 1, 0);
}

TEST(Transport, ASeekWhilePlayingReleasesTheVoicesAndMoves)
{
    Rig rig;
    play_with_a_voice(rig);
    // An ordinary buffer first: the tick moves from 19 to 38 by the render's own write, and the
    // voice must survive that.
    rig.render(480);
    EXPECT_EQ(rig.busy_voices(), 1u);
    rig.edit([](Transport& t) { t.start_tick = 960; });
    rig.render(480);
    EXPECT_EQ(rig.busy_voices(), 0u);
    EXPECT_EQ(rig.state().start_tick, 960u + 19u);
}

TEST(Transport, OneShotsSoundWhileStoppedAwayFromTheLastWrittenTick)
{
    Rig rig;
    rig.edit([](Transport& t) { t.start_tick = 3840; });  // stopped at bar 2: not a tick the render wrote
    // Takes up tick 3840 before the voice exists. While stopped nothing is written back, so the
    // render has to compare with the tick it last read; otherwise every buffer here would look
    // like a seek and silence the one-shot.
    rig.render(64);
    allocate_voice(*rig.ctx, constant(10000, 0.1f, 0.1f), 1, 1, 0);
    for (int i = 0; i < 10; ++i) {
        const auto out = rig.render(64);
        ASSERT_EQ(out[0], 0.1f) << "buffer " << i;
    }
    rig.edit([](Transport& t) { t.start_tick = 0; });  // a real seek releases them
    rig.render(64);
    EXPECT_EQ(rig.busy_voices(), 0u);
}

TEST(Transport, StoppingReleasesEveryVoiceAndFreezesThePosition)
{
    Rig rig;
    play_with_a_voice(rig);
    rig.edit([](Transport& t) { t.playing = false; });
    // Stopping puts the position back on the written tick: 480 samples were 19.2 ticks, and tick
    // 19 is sample 475.
    rig.render(480);
    EXPECT_EQ(rig.busy_voices(), 0u);
    EXPECT_EQ(rig.state().start_tick, 19u);
    rig.render(480);
    EXPECT_DOUBLE_EQ(rig.ctx->position, 475.0);  // back on tick 19 exactly, not advanced
}

TEST(Transport, TempoChangedWhileStoppedMovesThePosition)
{
    Rig rig;
    rig.edit([](Transport& t) { t.start_tick = 960; });
    rig.render(64);
    EXPECT_DOUBLE_EQ(rig.ctx->position, 24000.0);
    // The tick stays at 960, but at 60 bpm a tick lasts 50 samples instead of 25, so the position
    // has to be worked out again although nothing was sought.
    rig.edit([](Transport& t) { t.bpm = 60; });
    rig.render(64);
    EXPECT_DOUBLE_EQ(rig.ctx->position, 48000.0);
}

}  // namespace
}  // namespace daw
