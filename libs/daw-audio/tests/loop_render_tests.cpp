// The loop's jump back, made on the frame that holds the loop's end whatever the device's buffer size: clips cut
// there and heard from their first sample on every pass, steps and clicks on their frames, no tick lost.

#include "support/clips.hpp"
#include "support/onsets.hpp"
#include "support/rig.hpp"

#include <daw/audio/render.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace daw {
namespace {

using testing::clip_at;
using testing::constant;
using testing::Rig;
using testing::sound_onsets;
using testing::staircase;

// At 44.1 kHz a tick is 22.97 frames (at 120 bpm): the loop's end is a whole frame that no product of ticks per
// frame reaches exactly. The loop runs from beat 1 to beat 5 and playback starts on its start.
constexpr std::uint32_t kRate = 44100;
constexpr std::uint64_t kLoopStart = 960;
constexpr std::uint64_t kLoopEnd = 4800;
constexpr int kPasses = 3;

struct Case {
    std::size_t buffer;
    std::uint32_t bpm;
};
// The buffer sizes devices ask for, one that leaves no whole frame on a beat, and one at a tempo whose loop
// is no whole number of frames long.
constexpr Case kCases[] = {{64, 120}, {512, 120}, {1532, 120}, {2048, 120}, {1532, 130}};

double beat_frames(std::uint32_t bpm) { return kRate * 60.0 / bpm; }
double loop_frames(std::uint32_t bpm) { return 4.0 * beat_frames(bpm); }

// The frame (counted from the start of playback) on which pass `p` ends and the next begins: where the loop's end
// falls when the loop is played out end to end.
std::size_t pass_end(int p, std::uint32_t bpm)
{
    return static_cast<std::size_t>(std::floor((p + 1) * loop_frames(bpm) + 1e-6));
}

// The clip on the left side whole: it hears the clip's samples themselves.
ArrangementSnapshot one_clip_left(ScheduledClip clip)
{
    TrackMix left;
    left.pan = 0.0f;
    return testing::one_clip(std::move(clip), left);
}

// The left channel of `kPasses` passes and a beat, played in buffers of the case's size from the loop's start.
std::vector<float> play_loop(Rig& rig, const Case& c, bool metronome = false)
{
    rig.edit([&](Transport& t) {
        t.bpm = c.bpm;
        t.start_tick = kLoopStart;
        t.playing = true;
        t.metronome_on = metronome;
        t.loop_on = true;
        t.loop_start_tick = kLoopStart;
        t.loop_end_tick = kLoopEnd;
    });
    const auto frames = static_cast<std::size_t>(kPasses * loop_frames(c.bpm) + beat_frames(c.bpm));
    std::vector<float> left;
    while (left.size() < frames) {
        const auto out = rig.render(c.buffer, 2, kRate);
        for (std::size_t f = 0; f < c.buffer; ++f) left.push_back(out[2 * f]);
    }
    return left;
}

TEST(LoopWrap, ASoundCrossingTheEndStopsOnItAndFadesOutBeforeIt)
{
    for (const Case& c : kCases) {
        Rig rig;
        rig.publish(one_clip_left(clip_at(3.0, 4.0, constant(400000, 0.25f, 0.25f))));  // beats 3 … 7
        const auto left = play_loop(rig, c);
        for (int p = 0; p < kPasses; ++p) {
            const std::size_t end = pass_end(p, c.bpm);
            for (std::size_t j = 0; j < kLoopRampFrames; ++j)
                ASSERT_EQ(left[end - 1 - j], 0.25f * static_cast<float>(j + 1) / 64.0f)
                    << c.buffer << " at " << c.bpm << ", pass " << p << ", " << j + 1 << " frames before its end";
            ASSERT_EQ(left[end - 1 - kLoopRampFrames], 0.25f) << c.buffer << " at " << c.bpm << ", pass " << p;
            // Back on beat 1, two beats before the clip: silence from the very frame of the jump.
            for (std::size_t f = end; f < end + static_cast<std::size_t>(beat_frames(c.bpm)); ++f)
                ASSERT_EQ(left[f], 0.0f) << c.buffer << " at " << c.bpm << ", pass " << p << ", frame " << f - end
                                         << " after the jump";
        }
    }
}

TEST(LoopWrap, AClipOnTheStartIsHeardFromItsFirstSampleOnEveryPass)
{
    for (const Case& c : kCases) {
        Rig rig;
        rig.publish(one_clip_left(clip_at(1.0, 1.0, staircase(100000))));  // beat 1, the loop's first
        const auto left = play_loop(rig, c);
        const auto beat = static_cast<std::size_t>(beat_frames(c.bpm));
        for (int p = 0; p < kPasses; ++p) {
            const std::size_t begin = p == 0 ? 0 : pass_end(p - 1, c.bpm);
            // The staircase names the source frame each output frame plays: beyond the ramp in, frame k of the
            // pass plays source frame k (or one either side where the loop's start is no whole frame).
            const auto shift = [&](std::size_t k) {
                return static_cast<long>(std::lround(left[begin + k] * 65536.0f)) - 1 - static_cast<long>(k);
            };
            const std::size_t settled = kLoopRampFrames + 1;  // past the ramp in wherever it lies
            const long d = shift(settled);
            EXPECT_LE(std::abs(d), c.bpm == 120 ? 0 : 1) << c.buffer << " at " << c.bpm << ", pass " << p;
            for (std::size_t k = settled; k + kLoopRampFrames < beat; ++k)
                ASSERT_EQ(shift(k), d) << c.buffer << " at " << c.bpm << ", pass " << p << ", frame " << k;
            // Its ramp in, from its first sample on: 0 on that sample, then rising.
            const auto first = static_cast<std::size_t>(static_cast<long>(begin) - d);
            EXPECT_EQ(left[first], 0.0f) << c.buffer << " at " << c.bpm << ", pass " << p;
            EXPECT_EQ(left[first + 32], 33.0f / 65536.0f * 0.5f) << c.buffer << " at " << c.bpm << ", pass " << p;
        }
    }
}

TEST(LoopWrap, AClipHeldThroughTheLoopFadesInAfterEachJump)
{
    for (const Case& c : kCases) {
        Rig rig;
        rig.publish(one_clip_left(clip_at(0.0, 8.0, constant(400000, 0.25f, 0.25f))));  // beats 0 … 8
        const auto left = play_loop(rig, c);
        for (int p = 0; p + 1 < kPasses; ++p) {
            const std::size_t end = pass_end(p, c.bpm);
            EXPECT_EQ(left[end - 1], 0.25f / 64.0f) << c.buffer << " at " << c.bpm << ", pass " << p;
            for (std::size_t j = 0; j <= kLoopRampFrames; ++j)
                ASSERT_EQ(left[end + j], 0.25f * static_cast<float>(j) / 64.0f)
                    << c.buffer << " at " << c.bpm << ", pass " << p << ", " << j << " frames after the jump";
        }
    }
}

TEST(LoopWrap, StepsAndClicksFallOnTheirFramesOnEveryPass)
{
    auto hit = std::make_shared<SampleBuffer>();  // starts from silence, as the click does
    hit->left.assign(400, 0.25f);
    hit->right.assign(400, 0.25f);
    hit->left[0] = hit->right[0] = 0.0f;
    hit->sample_rate = kRate;
    for (const Case& c : kCases) {
        std::vector<std::size_t> beats;  // every beat of the passes played out end to end
        for (int b = 0; b < 4 * kPasses; ++b)
            beats.push_back(static_cast<std::size_t>(std::floor(b * beat_frames(c.bpm) + 1e-6)));
        std::vector<std::size_t> passes;
        for (int p = 0; p < kPasses; ++p) passes.push_back(p == 0 ? 0 : pass_end(p - 1, c.bpm));

        Rig clicks;
        auto heard = sound_onsets(play_loop(clicks, c, true));
        heard.resize(std::min(heard.size(), beats.size()));
        EXPECT_EQ(heard, beats) << c.buffer << " at " << c.bpm;

        Rig steps;
        ArrangementSnapshot s;
        PatternRowMix row;
        row.sample = hit;
        row.steps.assign(16, 0);
        row.steps[4] = 1;  // beat 1, the loop's start
        s.rows.push_back(row);
        s.step_count = 16;
        steps.publish(s);
        heard = sound_onsets(play_loop(steps, c));
        heard.resize(std::min(heard.size(), passes.size()));
        EXPECT_EQ(heard, passes) << c.buffer << " at " << c.bpm;
    }
}

}  // namespace
}  // namespace daw
