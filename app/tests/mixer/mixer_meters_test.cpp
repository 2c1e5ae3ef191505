// The meters' hold and fall between what the render measured and what the strips show.
#include "mixer/mixer_meters.hpp"
#include "support/manual_timers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace zorvi {
namespace {

TEST(MixerMeters, APeakShowsAtOnceAndFallsByTheDecay)
{
    struct Case {
        float shown, peak, next;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.5f},     // a peak shows at once
        {0.5f, 0.1f, 0.41f},    // a quieter one lets the level fall by 0.82
        {0.5f, 0.45f, 0.45f},   // louder than the fall: the peak
        {0.5f, -0.6f, 0.6f},    // a magnitude, whatever its sign
        {1.3f, 0.0f, 1.066f},   // above full scale too
        {0.0012f, 0.0f, 0.0f},  // fallen below -60 dB: nothing
        {0.0f, 0.0009f, 0.0f},  // a peak below -60 dB: nothing
        {0.5f, std::numeric_limits<float>::quiet_NaN(), 0.41f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(next_meter_level(c.shown, c.peak), c.next) << c.shown << " " << c.peak;
}

TEST(MixerMeters, ASilentChannelComesToRestAtZero)
{
    float level = 1.0f;
    int ticks = 0;
    while (level > 0.0f && ticks < 100) {
        level = next_meter_level(level, 0.0f);
        ++ticks;
    }
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(ticks, 35) << "about 2.8 s at 80 ms";
}

TEST(MixerMeters, ATickReadsEveryChannelAndWritesOnlyWhatChanged)
{
    std::vector<float> levels{0.2f, 0.0f};
    const float peaks[] = {0.0f, 0.0f, 0.7f};
    std::vector<std::pair<std::size_t, float>> written;
    tick_mixer_levels(
        levels, 3, [&](std::size_t c) { return peaks[c]; },
        [&](std::size_t row, float level) { written.emplace_back(row, level); });
    ASSERT_EQ(levels.size(), 3u) << "a channel added since: one level more";
    EXPECT_FLOAT_EQ(levels[0], 0.164f);
    EXPECT_EQ(levels[1], 0.0f);
    EXPECT_FLOAT_EQ(levels[2], 0.7f);
    ASSERT_EQ(written.size(), 2u) << "the resting channel is not written again";
    EXPECT_EQ(written[0].first, 0u);
    EXPECT_EQ(written[1].first, 2u);
    tick_mixer_levels(levels, 3, {}, {});  // no render (no device): every level only falls
    EXPECT_FLOAT_EQ(levels[2], 0.7f * 0.82f);
}

// The tick as start-up runs it: every 80 ms, one row per channel of the song as it is then, the render's
// peaks of that moment, and nothing written while nothing moves.
TEST(MixerMeters, TheTimerShowsTheRendersPeaksRowByRow)
{
    auto project = std::make_shared<daw::Project>(daw::project_new());
    std::vector<float> peaks(11, 0.0f);
    std::vector<std::size_t> asked_tracks;
    std::size_t rows = 0;
    std::vector<std::pair<std::size_t, float>> written;
    test::ManualClock clock;
    const auto meters = start_mixer_meters(
        project,
        [&](std::size_t channel, std::size_t tracks) {
            asked_tracks.push_back(tracks);
            return channel < peaks.size() ? std::exchange(peaks[channel], 0.0f) : 0.0f;
        },
        MeterView{[&](std::size_t n) { rows = n; },
                  [&](std::size_t row, float level) { written.emplace_back(row, level); }},
        {}, clock.factory());
    ASSERT_TRUE(clock.state->active);
    EXPECT_TRUE(clock.state->repeating);
    EXPECT_EQ(clock.state->interval, kMeterInterval);

    peaks[3] = 0.5f;   // a clip on track 4
    peaks[10] = 0.4f;  // the master
    test::tick_once(*clock.state);
    EXPECT_EQ(rows, 11u);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], (std::pair<std::size_t, float>{3, 0.5f}));
    EXPECT_EQ(written[1], (std::pair<std::size_t, float>{10, 0.4f}));
    EXPECT_EQ(asked_tracks.size(), 11u);
    EXPECT_EQ(asked_tracks.back(), 10u);

    written.clear();
    test::tick_once(*clock.state);  // silence since: both fall by 0.82, the others stay at rest
    ASSERT_EQ(written.size(), 2u);
    EXPECT_FLOAT_EQ(written[0].second, 0.41f);

    project->tracks.push_back(project->tracks.back());
    peaks.assign(12, 0.0f);
    written.clear();
    test::tick_once(*clock.state);
    EXPECT_EQ(rows, 12u) << "a track added: a row more";
    std::vector<float> shown(12, 0.0f);
    for (const auto& [row, level] : written) shown.at(row) = level;
    EXPECT_EQ(shown[10], 0.0f) << "the new track does not inherit the master's level";
    EXPECT_FLOAT_EQ(shown[11], 0.4f * 0.82f * 0.82f) << "the master's level moved to its new row, falling on";
}

// At rest and stopped the meters sleep; playback keeps them awake through silence, and a wake (a
// one-shot asked for, playback starting) starts them again.
TEST(MixerMeters, TheTimerSleepsAtRestAndWakesForSound)
{
    auto project = std::make_shared<daw::Project>(daw::project_new());
    float master = 0.0f;
    bool playing = false;
    test::ManualClock clock;
    const auto meters = start_mixer_meters(
        project,
        [&](std::size_t channel, std::size_t tracks) { return channel == tracks ? std::exchange(master, 0.0f) : 0.0f; },
        MeterView{}, [&] { return playing; }, clock.factory());
    const auto ticks_until_asleep = [&] {
        int ticks = 0;
        while (test::tick_once(*clock.state) && ticks < 1000) ++ticks;
        return ticks;
    };
    EXPECT_EQ(ticks_until_asleep(), kMeterRestTicks) << "the start-up meters rest at once";
    EXPECT_FALSE(meters->running());

    meters->wake();
    EXPECT_TRUE(meters->running());
    EXPECT_EQ(clock.state->interval, kMeterInterval);
    test::tick_once(*clock.state);  // the one-shot's first buffer is still in the device
    master = 1.0f;
    EXPECT_EQ(ticks_until_asleep(), 1 + 35 + kMeterRestTicks - 1)
        << "its peak, its fall to rest (the last of the 35 a resting tick), the rest";

    playing = true;
    meters->wake();
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(test::tick_once(*clock.state)) << "a silent bar of a playing song";
    playing = false;
    EXPECT_EQ(ticks_until_asleep(), kMeterRestTicks);
    EXPECT_EQ(clock.state->starts, 3);
}

}  // namespace
}  // namespace zorvi
