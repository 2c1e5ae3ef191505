// Tempo changes during playback: the beat position carries on where it was and only its rate changes, so the
// clicks, the clips, the pattern steps and the tick written back all stay on their beats.

#include "support/onsets.hpp"
#include "support/rig.hpp"

#include <daw/audio/render.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace daw {
namespace {

using testing::Rig;
using testing::sound_onsets;
using testing::staircase;

constexpr std::size_t kFrames = 500;  // per buffer: 20 ticks at 120 bpm, 30 at 180
constexpr double kRate = 48000.0;

struct Played {
    std::vector<float> left;             // the whole run, left channel
    std::vector<std::uint64_t> ticks;    // the transport's start tick after each buffer
    std::vector<double> expected_ticks;  // ticks of the beat position the tempo schedule gives, unrounded
};

// Plays `buffers` buffers of kFrames from tick 0, with the tempo `bpm_of(n)` set before buffer n.
template <typename Tempo>
Played play(Rig& rig, std::size_t buffers, Tempo bpm_of)
{
    Played p;
    double beats = 0.0;
    for (std::size_t n = 0; n < buffers; ++n) {
        const std::uint32_t bpm = bpm_of(n);
        rig.edit([&](Transport& t) { t.bpm = bpm; });
        const auto out = rig.render(kFrames);
        for (std::size_t f = 0; f < kFrames; ++f) p.left.push_back(out[2 * f]);
        beats += static_cast<double>(kFrames) * bpm / (kRate * 60.0);
        p.ticks.push_back(rig.state().start_tick);
        p.expected_ticks.push_back(beats * 960.0);
    }
    return p;
}

// Each written tick is the schedule's beat position truncated to a whole tick (with a hair of rounding).
void expect_ticks_follow_the_beat(const Played& p, std::uint32_t to)
{
    for (std::size_t n = 0; n < p.ticks.size(); ++n) {
        const double behind = p.expected_ticks[n] - static_cast<double>(p.ticks[n]);
        ASSERT_TRUE(behind > -1e-6 && behind < 1.0 + 1e-6)
            << "buffer " << n << ", to " << to << ": tick " << p.ticks[n] << " for " << p.expected_ticks[n];
    }
}

TEST(TempoChange, ClicksAndTicksStayOnTheBeat)
{
    // From 120 bpm (24000 frames a beat) to another tempo before buffer `at`. Each click starts on its beat's own
    // frame; every run ends before the next click is due.
    const struct {
        std::uint32_t to;
        std::size_t at;  // buffer
        std::size_t buffers;
        std::vector<std::size_t> clicks;
    } cases[] = {
        {180, 72, 160, {0, 24000, 44000, 60000, 76000}},  // at beat 1.5: beat 2 is 8000 frames on, then 16000 each
        {60, 72, 200, {0, 24000, 60000}},                 // at beat 1.5: beat 2 is 24000 frames on
        // Right on beat 3: carried to 22 bpm by plain arithmetic the position lands a hair inside beat 2, and
        // beat 3 would click a buffer late. Beat 4 is 130909.09 frames on: frame 202909.09.
        {22, 144, 420, {0, 24000, 48000, 72000, 202909}},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.edit([](Transport& t) {
            t.playing = true;
            t.metronome_on = true;
        });
        const Played p = play(rig, c.buffers, [&](std::size_t n) { return n < c.at ? 120u : c.to; });
        EXPECT_EQ(sound_onsets(p.left), c.clicks) << "to " << c.to;
        expect_ticks_follow_the_beat(p, c.to);
    }
}

TEST(TempoChange, RaisingTheTempoStepByStepNeverClicksEarly)
{
    // One bpm more every 10 buffers (about 0.1 s), from 120 to 150: each beat lasts between a beat at 150 bpm and
    // one at 120, give or take the frame a click's beat line is rounded down to.
    Rig rig;
    rig.edit([](Transport& t) {
        t.playing = true;
        t.metronome_on = true;
    });
    const auto bpm_of = [](std::size_t n) {
        return static_cast<std::uint32_t>(std::min<std::size_t>(120 + n / 10, 150));
    };
    const Played p = play(rig, 400, bpm_of);
    const std::vector<std::size_t> clicks = sound_onsets(p.left);
    ASSERT_GE(clicks.size(), 8u);
    for (std::size_t i = 1; i < clicks.size(); ++i) {
        const std::size_t gap = clicks[i] - clicks[i - 1];
        EXPECT_GE(gap, 19200 - 1) << "click " << i;
        EXPECT_LE(gap, 24000 + 1) << "click " << i;
    }
    expect_ticks_follow_the_beat(p, 150);
}

TEST(TempoChange, ClipsAndPatternStepsKeepTheirBeats)
{
    // 120 to 180 bpm at beat 1.5 (frame 36000): beat 2 then falls on frame 44000 and beat 3 on 60000.
    ScheduledClip clip;
    clip.sample = staircase(100000);
    clip.track_id = 1;
    clip.start = 2.0;
    clip.length = 1.0;
    ArrangementSnapshot clips;
    clips.tracks.push_back(TrackMix{1});
    clips.clips.push_back(clip);

    auto hit = std::make_shared<SampleBuffer>();
    hit->left.assign(1000, 0.25f);
    hit->right.assign(1000, 0.25f);
    hit->left[0] = hit->right[0] = 0.0f;  // so that it starts from silence like the other sources
    hit->sample_rate = 48000;
    PatternRowMix row;
    row.sample = hit;
    row.steps.assign(16, 0);
    row.steps[8] = row.steps[12] = 1;  // beats 2 and 3
    ArrangementSnapshot steps;
    steps.rows.push_back(row);
    steps.step_count = 16;

    const struct {
        const char* what;
        const ArrangementSnapshot* snapshot;
        std::vector<std::size_t> starts;
        std::size_t last_sounding;
    } cases[] = {
        {"clip", &clips, {44000}, 59999},  // one beat long at the new tempo
        {"steps", &steps, {44000, 60000}, 60999},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.publish(*c.snapshot);
        rig.edit([](Transport& t) { t.playing = true; });
        const Played p = play(rig, 140, [](std::size_t n) { return n < 72 ? 120u : 180u; });
        EXPECT_EQ(sound_onsets(p.left), c.starts) << c.what;
        std::size_t last = 0;
        for (std::size_t f = 0; f < p.left.size(); ++f)
            if (p.left[f] != 0.0f) last = f;
        EXPECT_EQ(last, c.last_sounding) << c.what;
    }
}

}  // namespace
}  // namespace daw
