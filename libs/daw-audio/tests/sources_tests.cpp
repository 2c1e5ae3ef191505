// Pattern stepping, clip playback and the metronome.

#include "support/clips.hpp"
#include "support/onsets.hpp"
#include "support/rig.hpp"

#include <daw/audio/sources.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace daw {
namespace {

using testing::clip_at;
using testing::constant;
using testing::one_clip;
using testing::Rig;
using testing::sound_onsets;
using testing::staircase;

constexpr double kStep = 6000.0;  // a sixteenth at 48000 Hz and 120 bpm
constexpr double kBeat = 24000.0;

PatternRowMix row_with(std::vector<std::uint8_t> steps, SampleHandle sample)
{
    PatternRowMix row;
    row.sample = std::move(sample);
    row.steps = std::move(steps);
    return row;
}

ArrangementSnapshot pattern(std::vector<PatternRowMix> rows, float swing = 0.0f, std::uint64_t step_count = 16)
{
    ArrangementSnapshot s;
    s.rows = std::move(rows);
    s.step_count = step_count;
    s.swing = swing;
    for (const auto& r : s.rows) s.any_solo = s.any_solo || r.soloed;
    return s;
}

std::vector<std::uint32_t> started_delays(const RenderContext& ctx)
{
    std::vector<std::uint32_t> delays;
    for (const Voice& v : ctx.voices)
        if (v.sample) delays.push_back(v.delay);
    return delays;
}

TEST(PatternStep, StepTimesWithSwing)
{
    const struct {
        float swing;
        double position;
        std::vector<std::uint32_t> delays;
    } cases[] = {
        {0.0f, 0.0, {0, 6000, 12000, 18000}},
        {1.0f, 0.0, {0, 9000, 12000, 21000}},
        {0.5f, 0.0, {0, 7500, 12000, 19500}},
        {0.0f, 7000.0, {5000, 11000, 17000, 23000}},  // from 7000 samples the first step is step 2
        {1.0f, 7000.0, {2000, 5000, 14000, 17000}},   // with swing step 1 falls at 9000, after 7000
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.ctx->position = c.position;
        rig.ctx->next_step = kStepUnset;
        const auto s = pattern({row_with(std::vector<std::uint8_t>(16, 1), constant(10, 0, 0))}, c.swing);
        step_pattern(*rig.ctx, s, kStep, 24000);
        EXPECT_EQ(started_delays(*rig.ctx), c.delays) << "swing " << c.swing << " from " << c.position;
    }
}

TEST(PatternStep, WhichRowsSound)
{
    auto s = constant(10, 0, 0);
    auto soloed_disabled = row_with({1}, s);
    soloed_disabled.soloed = true;
    soloed_disabled.enabled = false;
    auto disabled = row_with({1}, s);
    disabled.enabled = false;
    const struct {
        const char* name;
        std::vector<PatternRowMix> rows;
        std::size_t voices;
    } cases[] = {
        {"a 1 fires", {row_with({1}, s)}, 1},
        {"any other value is silent", {row_with({2}, s), row_with({255}, s)}, 0},
        {"a row shorter than the step is silent", {row_with({}, s)}, 0},
        {"a row without sample is silent", {row_with({1}, nullptr)}, 0},
        {"a disabled row is silent", {disabled}, 0},
        {"a solo wins over enabled rows, even disabled", {soloed_disabled, row_with({1}, s)}, 1},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.ctx->next_step = kStepUnset;
        step_pattern(*rig.ctx, pattern(c.rows), kStep, 100);
        EXPECT_EQ(rig.busy_voices(), c.voices) << c.name;
    }
}

TEST(PatternStep, RepeatsEveryStepCountCountedFromZero)
{
    Rig rig;
    std::vector<std::uint8_t> steps(16, 0);
    steps[0] = 1;
    const auto s = pattern({row_with(steps, constant(10, 0, 0))});
    rig.ctx->position = 7000.0;  // started in the middle of the pattern
    rig.ctx->next_step = kStepUnset;
    step_pattern(*rig.ctx, s, kStep, 89000);  // up to 96000, exclusive
    EXPECT_EQ(rig.busy_voices(), 0u);
    step_pattern(*rig.ctx, s, kStep, 89001);  // reaches 96000, step 16, in the same window
    ASSERT_EQ(started_delays(*rig.ctx), std::vector<std::uint32_t>{89000});
}

TEST(PatternStep, AtMost256StepsFireInOneBuffer)
{
    Rig rig;
    rig.ctx->next_step = kStepUnset;
    const auto s = pattern({row_with({1}, constant(10, 0, 0))}, 0.0f, 1);
    step_pattern(*rig.ctx, s, 100.0, 1000000);
    EXPECT_EQ(rig.ctx->next_step, 256);
}

TEST(PatternStep, PlaysThroughTheRenderFromTheFirstFrame)
{
    Rig rig;
    rig.publish(pattern({row_with({1, 0, 0, 0}, constant(100, 0.5f, 0.5f))}, 0.0f, 4));
    rig.edit([](Transport& t) {
        t.playing = true;
        t.beat_only = true;
    });
    const auto out = rig.render(480);
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.70710677f);
}

TEST(PatternStep, ATempoChangeWhilePlayingGoesOnFromTheBeat)
{
    // Two beats in at 120 bpm (48000 samples, steps 0 … 7 fired), then the tempo changes for the next buffer.
    // The position stays on beat 2 (24000 samples at 240 bpm, 96000 at 60): step 8 is due at its first frame.
    const struct {
        std::uint32_t bpm;
        double position;
    } cases[] = {{240, 24000.0}, {60, 96000.0}};
    for (const auto& c : cases) {
        Rig rig;
        rig.publish(pattern({row_with(std::vector<std::uint8_t>(16, 1), constant(100000, 0.1f, 0.1f))}));
        rig.edit([](Transport& t) { t.playing = true; });
        for (int i = 0; i < 100; ++i) rig.render(480);
        ASSERT_EQ(rig.busy_voices(), 8u);
        rig.edit([&](Transport& t) { t.bpm = c.bpm; });
        rig.render(480);
        EXPECT_EQ(rig.busy_voices(), 9u) << c.bpm << " bpm: one step, not a burst or a gap";
        EXPECT_EQ(rig.ctx->next_step, 9) << c.bpm << " bpm";
        EXPECT_DOUBLE_EQ(rig.ctx->position, c.position + 480.0) << c.bpm << " bpm";
    }
}

struct Mixed {
    std::vector<float> l, r;
};

Mixed mix(const ArrangementSnapshot& s, double position, std::size_t count)
{
    Mixed m{std::vector<float>(count), std::vector<float>(count)};
    mix_clips(s, position, 0, count, kBeat, m.l.data(), m.r.data());
    return m;
}

TEST(ClipMix, ReadsFromTheSourceOffsetWithTheEnvelope)
{
    auto clip = clip_at(1.0, 2.0, staircase(100000));
    clip.source_offset = 0.5;  // 12000 frames into the source
    TrackMix centre;
    centre.gain = 1.0f;
    const auto m = mix(one_clip(clip, centre), kBeat, 40);
    const float tl = 0.70710677f;
    EXPECT_EQ(m.l[0], 0.0f);                                    // envelope 0 at the clip's first sample
    EXPECT_FLOAT_EQ(m.l[32], 12033.0f / 65536.0f * 0.5f * tl);  // off 32 of the 64-sample ramp
    EXPECT_FLOAT_EQ(m.r[16], 12017.0f / 65536.0f * 0.25f * tl);
}

TEST(ClipMix, Envelopes)
{
    // A 2-beat clip (48000 samples) of constant 0.5 on a hard-left track at volume 1.
    const struct {
        double fade_in, fade_out, off;
        float env;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.0f},
        {0.0, 0.0, 63.0, 63.0f / 64.0f},
        {0.0, 0.0, 64.0, 1.0f},
        {0.0, 0.0, 47999.0, 1.0f / 64.0f},
        {0.01, 0.0, 120.0, 0.5f},
        {0.0, 0.5, 42000.0, 0.5f},
        {1.5, 1.5, 24000.0, 2.0f / 3.0f},
    };
    for (const auto& c : cases) {
        auto clip = clip_at(0.0, 2.0, constant(100000, 0.5f, 0.5f));
        clip.fade_in = c.fade_in;
        clip.fade_out = c.fade_out;
        TrackMix left;
        left.pan = 0.0f;
        left.gain = 1.0f;
        const auto m = mix(one_clip(clip, left), c.off, 1);
        EXPECT_FLOAT_EQ(m.l[0], 0.5f * c.env) << "fade " << c.fade_in << "/" << c.fade_out << " at " << c.off;
    }
}

TEST(ClipMix, TrackPanVolumeGainMuteAndSolo)
{
    const auto sample = constant(100000, 0.5f, 0.5f);
    auto with = [&](float pan, bool muted, bool soloed, float gain) {
        auto clip = clip_at(0.0, 4.0, sample);
        clip.gain = gain;
        TrackMix t;
        t.pan = pan;
        t.gain = 0.8f;
        t.muted = muted;
        t.soloed = soloed;
        return mix(one_clip(clip, t), 1000.0, 1);
    };
    auto left = with(0.0f, false, false, 1.0f);
    EXPECT_FLOAT_EQ(left.l[0], 0.4f);
    EXPECT_EQ(left.r[0], 0.0f);
    auto right = with(1.0f, false, false, 1.0f);
    EXPECT_NEAR(right.l[0], 0.0f, 1e-9f);
    EXPECT_FLOAT_EQ(right.r[0], 0.4f);
    EXPECT_FLOAT_EQ(with(0.0f, false, false, 0.5011872f).l[0], 0.5f * 0.5011872f * 0.8f);
    EXPECT_EQ(with(0.0f, true, false, 1.0f).l[0], 0.0f);
    EXPECT_FLOAT_EQ(with(0.0f, true, true, 1.0f).l[0], 0.4f);  // with a solo in place mute is not looked at
}

TEST(ClipMix, SoloSilencesTheOtherTracksAndMissingTracksNeverSound)
{
    auto s = one_clip(clip_at(0.0, 4.0, constant(100000, 0.5f, 0.5f)));
    s.tracks.push_back(TrackMix{99, 1.0f, 0.5f, false, true});
    EXPECT_EQ(mix(s, 1000.0, 1).l[0], 0.0f);
    auto orphan = one_clip(clip_at(0.0, 4.0, constant(100000, 0.5f, 0.5f)));
    orphan.tracks[0].id = 8;
    EXPECT_EQ(mix(orphan, 1000.0, 1).l[0], 0.0f);
}

TEST(ClipMix, ReadsWholeSamplesAndFallsSilentPastTheSourcesEnd)
{
    TrackMix left;
    left.pan = 0.0f;
    left.gain = 1.0f;
    // A source offset is rounded to the nearest sample: 0.4 of a frame reads frame 500 at 500, 0.6 frame 501.
    const struct {
        double offset_frames;
        float read;
    } cases[] = {{0.4, 501.0f}, {0.6, 502.0f}};
    for (const auto& c : cases) {
        auto clip = clip_at(0.0, 4.0, staircase(1000));
        clip.source_offset = c.offset_frames / kBeat;
        EXPECT_EQ(mix(one_clip(clip, left), 500.0, 1).l[0], c.read / 65536.0f) << c.offset_frames;
    }
    const auto end = mix(one_clip(clip_at(0.0, 4.0, staircase(1000)), left), 999.0, 3);
    EXPECT_FLOAT_EQ(end.l[0], 1000.0f / 65536.0f);  // the last frame
    EXPECT_EQ(end.l[1], 0.0f);
    EXPECT_EQ(end.l[2], 0.0f);
}

TEST(ClipMix, AClipOffTheGridPlaysItsSourceUnchangedBetweenTheRamps)
{
    // White noise, so a read between two samples (a blend of them: a low pass) cannot go unseen. At 130 bpm a beat
    // is 22153.85 samples: beat 0.1 lies 0.38 of a sample past a whole one, and so do the other placements.
    std::uint32_t seed = 12345;
    auto noise = std::make_shared<SampleBuffer>();
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise->left.push_back(static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f);
    }
    noise->right = noise->left;
    noise->sample_rate = 48000;
    const double spb = 48000.0 * 60.0 / 130.0;
    const struct {
        double start, offset, position;
    } cases[] = {
        {0.1, 0.0, 0.0},         // dropped unsnapped near the song's start
        {4.1, 0.37, 90000.0},    // and further on, trimmed at its left edge
        {16.1, 1.33, 356670.4},  // with the render's position between two samples (a tempo change, 44.1 kHz ticks)
        {16.1, 1.33, 356670.5},  // halfway: the later sample
        {16.1, 1.33, 356670.6},  // nearer the later one
        {8.1, 0.5, 179000.9},   {8.1, 0.5, 179000.1},
    };
    TrackMix left;
    left.pan = 0.0f;  // the left side whole: what reaches it is the source sample itself
    left.gain = 1.0f;
    for (const auto& c : cases) {
        auto clip = clip_at(c.start, 2.0, noise);
        clip.source_offset = c.offset;
        const std::size_t count = 48000;
        Mixed m{std::vector<float>(count), std::vector<float>(count)};
        mix_clips(one_clip(clip, left), c.position, 0, count, spb, m.l.data(), m.r.data());
        const double first = std::round(c.start * spb) - std::round(c.position);  // the clip's first frame here
        const auto offset = static_cast<std::size_t>(std::round(c.offset * spb));
        std::size_t checked = 0;
        for (std::size_t k = 64; k + 64 < static_cast<std::size_t>(2.0 * spb); ++k) {
            const double f = first + static_cast<double>(k);
            if (f < 0.0 || f >= static_cast<double>(count)) continue;
            ASSERT_EQ(m.l[static_cast<std::size_t>(f)], noise->left[offset + k])
                << "clip at " << c.start << ", frame " << k;
            ++checked;
        }
        EXPECT_GT(checked, 20000u) << c.start;
        EXPECT_EQ(m.l[static_cast<std::size_t>(first)], 0.0f) << c.start;  // the ramp in starts at 0 on the first frame
    }
}

TEST(ClipMix, OnlyInTimelinePlayback)
{
    for (bool beat_only : {false, true}) {
        Rig rig;
        rig.publish(one_clip(clip_at(0.0, 4.0, constant(100000, 0.5f, 0.5f))));
        rig.edit([&](Transport& t) {
            t.playing = true;
            t.beat_only = beat_only;
        });
        const auto out = rig.render(256);
        EXPECT_EQ(out[200] != 0.0f, !beat_only);
    }
}

TEST(Metronome, ToneAndLengthByRateAndSound)
{
    const struct {
        std::uint32_t rate;
        std::uint8_t sound;
        std::uint32_t length;
        float tone;
    } cases[] = {
        {48000, 0, 4000, 880.0f},  {48000, 1, 4000, 660.0f},  {44100, 2, 3675, 1100.0f}, {22050, 3, 1837, 520.0f},
        {48000, 4, 4000, 1320.0f}, {48000, 9, 4000, 1320.0f}, {12, 0, 1, 880.0f},
    };
    for (const auto& c : cases) {
        Rig rig;
        const MetronomeReading m{1.0f, c.sound, true};
        update_metronome(*rig.ctx, m, true, 1e9);
        std::vector<float> l(c.length + 10), r(c.length + 10);
        mix_click(*rig.ctx, m, c.rate, 1e9, 0, 1, l.data(), r.data());  // beat 0's line is frame 0
        EXPECT_EQ(rig.ctx->click_left, c.length - 1) << c.rate;
        mix_click(*rig.ctx, m, c.rate, 1e9, 1, l.size() - 1, l.data() + 1, r.data() + 1);
        const float sr = static_cast<float>(c.rate);
        const float len = std::max(sr / 12.0f, 1.0f);
        const std::size_t k = c.length / 3;
        const float expected = std::sin(static_cast<float>(k) / sr * c.tone * 2.0f * std::numbers::pi_v<float>) *
                               (static_cast<float>(c.length - k) / len) * 0.18f;
        EXPECT_FLOAT_EQ(l[k], expected) << c.rate << " sound " << int(c.sound);
        EXPECT_EQ(l[c.length], 0.0f);
        EXPECT_EQ(rig.ctx->click_left, 0u);
    }

    // At 22050 Hz the click's first envelope value is 1837 / 1837.5: seen at a phase where the sine is 1.
    Rig rig;
    const MetronomeReading m{1.0f, 0, true};
    rig.ctx->click_left = 1837;
    rig.ctx->click_played = 22050.0f / (4.0f * 880.0f);
    float l = 0.0f, r = 0.0f;
    mix_click(*rig.ctx, m, 22050, 1e9, 0, 1, &l, &r);
    EXPECT_NEAR(l / 0.18f, 0.99973f, 1e-5f);
}

// Plays `frames` frames in buffers of `buffer`, the left channel of the whole run; `before(n)` edits the transport
// before buffer n.
template <typename Edit>
std::vector<float> play_left(Rig& rig, std::size_t buffer, std::size_t frames, Edit before)
{
    std::vector<float> left;
    for (std::size_t n = 0; left.size() < frames; ++n) {
        rig.edit([&](Transport& t) { before(n, t); });
        const auto out = rig.render(buffer);
        for (std::size_t f = 0; f < buffer; ++f) left.push_back(out[2 * f]);
    }
    return left;
}

TEST(Metronome, EachClickStartsOnItsBeatsFrameAsTheStepOnThatBeatDoes)
{
    auto hit = std::make_shared<SampleBuffer>();  // starts from silence, as the click does
    hit->left.assign(400, 0.25f);
    hit->right.assign(400, 0.25f);
    hit->left[0] = hit->right[0] = 0.0f;
    hit->sample_rate = 48000;
    std::vector<std::uint8_t> beats(16, 0);
    beats[0] = beats[4] = beats[8] = beats[12] = 1;
    for (const std::size_t buffer : {64u, 441u, 500u, 1103u, 4096u}) {
        for (const std::uint32_t bpm : {60u, 97u, 140u, 180u, 300u}) {
            const double spb = 48000.0 * 60.0 / bpm;
            const auto frames = static_cast<std::size_t>(3.5 * spb);
            std::vector<std::size_t> expected;
            for (int b = 0; b <= 3; ++b) expected.push_back(static_cast<std::size_t>(std::floor(b * spb)));

            Rig clicks;
            const auto start = [&](bool metronome) {
                return [=](std::size_t, Transport& t) { t.bpm = bpm, t.playing = true, t.metronome_on = metronome; };
            };
            EXPECT_EQ(sound_onsets(play_left(clicks, buffer, frames, start(true))), expected)
                << buffer << " at " << bpm;
            Rig steps;
            steps.publish(pattern({row_with(beats, hit)}));
            EXPECT_EQ(sound_onsets(play_left(steps, buffer, frames, start(false))), expected)
                << buffer << " at " << bpm;
        }
    }
}

TEST(Metronome, AfterASeekALoopWrapOrSwitchingOnTheNextBeatLineClicks)
{
    // 120 bpm, buffers of 480 frames: a beat is 24000 frames, 960 ticks. Buffer 10 starts at frame 4800, after
    // the first click (4000 frames) has ended.
    const struct {
        const char* what;
        std::uint64_t seek;  // tick written before buffer 10, or none
        bool switch_on;      // the metronome goes on before buffer 10 instead of at the start
        std::vector<std::size_t> clicks;
    } cases[] = {
        {"seek inside beat 1", 1000, false, {0, 4800 + 23000, 4800 + 47000}},
        {"seek onto beat 2", 1920, false, {0, 4800, 4800 + 24000, 4800 + 48000}},
        {"switched on inside beat 0", UINT64_MAX, true, {24000, 48000}},
    };
    for (const auto& c : cases) {
        Rig rig;
        const auto left = play_left(rig, 480, 72000, [&](std::size_t n, Transport& t) {
            t.playing = true;
            t.metronome_on = !c.switch_on || n >= 10;
            if (n == 10 && c.seek != UINT64_MAX) t.start_tick = c.seek;
        });
        EXPECT_EQ(sound_onsets(left), c.clicks) << c.what;
    }

    // A loop of four beats at 137 bpm, wrapped at buffer ends that fall inside ticks: the beats after each wrap
    // are as far from those before it as any two beats. (No beat line here falls on a whole frame, where rounding
    // could put it a frame either way.)
    Rig rig;
    const double spb = 48000.0 * 60.0 / 137.0;
    const auto left = play_left(rig, 700, static_cast<std::size_t>(10.5 * spb), [](std::size_t, Transport& t) {
        t.bpm = 137, t.playing = true, t.metronome_on = true;
        t.loop_on = true, t.loop_start_tick = 0, t.loop_end_tick = 3840;
    });
    std::vector<std::size_t> expected;
    for (int b = 0; b <= 10; ++b) expected.push_back(static_cast<std::size_t>(std::floor(b * spb)));
    EXPECT_EQ(sound_onsets(left), expected);
}

TEST(Metronome, ClicksOnEachNewBeatOfTimelinePlayback)
{
    Rig rig;
    rig.edit([](Transport& t) {
        t.playing = true;
        t.metronome_on = true;
        t.metronome_volume = 3.0f;
    });
    auto out = rig.render(480);
    EXPECT_EQ(rig.ctx->last_click_beat, 0);
    EXPECT_EQ(rig.ctx->click_left, 4000u - 480u);
    EXPECT_NEAR(out[2 * 10],
                std::sin(10.0f / 48000.0f * 880.0f * 2.0f * std::numbers::pi_v<float>) * (3990.0f / 4000.0f) * 0.18f,
                1e-6f);
    for (int i = 0; i < 50; ++i) rig.render(480);  // the last one starts at 24000 samples: beat 1
    EXPECT_EQ(rig.ctx->last_click_beat, 1);
}

TEST(Metronome, RestartOnTheLineOfTheLastClickedBeatClicksAgain)
{
    Rig rig;
    rig.edit([](Transport& t) {
        t.playing = true;
        t.metronome_on = true;
    });
    rig.render(480);
    rig.edit([](Transport& t) {
        t.playing = false;
        t.start_tick = 0;
    });
    rig.render(480);
    EXPECT_EQ(rig.ctx->click_left, 0u);
    rig.edit([](Transport& t) { t.playing = true; });
    rig.render(480);
    EXPECT_EQ(rig.ctx->click_left, 4000u - 480u);
}

TEST(Metronome, SilentInBeatOnlyPlaybackOrWhenOff)
{
    for (const auto& [beat_only, on] : {std::pair{true, true}, std::pair{false, false}}) {
        Rig rig;
        rig.edit([&](Transport& t) {
            t.playing = true;
            t.metronome_on = on;
            t.beat_only = beat_only;
        });
        const auto out = rig.render(480);
        EXPECT_EQ(out[20], 0.0f);
        EXPECT_EQ(rig.ctx->click_left, 0u);
    }
}

}  // namespace
}  // namespace daw
