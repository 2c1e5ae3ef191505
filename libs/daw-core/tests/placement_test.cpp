// The two placement queries the importer and the timeline use to find room for a clip.
#include <daw/core/edits.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace daw {
namespace {

struct Span {
    TrackId track;
    float start, length;
};

Project song_with(std::initializer_list<Span> spans)
{
    Project project = project_new();
    for (const Span& s : spans) add_clip(project, s.track, ClipKind::Audio, "c", s.start, s.length, 0.0f, std::nullopt);
    project.undo_list.clear();
    return project;
}

TEST(FindFreeStart, JumpsPastWhateverIsInTheWay)
{
    struct Case {
        const char* name;
        std::vector<Span> clips;
        TrackId track;
        float wanted, length, expected;
    };
    const Case cases[] = {
        {"no_clips_at_all_clamps_to_zero", {}, 0, -3.0f, 2.0f, 0.0f},
        {"empty_track", {{1, 0.0f, 8.0f}}, 0, 2.0f, 2.0f, 2.0f},
        {"past_two_touching_clips", {{0, 0.0f, 4.0f}, {0, 4.0f, 4.0f}}, 0, 2.0f, 2.0f, 8.0f},
        {"into_a_gap_that_fits", {{0, 0.0f, 2.0f}, {0, 5.0f, 1.0f}}, 0, 1.0f, 3.0f, 2.0f},
        {"past_a_gap_too_small", {{0, 0.0f, 2.0f}, {0, 4.0f, 1.0f}}, 0, 1.0f, 3.0f, 5.0f},
        {"clip_ending_just_after_the_wanted_start", {{0, 0.0f, 2.0005f}}, 0, 2.0f, 1.0f, 2.0f},
        {"clip_starting_just_before_the_end", {{0, 2.9995f, 1.0f}}, 0, 2.0f, 1.0f, 2.0f},
        {"longest_overlapping_clip_wins", {{0, 0.0f, 3.0f}, {0, 1.0f, 6.0f}, {0, 2.0f, 1.0f}}, 0, 0.0f, 1.0f, 7.0f},
        {"zero_length_counts_as_minimum", {{0, 1.0f, 1.0f}}, 0, 1.5f, 0.0f, 2.0f},
        {"clips_listed_out_of_order", {{0, 6.0f, 2.0f}, {0, 0.0f, 3.0f}, {0, 3.0f, 3.0f}}, 0, 0.0f, 1.0f, 8.0f},
    };
    for (const Case& c : cases) {
        Project project = project_new();
        for (const Span& s : c.clips) add_clip(project, s.track, ClipKind::Audio, "c", s.start, s.length, 0.0f, {});
        EXPECT_EQ(find_free_start(project, c.track, c.wanted, c.length), c.expected) << c.name;
    }
}

// The search as it was written first, every round reading the whole song: the placement must not change.
float free_start_by_rounds(const Project& project, TrackId track_id, float wanted_start, float length)
{
    const float tol = 0.001f;
    float start = std::fmax(wanted_start, 0.0f);
    if (project.clips.empty()) return start;
    const float len = std::fmax(length, tol);
    for (std::size_t round = 0; round <= project.clips.size(); ++round) {
        bool blocked = false;
        float latest_end = start;
        for (const Clip& clip : project.clips) {
            if (clip.track_id != track_id) continue;
            if (!(clip.start + tol < start + len && clip.start + clip.length - tol > start)) continue;
            const float end = clip.start + clip.length;
            if (!blocked || end >= latest_end) latest_end = end;
            blocked = true;
        }
        if (!blocked) return start;
        start = latest_end;
    }
    return start;
}

TEST(FindFreeStart, GivesWhatRoundByRoundSearchGivesOnCrowdedTracks)
{
    std::mt19937 rng(20261216u);
    std::uniform_real_distribution<float> at(0.0f, 60.0f);
    std::uniform_real_distribution<float> span(0.0005f, 6.0f);
    std::uniform_int_distribution<int> track(0, 2);
    for (int song = 0; song < 200; ++song) {
        Project project = project_new();
        const int clips = song % 40;
        for (int i = 0; i < clips; ++i) {
            // Some clips end exactly where another starts, some within the tolerance of it.
            const float start =
                i % 5 == 0 && !project.clips.empty()
                    ? project.clips.back().start + project.clips.back().length + (i % 10 == 0 ? 0.0004f : 0.0f)
                    : at(rng);
            add_clip(project, track(rng), ClipKind::Audio, "c", start, span(rng), 0.0f, {});
        }
        for (int q = 0; q < 20; ++q) {
            const TrackId on = track(rng);
            const float wanted = at(rng) - 5.0f;
            const float length = q % 7 == 0 ? 0.0f : span(rng);
            ASSERT_EQ(find_free_start(project, on, wanted, length), free_start_by_rounds(project, on, wanted, length))
                << "song " << song << " query " << q;
        }
    }
}

TEST(FindFreeStart, ChangesNothing)
{
    const Project project = song_with({{0, 0.0f, 4.0f}});
    const Project before = project;
    find_free_start(project, 0, 0.0f, 1.0f);
    EXPECT_EQ(project, before);
}

TEST(AnyTrackHasRoom, PrefersTheGivenTrackThenTheNextFreeOneWrappingRound)
{
    Project project = song_with({{0, 0.0f, 4.0f}, {1, 0.0f, 4.0f}, {9, 0.0f, 4.0f}});
    project.tracks[2].kind = TrackKind::Bus;
    project.tracks[3].kind = TrackKind::Midi;
    struct Case {
        TrackId track;
        float start, length;
        std::optional<TrackId> expected;
    };
    const Case cases[] = {
        {5, 0.0f, 2.0f, 5},   // free itself
        {0, 0.0f, 2.0f, 3},   // 1 is taken, 2 is a bus, 3 is a MIDI track
        {9, 1.0f, 1.0f, 3},   // wraps round past 0 and 1
        {42, 1.0f, 1.0f, 3},  // an unknown track starts the search at the first track
        {2, 1.0f, 1.0f, 3},   // the bus itself is never chosen
        {0, 4.0f, 2.0f, 0},   // touching the end is not overlapping
        {0, 3.9995f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(any_track_has_room(project, c.track, c.start, c.length), c.expected) << "track " << c.track;
    }
}

TEST(AnyTrackHasRoom, NothingWhenEveryAudioAndMidiTrackIsTaken)
{
    Project project = project_new();
    for (TrackId id = 0; id < 9; ++id) add_clip(project, id, ClipKind::Audio, "c", 0.0f, 8.0f, 0.0f, {});
    project.tracks[9].kind = TrackKind::Fx;  // free, but it cannot hold clips
    EXPECT_EQ(any_track_has_room(project, 9, 2.0f, 1.0f), std::nullopt);
    EXPECT_EQ(any_track_has_room(project, 0, 2.0f, 1.0f), std::nullopt);
    EXPECT_EQ(any_track_has_room(project, 0, 8.0f, 1.0f), 0u);
}

}  // namespace
}  // namespace daw
