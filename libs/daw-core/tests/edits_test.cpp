// The undoable clip and track edits: main paths, refusals and the edges that matter.
#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>
#include <daw/core/ids.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace daw {
namespace {

// NaN fails every ordered comparison, so a check written only as "length < minimum, then refuse"
// would let it through. The rows that pass it in show that each edit tests for it on purpose.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Infinity passes a plain lower bound on a length, so it needs its own refusals. The sign matters
// for a start: minus infinity has to be refused, not pulled up to 0 as a finite negative start is.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A small song: an audio clip (id 1) from 2 to 6 at offset 1 and −3 dB on track 0, a MIDI clip (id 2) from 0
// to 4 on track 1 with three notes, and one undone edit waiting on the redo list.
Project fixture_song()
{
    Project project = project_new();
    add_clip(project, 0, ClipKind::Audio, "drums", 2.0f, 4.0f, 1.0f, "/s/drums.wav");
    set_clip_gain(project, 1, -3.0f);
    // Clip ids follow the order of the add_clip calls, and the tests name clips 1 and 2 directly,
    // so this order must stay.
    add_clip(project, 1, ClipKind::Midi, "MIDI", 0.0f, 4.0f, 0.0f, std::nullopt);
    set_clip_notes(project, 2, {{1, 60, 0.0f, 2.0f, 100}, {2, 62, 1.0f, 0.5f, 90}, {3, 64, 2.5f, 1.0f, 80}});
    // This rename is made only to be undone on the next line. It leaves one record on the redo
    // list, which lets the tests see both that a successful edit empties that list and that a
    // refused one keeps it.
    rename_clip(project, 1, "to be undone");
    undo(project);
    return project;
}

// The reference points into project.clips, so an edit that adds or removes a clip may leave it
// dangling. Tests that need the state before an edit therefore take a copy, and those that need
// the state after it look the clip up again.
const Clip& clip_by_id(const Project& project, ClipId id)
{
    for (const Clip& clip : project.clips) {
        if (clip.id == id) return clip;
    }
    // An unknown id throws, which GoogleTest reports as a failure of the running test, so callers
    // need no check of their own.
    throw std::runtime_error("no clip " + std::to_string(id));
}

// Runs `edit` and checks that it made exactly one record of `kind`, told the observer, and emptied redo_list.
template <typename Edit>
auto expect_recorded(Project& project, ChangeKind kind, Edit edit)
{
    std::vector<ChangeRecord> told;
    // The observer keeps a copy of each record it is given, so the number of notifications and
    // their content can both be checked once the edit has returned.
    const std::size_t slot = subscribe(project, [&](const ChangeRecord& r, bool) { told.push_back(r); });
    const std::size_t undo_size = project.undo_list.size();
    auto result = edit(project);
    // The lambda refers to the local vector above, which is gone once this helper returns, while
    // some tests go on editing the same project. Emptying the slot in place cuts that link and
    // leaves the indices of other slots unchanged.
    project.observers.entries[slot] = nullptr;
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(project.undo_list.size(), undo_size + 1);
    EXPECT_TRUE(project.redo_list.empty());
    // The EXPECT checks above do not stop the function when they fail, so this guard keeps front()
    // and back() from being called on an empty list.
    if (!told.empty() && !project.undo_list.empty()) {
        EXPECT_EQ(told.front().kind, kind);
        // The observer must receive the same record that undo will later use, not merely one of
        // the same kind.
        EXPECT_EQ(told.front(), project.undo_list.back());
    }
    return result;
}

// ---- refusals: every failing edit leaves the whole project, both stacks included, as it was ----

struct Refusal {
    // This becomes the last part of the GoogleTest test name, so it must be unique in the list and
    // hold only letters, digits and underscores.
    const char* name;
    std::function<bool(Project&)> edit;  // true when the edit claims success
};

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, ChangesNothingAndRecordsNothing)
{
    Project project = fixture_song();
    // Without a record waiting here, the comparison with the earlier copy could not show that a
    // refused edit leaves the redo list alone.
    ASSERT_EQ(project.redo_list.size(), 1u);
    int told = 0;
    // The observer is added before the copy is taken, so it is present on both sides of the
    // comparison and cannot itself make them differ.
    subscribe(project, [&](const ChangeRecord&, bool) { ++told; });
    const Project before = project;
    EXPECT_FALSE(GetParam().edit(project));
    EXPECT_EQ(project, before);
    EXPECT_EQ(told, 0);
}

// A copy of the fixture's audio clip: 4 beats long, offset 1, gain −3 dB. The id 99 belongs to no
// clip in the song, so pasting it cannot rely on finding an original with that id.
Clip audio_clip_to_paste()
{
    // The temporary project lives until the end of this statement, and the clip is copied out of
    // it before then.
    Clip clip = fixture_song().clips.front();
    clip.id = 99;
    return clip;
}

// Builds an edit that pastes a valid clip with one field replaced. Track 0 and start 8 are both
// acceptable, so the replaced field is the only possible reason for a refusal. Field is deduced
// from both arguments and the two must agree exactly, which is why the notes row spells out
// std::vector<Note>.
template <typename Field>
std::function<bool(Project&)> paste_with(Field Clip::*field, Field value)
{
    // The member pointer and the value are captured by copy because the lambda is stored in the
    // test list and runs long after paste_with has returned.
    return [=](Project& p) {
        Clip clip = audio_clip_to_paste();
        clip.*field = value;
        return paste_clip(p, clip, 0, 8.0f).has_value();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Refused,
    testing::Values(
        Refusal{"add_clip_on_missing_track",
                [](Project& p) { return add_clip(p, 42, ClipKind::Audio, "x", 0, 1, 0, "/a.wav").has_value(); }},
        Refusal{"add_clip_length_exactly_minimum",
                [](Project& p) { return add_clip(p, 0, ClipKind::Audio, "x", 0, 0.001f, 0, {}).has_value(); }},
        Refusal{"add_clip_length_zero",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", 0, 0, 0, {}).has_value(); }},
        Refusal{"add_clip_length_negative",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", 0, -2, 0, {}).has_value(); }},
        Refusal{"add_clip_length_nan",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", 0, kNaN, 0, {}).has_value(); }},
        Refusal{"add_clip_length_inf",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", 0, kInf, 0, {}).has_value(); }},
        Refusal{"add_clip_start_nan",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", kNaN, 1, 0, {}).has_value(); }},
        Refusal{"add_clip_start_minus_inf",
                [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", -kInf, 1, 0, {}).has_value(); }},
        Refusal{"add_clip_offset_inf",
                [](Project& p) { return add_clip(p, 0, ClipKind::Audio, "x", 0, 1, kInf, {}).has_value(); }},
        Refusal{"paste_on_missing_track",
                [](Project& p) { return paste_clip(p, audio_clip_to_paste(), 42, 0).has_value(); }},
        Refusal{"paste_too_short", paste_with(&Clip::length, 0.001f)},
        Refusal{"paste_length_nan", paste_with(&Clip::length, kNaN)},
        Refusal{"paste_gain_nan", paste_with(&Clip::gain_db, kNaN)},
        Refusal{"paste_fade_inf", paste_with(&Clip::fade_out, kInf)},
        Refusal{"paste_offset_nan", paste_with(&Clip::source_offset, kNaN)},
        Refusal{"paste_note_start_nan", paste_with(&Clip::notes, std::vector<Note>{{1, 60, kNaN, 1.0f, 100}})},
        Refusal{"paste_start_nan",
                [](Project& p) { return paste_clip(p, audio_clip_to_paste(), 0, kNaN).has_value(); }},
        Refusal{"split_missing_clip", [](Project& p) { return split_clip(p, 42, 3.0f).has_value(); }},
        Refusal{"split_just_inside_left_edge", [](Project& p) { return split_clip(p, 1, 2.0005f).has_value(); }},
        Refusal{"split_just_inside_right_edge", [](Project& p) { return split_clip(p, 1, 5.9995f).has_value(); }},
        Refusal{"split_at_start", [](Project& p) { return split_clip(p, 1, 2.0f).has_value(); }},
        Refusal{"split_at_end", [](Project& p) { return split_clip(p, 1, 6.0f).has_value(); }},
        Refusal{"split_outside", [](Project& p) { return split_clip(p, 1, 9.0f).has_value(); }},
        Refusal{"split_nan", [](Project& p) { return split_clip(p, 1, kNaN).has_value(); }},
        Refusal{"split_inf", [](Project& p) { return split_clip(p, 1, kInf).has_value(); }},
        Refusal{"delete_missing_clip", [](Project& p) { return delete_clip(p, 42); }},
        Refusal{"resize_missing_clip", [](Project& p) { return resize_clip(p, 42, 0, 1); }},
        Refusal{"resize_length_minimum", [](Project& p) { return resize_clip(p, 1, 2, 0.001f); }},
        Refusal{"resize_length_nan", [](Project& p) { return resize_clip(p, 1, 2, kNaN); }},
        Refusal{"resize_start_nan", [](Project& p) { return resize_clip(p, 1, kNaN, 2); }},
        Refusal{"resize_start_minus_inf", [](Project& p) { return resize_clip(p, 1, -kInf, 2); }},
        // The file begins at beat 1; a left edge dragged to 0 with its right edge at 0.5 leaves nothing.
        Refusal{"resize_left_past_source_leaves_nothing", [](Project& p) { return resize_clip(p, 1, 0.0f, 0.5f); }},
        Refusal{"move_missing_clip", [](Project& p) { return move_clip(p, 42, 0, 1); }},
        Refusal{"move_to_missing_track", [](Project& p) { return move_clip(p, 1, 42, 1); }},
        Refusal{"move_start_nan", [](Project& p) { return move_clip(p, 1, 0, kNaN); }},
        Refusal{"move_start_inf", [](Project& p) { return move_clip(p, 1, 0, kInf); }},
        Refusal{"glue_missing_clip", [](Project& p) { return glue_clip(p, 42).has_value(); }},
        Refusal{"glue_without_neighbour", [](Project& p) { return glue_clip(p, 1).has_value(); }},
        Refusal{"rename_missing_clip", [](Project& p) { return rename_clip(p, 42, "x"); }},
        Refusal{"color_missing_clip", [](Project& p) { return set_clip_color(p, 42, 3); }},
        Refusal{"fades_missing_clip", [](Project& p) { return set_clip_fades(p, 42, 1, 1); }},
        Refusal{"fades_nan", [](Project& p) { return set_clip_fades(p, 1, kNaN, 1); }},
        Refusal{"fades_inf", [](Project& p) { return set_clip_fades(p, 1, 1, kInf); }},
        Refusal{"gain_missing_clip", [](Project& p) { return set_clip_gain(p, 42, 0); }},
        Refusal{"gain_nan", [](Project& p) { return set_clip_gain(p, 1, kNaN); }},
        Refusal{"gain_inf", [](Project& p) { return set_clip_gain(p, 1, kInf); }},
        Refusal{"notes_missing_clip", [](Project& p) { return set_clip_notes(p, 42, {}); }},
        Refusal{"notes_on_audio_clip", [](Project& p) { return set_clip_notes(p, 1, {{1, 60, 0, 1, 100}}); }},
        Refusal{"notes_length_nan", [](Project& p) { return set_clip_notes(p, 2, {{1, 60, 0, kNaN, 100}}); }}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// ---- main paths ----

TEST(AddTrack, TakesTheNextIdAndItsColour)
{
    Project project = project_new();
    const TrackId id = expect_recorded(project, ChangeKind::TrackAdded,
                                       [](Project& p) { return add_track(p, TrackKind::Drums, "Beats"); });
    // The expected id 10 and colour 11 depend on the tracks that project_new creates, so a change
    // to that starting set changes these numbers.
    EXPECT_EQ(id, 10u);
    const Track expected{.name = "Beats", .channel = {}, .id = 10, .kind = TrackKind::Drums, .color = 11};
    EXPECT_EQ(project.tracks.back(), expected);
    EXPECT_EQ(project.undo_list.back().track, expected);

    // With no tracks left the new id is 1, not 0. The colour is one above the id in both halves of
    // the test: 10 gives 11 and 1 gives 2.
    Project empty = project_new();
    empty.tracks.clear();
    EXPECT_EQ(add_track(empty, TrackKind::Audio, "First"), 1u);
    EXPECT_EQ(empty.tracks.back().color, 2);
}

TEST(AddClip, ClampsStartAndOffsetAndColoursByPathOrId)
{
    Project project = project_new();
    const auto id = expect_recorded(project, ChangeKind::ClipAdded, [](Project& p) {
        // Start −2 and offset −1 are finite, so they are raised to 0 and the edit succeeds. Only
        // values that are not finite are refused in these two arguments.
        return add_clip(p, 3, ClipKind::Audio, "Loop", -2.0f, 4.0f, -1.0f, "/S/ABC");
    });
    // The result is an optional, and an empty one compares unequal to any value, so this line
    // checks both that the edit succeeded and which id it gave.
    ASSERT_EQ(id, 1u);
    // The path is stored with its capitals, yet the expected colour is computed from the
    // lower-case form: the choice of colour ignores case, the stored path does not.
    const Clip expected{.name = "Loop",
                        .notes = {},
                        .source_path = "/S/ABC",
                        .id = 1,
                        .track_id = 3,
                        .start = 0.0f,
                        .length = 4.0f,
                        .source_offset = 0.0f,
                        .fade_in = 0.0f,
                        .fade_out = 0.0f,
                        .gain_db = 0.0f,
                        .kind = ClipKind::Audio,
                        .color_custom = false,
                        .color = clip_color_for_path("/s/abc")};
    EXPECT_EQ(project.clips.back(), expected);
    EXPECT_EQ(project.undo_list.back().first, expected);

    // The length 0.0011 lies just above the exclusive minimum of 0.001. With no source path, the
    // colour comes from the clip's id instead.
    const ClipId midi = add_clip(project, 0, ClipKind::Midi, "MIDI", 1.5f, 0.0011f, 0.0f, std::nullopt).value();
    EXPECT_EQ(midi, 2u);
    EXPECT_EQ(project.clips.back().color, 3);  // 2 % 19 + 1
    EXPECT_EQ(project.clips.back().start, 1.5f);
}

TEST(PasteClip, CopiesEverythingButIdTrackAndStart)
{
    Project project = fixture_song();
    // The changes below are made to a copy, not to clip 2 in the project. The pasted clip can
    // therefore only get its colour and fade from the argument, as it would from a clipboard.
    Clip source = clip_by_id(project, 2);
    source.color = 7;
    source.color_custom = true;
    source.fade_in = 0.5f;
    // Start −1 is raised to 0. The fade-in of 0.5 is below half of the 4-beat length, so it passes
    // through unchanged. The new id is 3, the next one free, whatever id the source carries.
    const auto id =
        expect_recorded(project, ChangeKind::ClipAdded, [&](Project& p) { return paste_clip(p, source, 4, -1.0f); });
    ASSERT_EQ(id, 3u);
    Clip expected = source;
    expected.id = 3;
    expected.track_id = 4;
    expected.start = 0.0f;
    EXPECT_EQ(project.clips.back(), expected);  // a pasted MIDI clip keeps its notes
    EXPECT_EQ(project.clips.back().notes.size(), 3u);
}

TEST(SplitClip, LeftKeepsTheClipAndTheRightPartIsAppended)
{
    Project project = fixture_song();
    // This has to be a copy, because the split shortens clip 1 in place.
    const Clip before = clip_by_id(project, 1);
    const auto right_id =
        expect_recorded(project, ChangeKind::ClipSplit, [](Project& p) { return split_clip(p, 1, 3.0f); });
    ASSERT_EQ(right_id, 3u);
    ASSERT_EQ(project.clips.size(), 3u);
    // The left part keeps its position in the list as well as its id, while the right part goes to
    // the end. Both references are taken after the edit, when the list no longer changes.
    const Clip& left = project.clips[0];
    const Clip& right = project.clips.back();
    EXPECT_EQ(left.id, 1u);
    EXPECT_EQ(left.start, 2.0f);
    EXPECT_EQ(left.length, 1.0f);
    EXPECT_EQ(left.source_offset, 1.0f);
    EXPECT_EQ(left.gain_db, -3.0f);
    EXPECT_EQ(right.id, 3u);
    EXPECT_EQ(right.start, 3.0f);
    EXPECT_EQ(right.length, 3.0f);
    // The right part starts as far into the file as the cut lies from the old start: 1 + (3 − 2) =
    // 2. Without that shift it would repeat audio the left part has already played.
    EXPECT_EQ(right.source_offset, 2.0f);
    EXPECT_EQ(right.gain_db, -3.0f);  // both halves play at the level the clip had
    EXPECT_EQ(right.name, before.name);
    EXPECT_EQ(right.source_path, before.source_path);
    EXPECT_EQ(right.color, before.color);
    EXPECT_EQ(right.track_id, before.track_id);

    // The record holds full clips: the whole clip before the cut, then the left part, then the
    // right part.
    const ChangeRecord& record = project.undo_list.back();
    EXPECT_EQ(record.first, before);
    EXPECT_EQ(record.second, left);
    EXPECT_EQ(record.third, right);
}

TEST(SplitClip, EachPartKeepsTheFadeAtItsOuterEdgeCappedAtHalfItsLength)
{
    struct Case {
        float fade_in, fade_out, cut;
        float left_in, right_out;
    };
    const Case cases[] = {
        {1.5f, 1.2f, 3.0f, 0.5f, 1.2f},  // left is 1 long: its fade-in is cut to 0.5
        {0.4f, 1.9f, 5.0f, 0.4f, 0.5f},  // right is 1 long: its fade-out is cut to 0.5
        {0.0f, 0.0f, 4.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Project project = fixture_song();
        // Every fade in the table is below 2, half of the 4-beat clip, so this call stores it as
        // given. Any cut seen afterwards is the work of the split.
        ASSERT_TRUE(set_clip_fades(project, 1, c.fade_in, c.fade_out));
        const ClipId right_id = split_clip(project, 1, c.cut).value();
        const Clip& left = clip_by_id(project, 1);
        const Clip& right = clip_by_id(project, right_id);
        EXPECT_EQ(left.fade_in, c.left_in) << "cut " << c.cut;
        // The two edges made by the cut get no fade, so the sound runs on across it without a dip.
        EXPECT_EQ(left.fade_out, 0.0f) << "cut " << c.cut;
        EXPECT_EQ(right.fade_in, 0.0f) << "cut " << c.cut;
        EXPECT_EQ(right.fade_out, c.right_out) << "cut " << c.cut;
    }
}

TEST(SplitClip, NotesFromTheCutOnMoveToTheRightPart)
{
    Project project = fixture_song();  // MIDI clip 2 from 0 to 4: notes at 0 (2 long), 1 and 2.5
    // The note at exactly 1.0 goes to the right part. Moved notes are measured from the new start,
    // so 1.0 becomes 0.0 and 2.5 becomes 1.5, and they keep their ids. The first note runs from 0
    // to 2, across the cut, and stays on the left with its full length.
    const ClipId right_id = split_clip(project, 2, 1.0f).value();
    EXPECT_EQ(clip_by_id(project, 2).notes, (std::vector<Note>{{1, 60, 0.0f, 2.0f, 100}}));
    EXPECT_EQ(clip_by_id(project, right_id).notes,
              (std::vector<Note>{{2, 62, 0.0f, 0.5f, 90}, {3, 64, 1.5f, 1.0f, 80}}));
}

TEST(DeleteClip, RemovesOnlyThatClip)
{
    Project project = fixture_song();
    // Copied first, since the clip is about to leave the list and the record must still match it.
    const Clip removed = clip_by_id(project, 1);
    EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipRemoved, [](Project& p) { return delete_clip(p, 1); }));
    ASSERT_EQ(project.clips.size(), 1u);
    EXPECT_EQ(project.clips[0].id, 2u);
    EXPECT_EQ(project.undo_list.back().first, removed);
}

TEST(ResizeClip, TheSourceOffsetFollowsTheStart)
{
    struct Case {
        ClipId id;
        float start, length;
        float out_start, out_length, out_offset;
    };
    // The new offset is the old one plus the distance the start moved: for start 1.5 that is 1 +
    // (1.5 − 2) = 0.5. When the start is held back, the right edge asked for still counts: −3 with
    // length 7 ends at 4, so a start held at 1 gives length 3. The first row changes nothing and
    // is still recorded as an edit.
    const Case cases[] = {
        {1, 2.0f, 4.0f, 2.0f, 4.0f, 1.0f},  // audio clip 1 at 2, offset 1, so its file begins at beat 1
        {1, 1.5f, 4.5f, 1.5f, 4.5f, 0.5f},
        {1, 1.0f, 5.0f, 1.0f, 5.0f, 0.0f},
        {1, 4.0f, 2.0f, 4.0f, 2.0f, 3.0f},
        {1, 2.0f, 9.0f, 2.0f, 9.0f, 1.0f},  // the right edge is free
        {1, 0.0f, 6.0f, 1.0f, 5.0f, 0.0f},  // past the file's start: stops there, the right edge stays at 6
        {1, -3.0f, 7.0f, 1.0f, 3.0f, 0.0f},
        {2, -1.0f, 5.0f, 0.0f, 4.0f, 0.0f},  // a MIDI clip is only held at 0, its
                                             // right edge stays at 4
        {2, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Project project = fixture_song();
        const Clip before = clip_by_id(project, c.id);
        EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipResized,
                                    [&](Project& p) { return resize_clip(p, c.id, c.start, c.length); }));
        // Looked up again after the edit instead of relying on an earlier reference.
        const Clip& clip = clip_by_id(project, c.id);
        EXPECT_EQ(clip.start, c.out_start) << "clip " << c.id << " to " << c.start;
        EXPECT_EQ(clip.length, c.out_length) << "clip " << c.id << " to " << c.start;
        EXPECT_EQ(clip.source_offset, c.out_offset) << "clip " << c.id << " to " << c.start;
        EXPECT_EQ(clip.fade_in, before.fade_in);
        EXPECT_EQ(project.undo_list.back().first, before);
        EXPECT_EQ(project.undo_list.back().second, clip);
    }
}

TEST(ResizeClip, HoldsEachFadeWithinHalfTheNewLengthSoThatACopyPastesTheSame)
{
    struct Case {
        float start, length;
        float fade_in, fade_out;
    };
    // Clip 1 from 63.5, 13.597 long at offset 0.907, with fades 5.75 and 4.5.
    const Case cases[] = {
        {63.5f, 10.85f, 5.425f, 4.5f},   // the right edge pulled in: half of 10.85 is below the fade-in
        {68.0f, 9.097f, 4.5485f, 4.5f},  // the left edge pushed in
        {70.0f, 3.0f, 1.5f, 1.5f},       // both fades cut
        {63.5f, 20.0f, 5.75f, 4.5f},     // longer: the fades stay as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Project project = project_new();
        add_clip(project, 9, ClipKind::Audio, "c", 63.5f, 13.597f, 0.907f, "dir/c.flac");
        ASSERT_TRUE(set_clip_fades(project, 1, 5.75f, 4.5f));
        const Clip before = clip_by_id(project, 1);
        ASSERT_TRUE(resize_clip(project, 1, c.start, c.length));
        const Clip& clip = clip_by_id(project, 1);
        // The expected halves are decimal values that floats only approximate, so these two checks
        // allow a few rounding steps.
        EXPECT_FLOAT_EQ(clip.fade_in, c.fade_in);
        EXPECT_FLOAT_EQ(clip.fade_out, c.fade_out);
        // This bound is exact, unlike the two checks above. paste_clip holds fades to half the
        // length too, so a fade even one rounding step over it would come out shorter in the copy
        // than in the original.
        EXPECT_LE(clip.fade_in, clip.length * 0.5f);
        EXPECT_LE(clip.fade_out, clip.length * 0.5f);
        EXPECT_EQ(project.undo_list.back().second, clip);

        // paste_clip appends to the clip list and may move its elements, so the reference must not
        // be used after it. For the same reason the checks below look clip 1 up again.
        const Clip copied = clip;
        const auto pasted = paste_clip(project, copied, 9, 100.0f);
        ASSERT_TRUE(pasted);
        const Clip& copy = clip_by_id(project, *pasted);
        EXPECT_EQ(copy.fade_in, clip_by_id(project, 1).fade_in) << "the copy sounds like its original";
        EXPECT_EQ(copy.fade_out, clip_by_id(project, 1).fade_out);

        // The first undo takes back the paste and the second the resize, which leaves the clip as
        // it was just after its fades were set.
        ASSERT_TRUE(undo(project));
        ASSERT_TRUE(undo(project));
        EXPECT_EQ(clip_by_id(project, 1), before) << "undo gives the fades back";
    }
}

TEST(ResizeClip, ALeftEdgeDraggedBelowZeroKeepsTheRightEdge)
{
    // The file begins at 0.25: the left edge stops there, and the right edge stays at −1 + 18 = 17.
    Project project = project_new();
    add_clip(project, 0, ClipKind::Audio, "a", 1.5f, 15.5f, 1.25f, "/a.wav");
    // Holding the start at 0 would not be enough here: the offset would become 1.25 − 1.5 = −0.25,
    // before the beginning of the file.
    ASSERT_TRUE(resize_clip(project, 1, -1.0f, 18.0f));
    EXPECT_EQ(project.clips[0].start, 0.25f);
    EXPECT_EQ(project.clips[0].start + project.clips[0].length, 17.0f);
    EXPECT_EQ(project.clips[0].source_offset, 0.0f);
}

TEST(ResizeClip, OffsetMeasuredFromTheOldStart)
{
    // The case from the other side: clip at 4 with offset 1, its file begins at 3.
    Project project = project_new();
    add_clip(project, 0, ClipKind::Audio, "a", 4.0f, 4.0f, 1.0f, "/a.wav");
    ASSERT_TRUE(resize_clip(project, 1, 3.0f, 5.0f));
    EXPECT_EQ(project.clips[0].source_offset, 0.0f);
    // This step works from the result of the first resize, start 3 and offset 0, so the offset
    // becomes 0 + (6 − 3) = 3. The right edge is at 8 throughout.
    ASSERT_TRUE(resize_clip(project, 1, 6.0f, 2.0f));
    EXPECT_EQ(project.clips[0].source_offset, 3.0f);
}

TEST(MoveClip, ToAnyTrackEvenOverAnotherClip)
{
    Project project = fixture_song();
    const Clip before = clip_by_id(project, 1);
    EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipMoved, [](Project& p) { return move_clip(p, 1, 1, 1.0f); }));
    // Only the track and the start may differ. Unlike a resize, a move leaves the source offset at
    // 1, because the clip still plays the same stretch of its file.
    Clip expected = before;
    expected.track_id = 1;
    expected.start = 1.0f;
    EXPECT_EQ(clip_by_id(project, 1), expected);  // over the MIDI clip on track 1: allowed
    // A finite start below 0 is raised to 0 and the move succeeds.
    ASSERT_TRUE(move_clip(project, 1, 5, -4.0f));
    EXPECT_EQ(clip_by_id(project, 1).start, 0.0f);
}

// Two clips on track 0: first from 0 to 4, second placed by the case; returns the glue's result.
struct GlueCase {
    // Also used as the test's name, so the same limits on characters and uniqueness apply.
    const char* name;
    TrackId second_track;
    ClipKind first_kind, second_kind;
    // The first clip ends at beat 4, so the gap between the two is this value minus 4.
    float second_start;
    // The first clip has offset 2 and length 4, so it plays its file up to 6. An audio clip that
    // carries straight on therefore has offset 6.
    float second_offset;
    std::optional<std::string> first_path, second_path;
    bool glues;
};

class Glue : public testing::TestWithParam<GlueCase> {};

TEST_P(Glue, OnlyTouchingClipsOfOneKindAndOneStretchOfAudio)
{
    const GlueCase& c = GetParam();
    Project project = project_new();
    add_clip(project, 0, c.first_kind, "first", 0.0f, 4.0f, 2.0f, c.first_path);
    add_clip(project, c.second_track, c.second_kind, "second", c.second_start, 2.0f, c.second_offset, c.second_path);
    const Project before = project;
    // The glue is asked of the first clip and returns the id of the clip it absorbed, or nothing
    // when refused.
    const auto absorbed = glue_clip(project, 1);
    if (!c.glues) {
        EXPECT_EQ(absorbed, std::nullopt);
        EXPECT_EQ(project, before);
        return;
    }
    EXPECT_EQ(absorbed, 2u);
    ASSERT_EQ(project.clips.size(), 1u);
    Clip expected = before.clips[0];
    // The new length is the sum of the two, 4 + 2. In the row within tolerance the second clip
    // ends at 6.0005, yet 6 is still expected, so the tiny gap is dropped and not added.
    expected.length = 6.0f;
    EXPECT_EQ(project.clips[0], expected);
    const ChangeRecord& record = project.undo_list.back();
    EXPECT_EQ(record.kind, ChangeKind::ClipsGlued);
    EXPECT_EQ(record.first, before.clips[0]);
    EXPECT_EQ(record.second, expected);
    // The absorbed clip is kept whole in the record, since it no longer exists in the project.
    EXPECT_EQ(record.third, before.clips[1]);
}

// Each refused row breaks one condition. In the gap row the offset 6.002 matches the start 4.002,
// so only the distance of 0.002 is at fault; 0.0005 is still accepted. In the row of the same file
// elsewhere the clips touch, but the second plays from 0 instead of 6. For MIDI the offsets 2 and
// 0 do not matter. Two clips that both start at 0 overlap and do not touch end to start.
INSTANTIATE_TEST_SUITE_P(
    Edits, Glue,
    testing::Values(
        GlueCase{"audio_continuing_its_file", 0, ClipKind::Audio, ClipKind::Audio, 4.0f, 6.0f, "/a.wav", "/a.wav",
                 true},
        GlueCase{"within_tolerance", 0, ClipKind::Audio, ClipKind::Audio, 4.0005f, 6.0005f, "/a.wav", "/a.wav", true},
        GlueCase{"midi_ignores_offsets", 0, ClipKind::Midi, ClipKind::Midi, 4.0f, 0.0f, std::nullopt, std::nullopt,
                 true},
        GlueCase{"gap", 0, ClipKind::Audio, ClipKind::Audio, 4.002f, 6.002f, "/a.wav", "/a.wav", false},
        GlueCase{"other_track", 1, ClipKind::Audio, ClipKind::Audio, 4.0f, 6.0f, "/a.wav", "/a.wav", false},
        GlueCase{"other_kind", 0, ClipKind::Midi, ClipKind::Audio, 4.0f, 0.0f, std::nullopt, std::nullopt, false},
        GlueCase{"other_file", 0, ClipKind::Audio, ClipKind::Audio, 4.0f, 6.0f, "/a.wav", "/b.wav", false},
        GlueCase{"same_file_elsewhere", 0, ClipKind::Audio, ClipKind::Audio, 4.0f, 0.0f, "/a.wav", "/a.wav", false},
        GlueCase{"starts_with_first", 0, ClipKind::Midi, ClipKind::Midi, 0.0f, 0.0f, std::nullopt, std::nullopt,
                 false}),
    [](const testing::TestParamInfo<GlueCase>& info) { return std::string(info.param.name); });

TEST(GlueClip, KeepsTheFirstClipsSettingsAndAppendsTheSecondsNotes)
{
    Project project = project_new();
    add_clip(project, 2, ClipKind::Midi, "a", 0.0f, 4.0f, 0.0f, std::nullopt);
    add_clip(project, 2, ClipKind::Midi, "b", 4.0f, 2.0f, 0.0f, std::nullopt);
    // The ids 1 and 4 leave a gap on purpose. Numbering from the largest id gives the second
    // clip's notes 5 and 6, whereas numbering from the count of two would give 3 and 4 and clash
    // with the existing 4.
    set_clip_notes(project, 1, {{1, 60, 0.5f, 1.0f, 100}, {4, 61, 3.0f, 1.0f, 100}});
    set_clip_notes(project, 2, {{1, 70, 0.0f, 1.0f, 90}, {2, 71, 1.5f, 0.5f, 80}});
    set_clip_fades(project, 1, 1.0f, 0.5f);
    set_clip_gain(project, 1, -6.0f);
    // The second clip's gain differs from the first so that the check on −6 shows it is dropped,
    // neither taken over nor mixed in.
    set_clip_gain(project, 2, 3.0f);
    EXPECT_EQ(expect_recorded(project, ChangeKind::ClipsGlued, [](Project& p) { return glue_clip(p, 1); }), 2u);
    ASSERT_EQ(project.clips.size(), 1u);
    const Clip& merged = project.clips[0];
    EXPECT_EQ(merged.name, "a");
    EXPECT_EQ(merged.length, 6.0f);
    EXPECT_EQ(merged.fade_in, 1.0f);
    EXPECT_EQ(merged.fade_out, 0.5f);
    EXPECT_EQ(merged.gain_db, -6.0f);
    // The second clip's notes move by the distance between the two starts, 4 beats: 0 becomes 4
    // and 1.5 becomes 5.5. Pitch, length and velocity stay as they were.
    EXPECT_EQ(
        merged.notes,
        (std::vector<Note>{
            {1, 60, 0.5f, 1.0f, 100}, {4, 61, 3.0f, 1.0f, 100}, {5, 70, 4.0f, 1.0f, 90}, {6, 71, 5.5f, 0.5f, 80}}));
}

TEST(GlueClip, AClipTooShortToTellItsEdgesApartIsNotGluedToItself)
{
    // At beat 10000 a float's step is about 0.001, so the clip's end rounds to within the tolerance of its start.
    Project project = project_new();
    add_clip(project, 0, ClipKind::Midi, "tiny", 10000.0f, 0.0011f, 0.0f, std::nullopt);
    // Confirms the premise before the real check. The exact step near 10000 is 1/1024, about
    // 0.00098, so adding 0.0011 moves the end by one step only, less than the tolerance of 0.001.
    // A search for a clip starting at that end would find the clip itself unless it is left out.
    ASSERT_LE(std::fabs(project.clips[0].start + project.clips[0].length - project.clips[0].start), 0.001f);
    EXPECT_EQ(glue_clip(project, 1), std::nullopt);
    EXPECT_EQ(project.clips.size(), 1u);
}

TEST(GlueClip, NoteIdsStayUniqueAndPositivePastTheLargestId)
{
    constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
    Project project = project_new();
    add_clip(project, 2, ClipKind::Midi, "a", 0.0f, 4.0f, 0.0f, std::nullopt);
    add_clip(project, 2, ClipKind::Midi, "b", 4.0f, 2.0f, 0.0f, std::nullopt);
    // The largest id is already the highest a 32-bit integer can hold, so counting on from it
    // would overflow. The second clip's notes get 2 and 3 instead, the next positive ids not
    // taken, since 1 is in use in the first clip.
    set_clip_notes(project, 1, {{kLast, 60, 0.0f, 1.0f, 100}, {1, 61, 1.0f, 1.0f, 100}});
    set_clip_notes(project, 2, {{1, 70, 0.0f, 1.0f, 90}, {2, 71, 1.0f, 1.0f, 90}});
    ASSERT_TRUE(glue_clip(project, 1).has_value());
    std::vector<std::int32_t> ids;
    for (const Note& note : project.clips[0].notes) ids.push_back(note.id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{kLast, 1, 2, 3}));
}

// Finite arguments whose result is not finite: each edit is refused and the song stays as it was.
TEST(Edits, AResultThatIsNotFiniteIsRefused)
{
    // A float ends at about 3.4e38. The values below are chosen so that each clip fits by itself,
    // while one more addition goes past that limit and gives infinity.
    Project song = project_new();
    add_clip(song, 0, ClipKind::Audio, "far into its file", 0.0f, 1e38f, 3e38f, "/h.wav");  // clip 1
    add_clip(song, 1, ClipKind::Midi, "long", 0.0f, 3e38f, 0.0f, std::nullopt);             // clip 2
    add_clip(song, 1, ClipKind::Midi, "after it", 3e38f, 1e37f, 0.0f, std::nullopt);        // clip 3
    ASSERT_TRUE(set_clip_notes(song, 3, {{1, 60, 1e38f, 1.0f, 100}}));  // a note far past its clip's end
    // The results of the add_clip calls above are not looked at, so this confirms that all three
    // were accepted and that the ids 1 to 3 used below exist.
    ASSERT_EQ(song.clips.size(), 3u);
    const Clip long_clip = song.clips[1];
    // The sums that overflow: split and resize of clip 1 need offset 3e38 + 5e37 = 3.5e38, the
    // glue shifts a note at 1e38 by 3e38, and the move and the paste put a length of 3e38 at 2e38.
    // Clips 2 and 3 touch at 3e38, so the glue fails because of the note and not for want of a
    // neighbour.
    const struct {
        const char* name;
        std::function<bool(Project&)> edit;
    } cases[] = {
        {"split: offset plus cut", [](Project& p) { return split_clip(p, 1, 5e37f).has_value(); }},
        {"resize: offset plus start", [](Project& p) { return resize_clip(p, 1, 5e37f, 5e37f); }},
        {"resize: start plus length", [](Project& p) { return resize_clip(p, 2, 3e38f, 3e38f); }},
        {"glue: note start plus shift", [](Project& p) { return glue_clip(p, 2).has_value(); }},
        {"move: start plus length", [](Project& p) { return move_clip(p, 2, 1, 2e38f); }},
        {"paste: start plus length", [&](Project& p) { return paste_clip(p, long_clip, 0, 2e38f).has_value(); }},
        {"add: start plus length",
         [](Project& p) { return add_clip(p, 0, ClipKind::Midi, "x", 3e38f, 3e38f, 0.0f, {}).has_value(); }},
    };
    for (const auto& c : cases) {
        // Each case gets its own copy, so an edit that wrongly succeeded could not disturb the
        // cases after it.
        Project project = song;
        EXPECT_FALSE(c.edit(project)) << c.name;
        EXPECT_EQ(project, song) << c.name;
    }
}

TEST(PasteClip, AClipboardClipIsHeldToTheRangesOfEveryOtherEdit)
{
    struct Case {
        float gain, offset, fade_in, fade_out, want_gain, want_offset, want_in, want_out;
    };
    // Finite values out of range are pulled to the nearest limit: gain to −24 or 12, offset to at
    // least 0, each fade to between 0 and half of 4 beats. So a fade-in of 100 becomes 2 and a
    // fade-out of −1 becomes 0. The last row lies within every range and must come through
    // unchanged.
    const Case cases[] = {
        {1e30f, -5.0f, 100.0f, -1.0f, 12.0f, 0.0f, 2.0f, 0.0f},  // the clip is 4 beats long
        {-1e30f, 2.0f, -3.0f, 3.0f, -24.0f, 2.0f, 0.0f, 2.0f},
        {-6.0f, 0.5f, 0.25f, 1.5f, -6.0f, 0.5f, 0.25f, 1.5f},
    };
    for (const Case& c : cases) {
        Project project = fixture_song();
        Clip source = audio_clip_to_paste();
        source.gain_db = c.gain;
        source.source_offset = c.offset;
        source.fade_in = c.fade_in;
        source.fade_out = c.fade_out;
        const ClipId id = paste_clip(project, source, 0, 8.0f).value();
        const Clip& pasted = clip_by_id(project, id);
        EXPECT_EQ(pasted.gain_db, c.want_gain) << c.gain;
        EXPECT_EQ(pasted.source_offset, c.want_offset) << c.offset;
        EXPECT_EQ(pasted.fade_in, c.want_in) << c.fade_in;
        EXPECT_EQ(pasted.fade_out, c.want_out) << c.fade_out;
        // The record must hold the clip as stored, with the limits applied, and not the raw
        // clipboard values.
        EXPECT_EQ(project.undo_list.back().first, pasted);
    }
}

TEST(RenameClip, StoresTheNameAsGiven)
{
    // Trailing spaces are not trimmed, an empty name is not refused, and text beyond ASCII comes
    // back unchanged.
    for (const std::string name : {"Verse  ", "", "Refrão ✓"}) {
        Project project = fixture_song();
        EXPECT_TRUE(
            expect_recorded(project, ChangeKind::ClipRenamed, [&](Project& p) { return rename_clip(p, 1, name); }));
        EXPECT_EQ(clip_by_id(project, 1).name, name);
    }
}

TEST(SetClipColor, StoresAnyIndexAndMarksItCustom)
{
    Project project = fixture_song();
    // The value 250 lies far outside the 1 to 19 that colours derived from a clip's id can take,
    // which shows that the index is neither wrapped nor limited to that range.
    EXPECT_TRUE(
        expect_recorded(project, ChangeKind::ClipRecolored, [](Project& p) { return set_clip_color(p, 1, 250); }));
    EXPECT_EQ(clip_by_id(project, 1).color, 250);
    EXPECT_TRUE(clip_by_id(project, 1).color_custom);
}

TEST(SetClipFades, HeldWithinZeroAndHalfTheLength)
{
    struct Case {
        float in, out, want_in, want_out;
    };
    // Each fade is limited separately against half of the 4 beats: 3 becomes 2 and −1 becomes 0,
    // while a valid partner in the same call keeps its value.
    for (const Case c : {Case{3.0f, -1.0f, 2.0f, 0.0f}, Case{0.5f, 1.5f, 0.5f, 1.5f}, Case{2.0f, 2.5f, 2.0f, 2.0f}}) {
        Project project = fixture_song();  // clip 1 is 4 beats long
        EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipFadesChanged,
                                    [&](Project& p) { return set_clip_fades(p, 1, c.in, c.out); }));
        EXPECT_EQ(clip_by_id(project, 1).fade_in, c.want_in);
        EXPECT_EQ(clip_by_id(project, 1).fade_out, c.want_out);
    }
}

TEST(SetClipGain, HeldWithinMinus24AndPlus12)
{
    struct Case {
        float in, want;
    };
    // The limits themselves are allowed: 12 stays 12, while 20 comes down to it and −30 comes up
    // to −24.
    for (const Case c : {Case{20.0f, 12.0f}, Case{-30.0f, -24.0f}, Case{-6.5f, -6.5f}, Case{12.0f, 12.0f}}) {
        Project project = fixture_song();
        EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipGainChanged,
                                    [&](Project& p) { return set_clip_gain(p, 1, c.in); }));
        EXPECT_EQ(clip_by_id(project, 1).gain_db, c.want) << c.in;
    }
}

TEST(SetClipNotes, ReplacesTheNotesOfAMidiClip)
{
    Project project = fixture_song();
    const std::vector<Note> notes = {{7, 36, 0.25f, 0.25f, 127}};
    EXPECT_TRUE(expect_recorded(project, ChangeKind::ClipNotesChanged,
                                [&](Project& p) { return set_clip_notes(p, 2, notes); }));
    EXPECT_EQ(clip_by_id(project, 2).notes, notes);
    // The record's first clip still has the three old notes, which is what undo needs to bring
    // them back.
    EXPECT_EQ(project.undo_list.back().first->notes.size(), 3u);
    // An empty list is a valid edit that clears a MIDI clip.
    EXPECT_TRUE(set_clip_notes(project, 2, {}));
    EXPECT_TRUE(clip_by_id(project, 2).notes.empty());
}

}  // namespace
}  // namespace daw
