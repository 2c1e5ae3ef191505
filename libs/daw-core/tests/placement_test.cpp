// The two placement queries the importer and the timeline use to find room for a clip.
#include <daw/core/edits.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

namespace daw {
namespace {

struct Span {
    TrackId track;
    float start, length;
};

Project song_with(std::initializer_list<Span> spans) {
    Project project = project_new();
    for (const Span& s : spans) add_clip(project, s.track, ClipKind::Audio, "c", s.start, s.length, 0.0f, std::nullopt);
    project.undo_list.clear();
    return project;
}

TEST(FindFreeStart, JumpsPastWhateverIsInTheWay) {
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

TEST(FindFreeStart, ChangesNothing) {
    const Project project = song_with({{0, 0.0f, 4.0f}});
    const Project before = project;
    find_free_start(project, 0, 0.0f, 1.0f);
    EXPECT_EQ(project, before);
}

TEST(AnyTrackHasRoom, PrefersTheGivenTrackThenTheNextFreeOneWrappingRound) {
    Project project = song_with({{0, 0.0f, 4.0f}, {1, 0.0f, 4.0f}, {9, 0.0f, 4.0f}});
    project.tracks[2].kind = TrackKind::Bus;
    project.tracks[3].kind = TrackKind::Midi;
    struct Case { TrackId track; float start, length; std::optional<TrackId> expected; };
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

TEST(AnyTrackHasRoom, NothingWhenEveryAudioAndMidiTrackIsTaken) {
    Project project = project_new();
    for (TrackId id = 0; id < 9; ++id) add_clip(project, id, ClipKind::Audio, "c", 0.0f, 8.0f, 0.0f, {});
    project.tracks[9].kind = TrackKind::Fx;  // free, but it cannot hold clips
    EXPECT_EQ(any_track_has_room(project, 9, 2.0f, 1.0f), std::nullopt);
    EXPECT_EQ(any_track_has_room(project, 0, 2.0f, 1.0f), std::nullopt);
    EXPECT_EQ(any_track_has_room(project, 0, 8.0f, 1.0f), 0u);
}

}  // namespace
}  // namespace daw
