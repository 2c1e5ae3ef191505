// The two placement queries the importer and the timeline use to find room for a clip.
#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// The edits a song went through after its clips were added (ids 1, 2, … in the order of `clips`): the
// placement must see the song as it stands after them.
using Then = std::function<void(Project&)>;

TEST(FindFreeStart, JumpsPastWhateverIsInTheWay)
{
    struct Case {
        const char* name;
        std::vector<Span> clips;
        TrackId track;
        float wanted, length, expected;
        Then then = {};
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
        // The end just short of a longer one has room but is jumped over, as the longer clip is in the way.
        {"jumps_over_an_end_within_the_tolerance_of_a_later_one",
         {{0, 0.0f, 4.9995f}, {0, 0.0f, 5.0f}},
         0,
         0.0f,
         1.0f,
         5.0f},
        {"room_for_a_point_between_overlapping_clips",
         {{0, 0.0f, 4.0f}, {0, 3.0f, 1.0005f}, {0, 4.0003f, 6.0f}},
         0,
         3.5f,
         0.0f,
         4.0003f + 6.0f},
        {"room_for_a_point_where_two_clips_touch", {{0, 0.0f, 4.0f}, {0, 4.0f, 4.0f}}, 0, 2.0f, 0.0f, 4.0f},
        {"past_clips_far_out_in_a_long_song",
         {{0, 20000.0f, 2.0f}, {0, 20003.0f, 2.0f}, {0, 20008.0f, 1.0f}},
         0,
         20000.5f,
         3.0f,
         20005.0f},
        {"clips_listed_out_of_order", {{0, 6.0f, 2.0f}, {0, 0.0f, 3.0f}, {0, 3.0f, 3.0f}}, 0, 0.0f, 1.0f, 8.0f},
        {"moved_to_another_track_leaves_room",
         {{0, 0.0f, 4.0f}, {0, 4.0f, 4.0f}},
         0,
         2.0f,
         2.0f,
         4.0f,
         [](Project& p) { move_clip(p, 2, 1, 4.0f); }},
        {"moved_in_from_another_track",
         {{1, 2.0f, 4.0f}},
         0,
         2.0f,
         2.0f,
         6.0f,
         [](Project& p) { move_clip(p, 1, 0, 2.0f); }},
        {"moved_along_its_track",
         {{0, 0.0f, 4.0f}},
         0,
         0.0f,
         4.0f,
         0.0f,
         [](Project& p) { move_clip(p, 1, 0, 10.0f); }},
        {"deleted_leaves_room",
         {{0, 0.0f, 4.0f}, {0, 4.0f, 4.0f}},
         0,
         0.0f,
         4.0f,
         0.0f,
         [](Project& p) { delete_clip(p, 1); }},
        {"a_long_clip_deleted_after_a_placement_uncovers_its_gap",
         {{0, 0.0f, 2.0f}, {0, 1.0f, 10.0f}, {0, 6.0f, 2.0f}, {0, 12.0f, 2.0f}},
         0,
         0.0f,
         3.0f,
         2.0f,
         [](Project& p) {
             find_free_start(p, 0, 0.0f, 3.0f);
             delete_clip(p, 2);
         }},
        {"deleted_then_undone",
         {{0, 0.0f, 4.0f}, {0, 4.0f, 4.0f}},
         0,
         0.0f,
         4.0f,
         8.0f,
         [](Project& p) {
             delete_clip(p, 1);
             undo(p);
         }},
        {"added_then_undone", {{0, 0.0f, 4.0f}}, 0, 0.0f, 1.0f, 0.0f, [](Project& p) { undo(p); }},
        {"added_undone_and_redone",
         {{0, 0.0f, 4.0f}},
         0,
         0.0f,
         1.0f,
         4.0f,
         [](Project& p) {
             undo(p);
             redo(p);
         }},
        {"move_undone",
         {{0, 0.0f, 4.0f}},
         0,
         0.0f,
         1.0f,
         4.0f,
         [](Project& p) {
             move_clip(p, 1, 2, 0.0f);
             undo(p);
         }},
        {"resized_shorter", {{0, 0.0f, 8.0f}}, 0, 0.0f, 2.0f, 3.0f, [](Project& p) { resize_clip(p, 1, 0.0f, 3.0f); }},
        {"split_and_its_left_part_deleted",
         {{0, 0.0f, 8.0f}},
         0,
         0.0f,
         2.0f,
         0.0f,
         [](Project& p) {
             split_clip(p, 1, 3.0f);
             delete_clip(p, 1);
         }},
        {"split_then_undone",
         {{0, 0.0f, 8.0f}},
         0,
         1.0f,
         2.0f,
         8.0f,
         [](Project& p) {
             split_clip(p, 1, 3.0f);
             undo(p);
             delete_clip(p, 2);  // the right part is gone with the undo: nothing to delete
         }},
        {"glued_then_undone_and_the_second_deleted",
         {{0, 0.0f, 8.0f}},
         0,
         2.0f,
         2.0f,
         2.0f,
         [](Project& p) {
             split_clip(p, 1, 2.0f);
             glue_clip(p, 1);
             undo(p);
             delete_clip(p, 2);
         }},
        {"clips_replaced_by_other_hands",
         {{0, 0.0f, 8.0f}},
         0,
         0.0f,
         2.0f,
         0.0f,
         [](Project& p) {
             p.clips.clear();
             p.clips.push_back(Clip{.id = 7, .track_id = 0, .start = 1.0f, .length = 2.0f});
             p.clips.push_back(Clip{.id = 8, .track_id = 0, .start = 3.0f, .length = 2.0f});
             delete_clip(p, 7);  // the index follows what those hands left
         }},
    };
    for (const Case& c : cases) {
        Project project = project_new();
        for (const Span& s : c.clips) add_clip(project, s.track, ClipKind::Audio, "c", s.start, s.length, 0.0f, {});
        if (c.then) c.then(project);
        EXPECT_EQ(find_free_start(project, c.track, c.wanted, c.length), c.expected) << c.name;
    }
}

TEST(FindFreeStart, GivesWhatRoundByRoundSearchGivesOnCrowdedTracks)
{
    std::mt19937 rng(20261216u);
    std::uniform_real_distribution<float> at(0.0f, 60.0f);
    std::uniform_real_distribution<float> span(0.0005f, 6.0f);
    std::uniform_int_distribution<int> track(0, 2);
    for (int song = 0; song < 400; ++song) {
        Project project = project_new();
        const int clips = song % 40;
        // Some songs lie far out, where a float's step nears the tolerance.
        const float offset = song % 4 == 1 ? 16360.0f : song % 4 == 3 ? 40000.0f : 0.0f;
        for (int i = 0; i < clips; ++i) {
            // Some clips end exactly where another starts, some within the tolerance of it.
            const float start =
                i % 5 == 0 && !project.clips.empty()
                    ? project.clips.back().start + project.clips.back().length + (i % 10 == 0 ? 0.0004f : 0.0f)
                    : offset + at(rng);
            add_clip(project, track(rng), ClipKind::Audio, "c", start, span(rng), 0.0f, {});
        }
        for (int q = 0; q < 20; ++q) {
            const TrackId on = track(rng);
            const float wanted = offset + at(rng) - 5.0f;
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

// A song of `clips` clips on the ten tracks, each two beats long and four apart, as a user fills a song.
Project song_of_clips(int clips)
{
    Project project = project_new();
    for (int i = 0; i < clips; ++i) {
        add_clip(project, static_cast<TrackId>(i % 10), ClipKind::Audio, "c", static_cast<float>(i / 10) * 4.0f, 2.0f,
                 0.0f, {});
    }
    return project;
}

// A placement reads the clips around the place it looks at, however long the song is behind it: a duplicate
// costs the same in a song of 8,000 clips as in one of 250.
TEST(Placement, ReadsAsManyClipsInALargeSongAsInASmallOne)
{
    struct Case {
        const char* name;
        std::function<void(const Project&)> query;
    };
    const Case cases[] = {
        {"duplicate_behind_the_first_clip", [](const Project& p) { find_free_start(p, 0, 2.0f, 2.0f); }},
        {"duplicate_in_the_middle_of_a_track", [](const Project& p) { find_free_start(p, 3, 41.0f, 2.0f); }},
        {"drop_where_every_track_is_busy",
         [](const Project& p) {
             const TrackId track = any_track_has_room(p, 4, 0.0f, 2.0f).value_or(4);
             find_free_start(p, track, 0.0f, 2.0f);
         }},
        {"drop_into_a_gap", [](const Project& p) { any_track_has_room(p, 7, 2.0f, 2.0f); }},
        // Every gap is shorter than the clip, so it goes after the track's last clip.
        {"drop_onto_a_track_full_to_its_end", [](const Project& p) { find_free_start(p, 5, 0.0f, 4.0f); }},
    };
    const Project small = song_of_clips(250), large = song_of_clips(8000);
    for (const Case& c : cases) {
        const auto read_by = [&](const Project& song) {
            const std::size_t before = song.clip_index.spans_read;
            c.query(song);
            return song.clip_index.spans_read - before;
        };
        const std::size_t in_small = read_by(small);
        EXPECT_GT(in_small, 0u) << c.name;
        EXPECT_EQ(read_by(large), in_small) << c.name;
    }
}

}  // namespace
}  // namespace daw
