// Building the arrangement snapshot from the song.

#include "support/wav_file.hpp"

#include <daw/audio/arrangement.hpp>

#include <gtest/gtest.h>

namespace daw {
namespace {

using testing::numbered_frames;
using testing::ScratchFolder;
using testing::write_float_wav;

// The times are sums of powers of two, so they are exact as float and as double, and the tests can
// compare them with plain equality. A path of nullopt gives an audio clip with no file.
Clip audio_clip(std::uint64_t id, std::optional<std::string> path, float gain_db = 0.0f)
{
    Clip c;
    c.id = id;
    c.track_id = 3;
    c.kind = ClipKind::Audio;
    c.source_path = std::move(path);
    c.start = 1.5f;
    c.length = 2.25f;
    c.source_offset = 0.125f;
    c.fade_in = 0.5f;
    c.fade_out = 0.75f;
    c.gain_db = gain_db;
    return c;
}

// Of the four clips only the second gets through: the first is MIDI although its path is a loaded
// file, the third's load failed, and the fourth has no path.
TEST(ArrangementSnapshot, CopiesTracksAndSchedulesOnlyAudioClipsWithALoadedSample)
{
    ScratchFolder dir;
    write_float_wav(dir / "a.wav", 1, 48000, numbered_frames(100, 1));
    Project project = project_new();
    project.tracks[2].channel.volume = 0.25f;
    project.tracks[2].channel.pan = 0.1f;
    project.tracks[2].channel.muted = true;
    project.master.volume = 0.6f;
    project.master.pan = 0.3f;
    project.master.muted = true;
    Clip midi = audio_clip(1, dir / "a.wav");
    midi.kind = ClipKind::Midi;
    project.clips = {midi, audio_clip(2, dir / "a.wav"), audio_clip(3, dir / "gone.wav"), audio_clip(4, std::nullopt)};

    SampleCache cache;
    // A clip's file is looked up, never loaded: one that is there and decodes, but is not in the cache, is left
    // out and nothing decodes it (the import hands its audio to the cache before the clip exists).
    EXPECT_TRUE(build_arrangement_snapshot(project, cache).clips.empty());
    // The lookup must not leave an entry behind either, not even a failed one: a remembered
    // failure would make the adopt below refuse the path.
    EXPECT_TRUE(cache.entries.empty());
    // The file is decoded at the cache's own rate because adopt refuses a buffer of another rate.
    ASSERT_TRUE(sample_cache_adopt(cache, dir / "a.wav", load_sample_file(dir / "a.wav", cache.engine_rate)));
    ::testing::internal::CaptureStderr();
    // This leaves a remembered failure for gone.wav, so the snapshot below meets a path that was
    // tried and has no sample, not just one never seen. The failed load writes a line to stderr,
    // which the capture keeps out of the test's output.
    EXPECT_FALSE(sample_cache_get_or_load(cache, dir / "gone.wav"));
    ::testing::internal::GetCapturedStderr();
    const ArrangementSnapshot s = build_arrangement_snapshot(project, cache);

    ASSERT_EQ(s.tracks.size(), 10u);
    EXPECT_EQ(s.tracks[2].id, 2u);
    EXPECT_FLOAT_EQ(s.tracks[2].gain, 0.01f);  // position 0.25 is -40 dB
    EXPECT_EQ(s.tracks[2].pan, 0.1f);
    EXPECT_TRUE(s.tracks[2].muted);
    EXPECT_NEAR(s.master.gain, 0.2511886f, 1e-6f);  // -12 dB
    EXPECT_EQ(s.master.pan, 0.3f);
    EXPECT_TRUE(s.master.muted);
    ASSERT_EQ(s.clips.size(), 1u);
    const ScheduledClip& c = s.clips[0];
    // Equal handles mean the clip shares the cache's buffer instead of holding its own copy.
    EXPECT_EQ(c.sample, sample_cache_find(cache, dir / "a.wav"));
    EXPECT_EQ(c.track_id, 3u);
    EXPECT_EQ(c.start, 1.5);
    EXPECT_EQ(c.length, 2.25);
    EXPECT_EQ(c.source_offset, 0.125);
    EXPECT_EQ(c.fade_in, 0.5);
    EXPECT_EQ(c.fade_out, 0.75);
}

TEST(ArrangementSnapshot, GainIsMadeLinear)
{
    ScratchFolder dir;
    write_float_wav(dir / "a.wav", 1, 48000, numbered_frames(100, 1));
    SampleCache cache;
    ASSERT_TRUE(sample_cache_get_or_load(cache, dir / "a.wav"));
    // The gain is 10^(dB / 20): -6 dB gives 10^-0.3, about 0.501, and +12 dB gives 10^0.6, about
    // 3.98, so a boost above 1 is kept.
    const struct {
        float db, gain;
    } cases[] = {{0.0f, 1.0f}, {-24.0f, 0.0630957f}, {12.0f, 3.9810717f}, {-6.0f, 0.5011872f}};
    for (const auto& c : cases) {
        const std::vector<Clip> clips{audio_clip(1, dir / "a.wav", c.db)};
        EXPECT_FLOAT_EQ(schedule_audio_clips(clips, cache).at(0).gain, c.gain) << c.db;
    }
}

TEST(ArrangementSnapshot, PatternRowsOfTheCurrentPattern)
{
    ScratchFolder dir;
    write_float_wav(dir / "kick.wav", 1, 48000, numbered_frames(100, 1));
    Project project = project_new();
    // A reference into the project, so the later edits through p show up in the next snapshot
    // built.
    BeatPattern& p = project.patterns[0];
    p.rows = default_beat_rows(0, 10);  // 8 step lists, 10 rows
    p.rows[0].sample_path = dir / "kick.wav";
    p.rows[0].volume = 1.25f;
    p.rows[0].pan = -0.5f;
    p.rows[1].enabled = false;
    p.steps[0][3] = 1;
    p.swing = 1.7f;

    // Building a snapshot never loads: the row's file stays silent until its load has handed the cache its audio.
    SampleCache cache;
    ArrangementSnapshot s = build_arrangement_snapshot(project, cache);
    // Ten rows but only eight step lists: the two rows without steps are left out.
    ASSERT_EQ(s.rows.size(), 8u);
    EXPECT_FALSE(s.rows[0].sample);
    EXPECT_TRUE(cache.entries.empty());
    ASSERT_TRUE(sample_cache_get_or_load(cache, dir / "kick.wav"));
    // The first snapshot took no sample for the row, so one has to be built again after the load.
    s = build_arrangement_snapshot(project, cache);
    ASSERT_EQ(s.rows.size(), 8u);
    EXPECT_TRUE(s.rows[0].sample);
    EXPECT_FALSE(s.rows[1].sample);  // no sample path
    EXPECT_FALSE(s.rows[1].enabled);
    EXPECT_EQ(s.rows[0].volume, 1.25f);
    EXPECT_EQ(s.rows[0].pan, -0.5f);
    EXPECT_EQ(s.rows[0].steps[3], 1);
    EXPECT_EQ(s.step_count, 16u);
    // The swing of 1.7 is held to the top of the range 0 to 1; the -0.3 set below comes out as 0.
    EXPECT_EQ(s.swing, 1.0f);
    EXPECT_FALSE(s.any_solo);

    p.swing = -0.3f;
    p.rows[5].soloed = true;
    project.tracks[0].channel.soloed = true;
    s = build_arrangement_snapshot(project, cache);
    EXPECT_EQ(s.swing, 0.0f);
    EXPECT_TRUE(s.any_solo);  // a row solo; track solo is the render's business

    p.rows[5].soloed = false;
    // Track 0 is still soloed here, so a false flag shows that only row solos count.
    EXPECT_FALSE(build_arrangement_snapshot(project, cache).any_solo);

    // The first index past the last pattern: the snapshot has to come out with no rows, steps or
    // swing instead of reading beyond the list.
    project.current_pattern = project.patterns.size();
    s = build_arrangement_snapshot(project, cache);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.step_count, 0u);
    EXPECT_EQ(s.swing, 0.0f);
}

}  // namespace
}  // namespace daw
