// The mixer as the render plays it: the master channel on the whole mix, the volume law on every channel, and the
// meters, which must read what each channel really added to the output.

#include "support/fake_host.hpp"
#include "support/rig.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>
#include <daw/audio/sources.hpp>
#include <daw/core/volume_law.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace daw {
namespace {

using testing::constant;
using testing::Rig;
using testing::staircase;

constexpr double kBeat = 24000.0;  // samples per beat at 120 bpm and 48 kHz

ScheduledClip clip_on(std::uint64_t track, SampleHandle sample, double start = 0.0)
{
    ScheduledClip c;
    c.sample = std::move(sample);
    c.track_id = track;
    c.start = start;
    c.length = 4.0;
    return c;
}

float peak_of(const std::vector<float>& samples)
{
    float p = 0.0f;
    for (const float s : samples) p = std::max(p, std::abs(s));
    return p;
}

// What track i alone adds over the first `frames` frames, both sides interleaved: the oracle for its meter.
std::vector<float> contribution(const ArrangementSnapshot& song, std::size_t i, std::size_t frames)
{
    ArrangementSnapshot alone;
    alone.clips = song.clips;
    alone.tracks = {song.tracks[i]};
    std::vector<float> l(frames), r(frames);
    mix_clips(alone, 0.0, 0, frames, kBeat, l.data(), r.data());
    std::vector<float> both(l);
    both.insert(both.end(), r.begin(), r.end());
    return both;
}

// Four tracks: two clips overlapping on the first (so its peak is that of their sum, not of either), a muted one,
// one without clips, and one panned hard right at half gain.
ArrangementSnapshot four_tracks()
{
    ArrangementSnapshot s;
    s.tracks = {TrackMix{1, 0.9f, 0.3f, false, false}, TrackMix{2, 1.0f, 0.5f, true, false},
                TrackMix{3, 1.0f, 0.5f, false, false}, TrackMix{4, 0.5f, 1.0f, false, false}};
    s.clips = {clip_on(1, staircase(100000, 20.0f)), clip_on(1, constant(100000, -0.15f, 0.1f), 0.01),
               clip_on(2, constant(100000, 0.4f, 0.4f)), clip_on(4, constant(100000, 0.3f, -0.35f))};
    return s;
}

TEST(Meters, EachChannelReadsThePeakOfWhatItAdded)
{
    Rig rig;
    const ArrangementSnapshot song = four_tracks();
    rig.publish(song);
    rig.edit([](Transport& t) { t.playing = true; });
    const std::vector<float> out = rig.render(1200);  // more than one mixing chunk

    ChannelMeters& meters = *rig.ctx->meters;
    const float expected[] = {peak_of(contribution(song, 0, 1200)), 0.0f, 0.0f, peak_of(contribution(song, 3, 1200))};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(take_channel_peak(meters, i, 4), expected[i]) << "track " << i;
    // The mix stays below the output curve's knee, so the output is the master's own sum.
    EXPECT_FLOAT_EQ(take_channel_peak(meters, 4, 4), peak_of(out));
    EXPECT_LT(peak_of(out), 0.6f);
}

TEST(Meters, HoldTheLoudestBufferUntilTakenThenStartFromZero)
{
    Rig rig;
    ArrangementSnapshot song;
    song.tracks = {TrackMix{1, 1.0f, 0.0f, false, false}};
    song.clips = {clip_on(1, staircase(100000))};  // rising: each buffer louder than the last
    rig.publish(song);
    rig.edit([](Transport& t) { t.playing = true; });
    rig.render(512);
    rig.render(512);
    const float last = rig.render(512)[2 * 511];
    ChannelMeters& meters = *rig.ctx->meters;
    EXPECT_FLOAT_EQ(take_channel_peak(meters, 0, 1), last);
    EXPECT_EQ(take_channel_peak(meters, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(take_channel_peak(meters, 1, 1), last) << "the master, at unity";
    rig.edit([](Transport& t) { t.playing = false; });
    rig.render(512);
    EXPECT_EQ(take_channel_peak(meters, 0, 1), 0.0f) << "a stopped song adds nothing";
    EXPECT_EQ(take_channel_peak(meters, 1, 1), 0.0f);
}

TEST(Meters, PeakIsTheLargestMagnitudeOnEitherSide)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<float> l, r;
        float start, peak;
    } cases[] = {
        {{}, {}, 0.25f, 0.25f},
        {{0.1f}, {-0.3f}, 0.0f, 0.3f},
        {{0.1f, 0.2f, -0.7f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0.7f},  // in the packed part
        {{0.1f, 0.2f, 0.3f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f, -0.9f}, 0.0f, 0.9f},  // in the tail
        {{0.1f, kNaN, 0.3f, 0.1f, kNaN}, {0.2f, 0.0f, kNaN, 0.0f, 0.0f}, 0.0f, 0.3f},   // NaN is no level
        {{0.1f, 0.2f, 0.3f, 0.1f, 0.4f, 0.0f, 0.0f, 0.5f, 0.6f}, std::vector<float>(9, -0.05f), 0.8f, 0.8f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(peak_magnitude(c.l.data(), c.r.data(), c.l.size(), c.start), c.peak) << c.l.size() << " frames";
}

TEST(Meters, ChannelsMapTracksThenTheMaster)
{
    ChannelMeters meters;
    meters.tracks[2].store(0.25f);
    meters.tracks[kMeteredTracks - 1].store(0.5f);
    meters.master.store(0.75f);
    raise_peak(meters.tracks[2], 0.125f);  // lower: kept
    raise_peak(meters.master, 0.875f);     // higher: taken
    const struct {
        std::size_t channel, tracks;
        float level;
    } cases[] = {
        {2, 4, 0.25f},
        {4, 4, 0.875f},
        {5, 4, 0.0f},
        {kMeteredTracks - 1, kMeteredTracks + 3, 0.5f},
        {kMeteredTracks, kMeteredTracks + 3, 0.0f},  // past the metered tracks
    };
    for (const auto& c : cases)
        EXPECT_EQ(take_channel_peak(meters, c.channel, c.tracks), c.level) << "channel " << c.channel;
}

TEST(Master, ScalesBalancesAndMutesTheWholeMix)
{
    const struct {
        float position, pan;
        bool muted;
        float left, right;
    } cases[] = {
        {0.75f, 0.5f, false, 1.0f, 1.0f},
        {0.6f, 0.5f, false, 0.2511886f, 0.2511886f},  // -12 dB
        {1.0f, 0.5f, false, 1.9952623f, 1.9952623f},  // +6 dB
        {0.75f, 0.0f, false, 1.0f, 0.0f},
        {0.75f, 0.25f, false, 1.0f, 0.5f},
        {0.75f, 1.0f, false, 0.0f, 1.0f},
        {0.75f, 0.5f, true, 0.0f, 0.0f},
        {0.0f, 0.5f, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Rig rig;
        ArrangementSnapshot song;
        song.tracks = {TrackMix{1, 1.0f, 0.5f, false, false}};
        song.clips = {clip_on(1, constant(100000, 0.1f / 0.70710677f, 0.1f / 0.70710677f))};
        song.master = MasterMix{volume_position_to_gain(c.position), c.pan, c.muted};
        rig.publish(song);
        rig.edit([](Transport& t) { t.playing = true; });
        allocate_voice(*rig.ctx, constant(1000, 0.1f, 0.1f), 1.0f, 1.0f, 0);  // a one-shot goes through it too
        const auto out = rig.render(200);
        EXPECT_NEAR(out[2 * 100], 0.2f * c.left, 1e-6f) << c.position << "/" << c.pan << "/" << c.muted;
        EXPECT_NEAR(out[2 * 100 + 1], 0.2f * c.right, 1e-6f) << c.position << "/" << c.pan << "/" << c.muted;
        EXPECT_NEAR(take_channel_peak(*rig.ctx->meters, 1, 1), 0.2f * std::max(c.left, c.right), 1e-6f);
        EXPECT_NEAR(take_channel_peak(*rig.ctx->meters, 0, 1), 0.1f, 1e-6f) << "a track reads before the master";
    }
}

// From the song to the device: the dB a fader shows is the change in level at the output.
TEST(Master, ADecibelOnAFaderIsADecibelAtTheOutput)
{
    testing::ScratchFolder dir;
    testing::write_float_wav(dir / "tone.wav", 1, 48000, std::vector<float>(48000, 0.25f));
    testing::FakeHost host;
    auto transport = make_shared_transport();
    auto started = engine_start(transport, host);
    Engine& engine = std::get<Engine>(started);
    Project song = project_new();
    Clip clip;
    clip.id = 1;
    clip.track_id = song.tracks[3].id;
    clip.source_path = dir / "tone.wav";
    clip.length = 1.0f;
    song.clips.push_back(clip);
    ASSERT_TRUE(preload_sample(engine, dir / "tone.wav"));
    {
        std::lock_guard lock(transport->mutex);
        transport->state.playing = true;
    }
    const struct {
        double track_db, master_db, change_db;
    } cases[] = {
        {0.0, 0.0, 0.0}, {-12.0, 0.0, -12.0}, {-6.0, -6.0, -12.0}, {3.0, -3.0, 0.0}, {-30.0, 0.0, -30.0},
    };
    float reference = 0.0f;
    for (const auto& c : cases) {
        song.tracks[3].channel.volume = volume_db_to_position(c.track_db);
        song.master.volume = volume_db_to_position(c.master_db);
        publish_arrangement(engine, song);
        {
            std::lock_guard lock(transport->mutex);
            transport->state.start_tick = 0;
        }
        testing::pull_f32(*host.stream, 2 * 480);  // adopts the snapshot and the seek
        const float level = testing::pull_f32(*host.stream, 2 * 480)[0];
        if (reference == 0.0f) reference = level;
        EXPECT_NEAR(20.0 * std::log10(level / reference), c.change_db, 1e-4) << c.track_db << " / " << c.master_db;
        EXPECT_FLOAT_EQ(take_channel_peak(*engine.meters, 3, 10), level / volume_position_to_gain(song.master.volume));
        take_channel_peak(*engine.meters, 10, 10);
    }
}

}  // namespace
}  // namespace daw
