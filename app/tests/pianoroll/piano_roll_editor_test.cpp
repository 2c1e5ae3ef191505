// The piano roll's session: opening a MIDI clip, committing the notes back, following the clip through
// removal, undo and redo, the selection rules and the note edits.
#include "pianoroll/piano_roll_editor.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace zorvi {
namespace {

// Runs the piano roll's functions against a real in-memory project and checks what the session,
// the clip and the undo list hold afterwards. Song builds the project and passes each later change
// record to follow_open_clip, so a commit, undo or delete made by a test reaches the session
// through the project's own notification. A test opens a clip, edits the editor's notes, then
// commits, and only the commit brings those edits into the clip. The quantise, velocity, marquee
// and selection tests need no project and work on a bare PianoRollEditor or NoteSelection.
daw::Note note(std::int32_t id, std::int32_t pitch, float start) { return {id, pitch, start, 1.0f, 100}; }

std::vector<std::int32_t> ids_of(const std::vector<daw::Note>& notes)
{
    std::vector<std::int32_t> ids;
    for (const daw::Note& n : notes) ids.push_back(n.id);
    return ids;
}

// The subscriber made in the constructor holds this Song's address, so a Song has to stay where it
// was built: records would go on reaching the first object, not a copy of it. Each test or table
// case therefore builds its own.
struct Song {
    daw::Project project = daw::project_new();
    daw::ClipId midi = 0;
    daw::ClipId audio = 0;
    PianoRollSession session;
    // One entry for each change record, in the order they came, so back() is the session's answer
    // to the latest edit, undo or redo.
    std::vector<SessionChange> changes;

    Song()
    {
        midi = *daw::add_clip(project, 0, daw::ClipKind::Midi, "riff", 0, 8, 0, {});
        // The ids are out of order and have gaps, so that notes renumbered 1, 2, 3 can be told
        // from notes that kept their ids.
        daw::set_clip_notes(project, midi, {note(7, 60, 0), note(3, 62, 1), note(9, 64, 2)});
        audio = *daw::add_clip(project, 1, daw::ClipKind::Audio, "loop", 0, 4, 0, std::string("/x.wav"));
        // Subscribing comes last so that the clips and notes added above leave no entry in
        // changes. A test can then compare the whole vector with the edits it made itself.
        daw::subscribe(project, [this](const daw::ChangeRecord& r, bool reverse) {
            changes.push_back(follow_open_clip(session, r, reverse));
        });
    }
    const daw::Clip& clip(daw::ClipId id) const
    {
        for (const daw::Clip& c : project.clips)
            if (c.id == id) return c;
        throw std::runtime_error("no clip");
    }
};

TEST(PianoRoll, OpeningRenumbersTheNotes)
{
    Song song;
    ASSERT_TRUE(open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi)));
    // Numbers go by place in the list, not by the old id: 7, 3, 9 become 1, 2, 3, and the note of
    // pitch 62 stays second. The next note added then gets 4.
    EXPECT_EQ(ids_of(song.session.editor.notes), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(song.session.editor.notes[1].pitch, 62);
    EXPECT_EQ(add_note(song.session.editor, 67, 3, 1, 90), 4);
    EXPECT_EQ(song.session.open_clip, song.midi);
}

TEST(PianoRoll, AnAudioClipOrNoClipLeavesItAsItWas)
{
    Song song;
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    // A full copy taken while the MIDI clip is open, since a refused open must leave both the open
    // clip and its notes untouched, not merely return false.
    const PianoRollSession before = song.session;
    EXPECT_FALSE(open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.audio)));
    EXPECT_FALSE(open_piano_roll(song.session, song.project, -1));
    EXPECT_EQ(song.session.open_clip, before.open_clip);
    EXPECT_EQ(song.session.editor.notes, before.editor.notes);
}

TEST(PianoRoll, CommitWritesTheNotesAndNeedsAnOpenClip)
{
    Song song;
    const std::size_t undo_depth = song.project.undo_list.size();
    // The editor takes a note even with no clip open. It is the commit that has to turn it away,
    // which shows as an undo list of unchanged length.
    add_note(song.session.editor, 60, 0, 1, 100);
    commit_piano_roll_notes(song.session, song.project);  // nothing open yet
    EXPECT_EQ(song.project.undo_list.size(), undo_depth);

    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    add_note(song.session.editor, 72, 4, 2, 80);
    commit_piano_roll_notes(song.session, song.project);
    EXPECT_EQ(song.clip(song.midi).notes, song.session.editor.notes);
    EXPECT_EQ(song.changes.back(), SessionChange::None);  // its own commit is no reason to reload
}

TEST(PianoRoll, UndoAndRedoOfANoteEditReloadTheEditor)
{
    Song song;
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    add_note(song.session.editor, 72, 4, 2, 80);
    commit_piano_roll_notes(song.session, song.project);
    // Taken after the commit, so it is the exact list that the redo must bring back, with ids 1 to
    // 4.
    const std::vector<daw::Note> four = song.session.editor.notes;

    // Opening renumbered the editor's notes but not the clip's, so this undo puts 7, 3, 9 back in
    // the clip. A reload takes those ids as they are, unlike an open, and that is why the id
    // handed out at the end of the test is 10 and not 5.
    daw::undo(song.project);
    EXPECT_EQ(song.changes.back(), SessionChange::Reloaded);
    EXPECT_EQ(song.session.editor.notes.size(), 3u);  // the notes the clip holds again
    daw::redo(song.project);
    EXPECT_EQ(song.session.editor.notes, four);
    // Above every id the session has seen (9 came back with the undo), so none is given twice.
    EXPECT_EQ(add_note(song.session.editor, 50, 0, 1, 1), 10);
}

TEST(PianoRoll, RemovingTheOpenClipClosesIt)
{
    // The edits are lambdas without captures, as a plain function pointer requires, so whatever
    // they act on comes in through the Song.
    struct Case {
        const char* name;
        void (*edit)(Song&);
    };
    const Case cases[] = {
        {"deleted", [](Song& s) { daw::delete_clip(s.project, s.midi); }},
        {"glued into the clip before it",
         [](Song& s) {
             // The new clip covers 0 to 8, and the open one is then moved to 8 so that it starts
             // where the new one ends. Gluing the first takes in the open clip, whose id is gone
             // from the song afterwards.
             const daw::ClipId first = *daw::add_clip(s.project, 0, daw::ClipKind::Midi, "a", 0, 8, 0, {});
             daw::move_clip(s.project, s.midi, 0, 8);
             daw::glue_clip(s.project, first);
         }},
    };
    for (const Case& c : cases) {
        Song song;
        open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
        c.edit(song);
        // The glue case raises several records before the last one. Only the record that removes
        // the open clip has to answer Closed, hence back() and not the whole vector.
        EXPECT_EQ(song.changes.back(), SessionChange::Closed) << c.name;
        EXPECT_FALSE(song.session.open_clip) << c.name;
        EXPECT_TRUE(song.session.editor.notes.empty()) << c.name;
    }

    Song song;  // the add of a clip undone removes it too
    // Opening a clip adds no undo step, so the add is still the newest one and a single undo is
    // enough to remove the clip.
    const daw::ClipId fresh = *daw::add_clip(song.project, 2, daw::ClipKind::Midi, "new", 0, 4, 0, {});
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(fresh));
    daw::undo(song.project);
    EXPECT_FALSE(song.session.open_clip);
}

// A change that brings the clip back into the song (a redo of its add, an undo of its delete) opens it
// again, so what is painted afterwards reaches it.
TEST(PianoRoll, TheClipThatLeftOpensAgainWhenItComesBack)
{
    struct Case {
        const char* name;
        void (*leave)(Song&);
        void (*come_back)(Song&);
    };
    // The first case needs two undos because the commit of N1 is the newest step and the add of
    // the clip lies under it. The redos run the other way: the first brings back an empty clip,
    // the second its note.
    const Case cases[] = {
        {"add undone, then redone", [](Song& s) { daw::undo(s.project), daw::undo(s.project); },
         [](Song& s) { daw::redo(s.project), daw::redo(s.project); }},
        {"deleted, then the delete undone", [](Song& s) { daw::delete_clip(s.project, s.midi); },
         [](Song& s) { daw::undo(s.project); }},
    };
    for (const Case& c : cases) {
        Song song;
        // Replaces the id from the constructor, so that the table's lambdas and the clip() lookups
        // below all mean the new, empty clip.
        song.midi = *daw::add_clip(song.project, 2, daw::ClipKind::Midi, "new", 0, 4, 0, {});
        open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
        add_note(song.session.editor, 60, 0, 1, 100);  // N1
        // Has to hold before going on: without this step on the undo list, the two undos of the
        // first case would take back the add and then something from the setup.
        ASSERT_TRUE(commit_piano_roll_notes(song.session, song.project)) << c.name;
        c.leave(song);
        ASSERT_FALSE(song.session.open_clip) << c.name;
        c.come_back(song);
        EXPECT_EQ(song.session.open_clip, song.midi) << c.name;
        EXPECT_EQ(song.session.editor.notes, song.clip(song.midi).notes) << c.name;
        add_note(song.session.editor, 64, 2, 1, 100);  // N2
        EXPECT_TRUE(commit_piano_roll_notes(song.session, song.project)) << c.name;
        EXPECT_EQ(song.clip(song.midi).notes.size(), 2u) << c.name;
        // Numbering carries on after the clip's return: N1 keeps 1 and N2 gets 2. A counter
        // started afresh would give 1 twice.
        EXPECT_EQ(ids_of(song.clip(song.midi).notes), (std::vector<std::int32_t>{1, 2})) << c.name;
    }

    Song song;  // another clip opened meanwhile keeps the roll
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    daw::delete_clip(song.project, song.midi);
    const daw::ClipId other = *daw::add_clip(song.project, 2, daw::ClipKind::Midi, "other", 0, 4, 0, {});
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(other));
    daw::undo(song.project);  // the add of the other goes, and the roll with it
    daw::undo(song.project);  // the first comes back, but it is not the one open last
    EXPECT_FALSE(song.session.open_clip);
}

TEST(PianoRoll, EditsOfOtherClipsOrOfPlaceLeaveTheEditorAlone)
{
    Song song;
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    daw::move_clip(song.project, song.midi, 3, 16);
    daw::delete_clip(song.project, song.audio);
    // Comparing the whole vector also pins the count: the move and the delete raise one record
    // each, and neither asks for a reload or a close.
    EXPECT_EQ(song.changes, (std::vector<SessionChange>{SessionChange::None, SessionChange::None}));
    EXPECT_EQ(song.session.open_clip, song.midi);
}

// An edit that changes nothing commits nothing: no undo step, and the redo list survives.
TEST(PianoRoll, NoOpEditsLeaveTheHistoryAlone)
{
    struct Case {
        const char* name;
        bool (*edit)(PianoRollEditor&);
    };
    const Case cases[] = {
        {"start set to its value", [](PianoRollEditor& e) { return set_note_start(e, 1, 0.0f); }},
        {"length set to its value", [](PianoRollEditor& e) { return set_note_length(e, 2, 1.0f); }},
        {"velocity set to its value", [](PianoRollEditor& e) { return set_note_velocity(e, 3, 100); }},
        {"start held at 0 where it is", [](PianoRollEditor& e) { return set_note_start(e, 1, -2.0f); }},
        {"quantise at division 0", [](PianoRollEditor& e) { return quantize_editor_notes(e, 0, {}); }},
        {"quantise notes already on the grid", [](PianoRollEditor& e) { return quantize_editor_notes(e, 4, {}); }},
        {"an id no note has", [](PianoRollEditor& e) { return set_note_start(e, 99, 2.0f); }},
        {"delete of an id no note has", [](PianoRollEditor& e) { return delete_note(e, 99); }},
    };
    for (const Case& c : cases) {
        Song song;
        open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
        // A real edit, committed and then undone, puts one entry on the redo list. A new commit
        // would clear that list, so a case that wrongly commits shows up in the redo depth as well
        // as in the undo depth.
        set_note_velocity(song.session.editor, 1, 20);
        ASSERT_TRUE(commit_piano_roll_notes(song.session, song.project));
        daw::undo(song.project);  // something to redo
        const std::size_t undo_depth = song.project.undo_list.size();
        const std::size_t redo_depth = song.project.redo_list.size();
        EXPECT_FALSE(c.edit(song.session.editor)) << c.name;
        EXPECT_FALSE(commit_piano_roll_notes(song.session, song.project)) << c.name;
        EXPECT_EQ(song.project.undo_list.size(), undo_depth) << c.name;
        EXPECT_EQ(song.project.redo_list.size(), redo_depth) << c.name;
    }
}

TEST(PianoRoll, AGestureIsOneUndoStepAndNoneWhenNothingMoved)
{
    Song song;
    open_piano_roll(song.session, song.project, static_cast<std::int32_t>(song.midi));
    const std::size_t undo_depth = song.project.undo_list.size();

    begin_note_gesture(song.session, song.project);  // a press that moves nothing
    // Note 2 already starts at 1, so the edit reports no change and the gesture has nothing to
    // commit when it ends.
    EXPECT_FALSE(set_note_start(song.session.editor, 2, 1.0f));
    EXPECT_FALSE(end_note_gesture(song.session, song.project));
    EXPECT_EQ(song.project.undo_list.size(), undo_depth);

    begin_note_gesture(song.session, song.project);  // a drag over four positions
    // The positions are multiples of a quarter, which a float holds exactly, so the plain equality
    // checks on start below are sound.
    for (float start : {1.25f, 1.5f, 1.75f, 2.0f}) {
        EXPECT_TRUE(set_note_start(song.session.editor, 2, start));
        // False here means only that nothing was written yet: the edit stays in the editor, and
        // the end of the gesture commits where the note finally lies.
        EXPECT_FALSE(commit_piano_roll_notes(song.session, song.project));  // held until the release
    }
    EXPECT_TRUE(end_note_gesture(song.session, song.project));
    EXPECT_EQ(song.project.undo_list.size(), undo_depth + 1);
    EXPECT_EQ(song.clip(song.midi).notes[1].start, 2.0f);
    daw::undo(song.project);
    EXPECT_EQ(song.session.editor.notes[1].start, 1.0f);  // one undo takes the whole drag back

    // A gesture whose release never came is ended, and committed, by the next one.
    begin_note_gesture(song.session, song.project);
    add_note(song.session.editor, 70, 5, 1, 100);
    // True reports that the leftover gesture was committed. The clip has its fourth note although
    // end_note_gesture was never called for it.
    EXPECT_TRUE(begin_note_gesture(song.session, song.project));
    EXPECT_EQ(song.clip(song.midi).notes.size(), 4u);
}

TEST(PianoRoll, QuantizeTable)
{
    struct Case {
        // The grid step is 4 / division beats: division 4 gives 1 beat, 8 gives 0.5, 16 gives
        // 0.25. With 16, start 1.13 is 4.52 steps, rounds to 5 and lands on 1.25, and length 0.3
        // is 1.2 steps and becomes 0.25.
        std::int32_t division;
        float start, length, quantized_start, quantized_length;
    };
    const Case cases[] = {
        {4, 1.4f, 1.0f, 1.0f, 1.0f},  {4, 2.0f, 0.1f, 2.0f, 1.0f},  // a length rounding to nothing: a step
        {8, 0.0f, 0.7f, 0.0f, 0.5f},  {16, 1.13f, 0.3f, 1.25f, 0.25f},
        {4, -0.6f, 1.0f, 0.0f, 1.0f}, {2, 1.0f, 1.0f, 2.0f, 2.0f},  // halves away from zero
        {1, 5.0f, 0.0f, 4.0f, 4.0f},  {0, 1.4f, 0.1f, 1.4f, 0.1f},  // division 0 changes nothing
    };
    for (const Case& c : cases) {
        PianoRollEditor editor;
        add_note(editor, 60, 0, 1, 100);  // shifted off the grid below
        // Written straight into the note because add_note corrects its input: it would raise the
        // start of -0.6 to 0 and the length of 0 to kShortestNote before the quantise saw them.
        editor.notes[0].start = c.start;
        editor.notes[0].length = c.length;
        // An empty id list means every note, not none.
        quantize_editor_notes(editor, c.division, {});
        EXPECT_FLOAT_EQ(editor.notes[0].start, c.quantized_start) << c.division << " " << c.start;
        EXPECT_FLOAT_EQ(editor.notes[0].length, c.quantized_length) << c.division << " " << c.length;
    }
    PianoRollEditor editor;  // with a selection only the listed notes move
    add_note(editor, 60, 1.4f, 1, 100);
    add_note(editor, 62, 1.4f, 1, 100);
    quantize_editor_notes(editor, 4, {2});
    EXPECT_EQ(editor.notes[0].start, 1.4f);
    EXPECT_EQ(editor.notes[1].start, 1.0f);
}

TEST(PianoRoll, VelocityIsHeldWithinTheMidiRange)
{
    // The first number is what is asked for, the second what the note stores. Both ends of the
    // range are kept as they are, so a velocity of 0 is a valid value.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{200, 127}, {-5, 0}, {64, 64}, {127, 127}, {0, 0}};
    for (const auto& [asked, stored] : cases) {
        PianoRollEditor editor;
        add_note(editor, 60, 0, 1, 100);
        set_note_velocity(editor, 1, asked);
        EXPECT_EQ(editor.notes[0].velocity, stored) << asked;
    }
    PianoRollEditor editor;
    EXPECT_EQ(editor.notes.size(), 0u);
    // add_note applies the same limit as the setter, so a note cannot start out beyond 127 either.
    add_note(editor, 60, 0, 1, 300);
    EXPECT_EQ(editor.notes[0].velocity, 127);
}

TEST(NoteSelection, DeletedIdsLeaveTheSelection)
{
    NoteSelection s;
    s.selected_note = 4;
    s.selected_notes = {4, 7, 9};
    const std::vector<daw::Note> left = {note(7, 60, 0), note(8, 61, 0)};
    // Note 8 exists but was not selected, and pruning only removes, so it stays out. The single
    // selected note 4 is gone and falls back to -1, not to the surviving 7. The second call finds
    // nothing to drop and returns false.
    EXPECT_TRUE(prune_note_selection(s, left));
    EXPECT_EQ(s.selected_notes, std::vector<std::int32_t>{7});
    EXPECT_EQ(s.selected_note, -1);
    EXPECT_FALSE(prune_note_selection(s, left));

    // What a delete of the selection removes: the list, else the selected note, else nothing.
    EXPECT_EQ(ids_to_delete({3, {5, 6}}), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(ids_to_delete({4, {}}), std::vector<std::int32_t>{4});
    EXPECT_TRUE(ids_to_delete({-1, {}}).empty());
}

TEST(NoteSelection, MarqueeTouchingEdgesCount)
{
    PianoRollEditor editor;
    add_note(editor, 127, 2.0f, 1.0f, 100);  // x 160 … 240 at 80 px per beat, row y 0 … 20
    add_note(editor, 126, 0.0f, 1.0f, 100);  // x 0 … 80, y 20 … 40
    // Pitch 100 lies 27 rows below the top pitch 127, so its box begins at y 540, well under the
    // rectangles tried here.
    add_note(editor, 100, 0.0f, 1.0f, 100);
    EXPECT_EQ(notes_in_rect(editor, 100, 0, 160, 10, 80, 20, 127),
              std::vector<std::int32_t>{1});  // right edge on a start
    EXPECT_EQ(notes_in_rect(editor, 80, 20, 150, 30, 80, 20, 127),
              std::vector<std::int32_t>{2});  // left edge on an end
    EXPECT_EQ(notes_in_rect(editor, 0, 0, 300, 40, 80, 20, 127), (std::vector<std::int32_t>{1, 2}));
    // One pixel past note 2 on both axes, whose box ends at x 80 and y 40, so the rule that
    // touching counts does not stretch any further.
    EXPECT_TRUE(notes_in_rect(editor, 81, 41, 150, 60, 80, 20, 127).empty());
}

TEST(NoteSelection, ToggleSelectAndClear)
{
    NoteSelection s;
    s.selected_notes = {2, 5, 8};
    toggle_note_selection(s, 5);
    EXPECT_EQ(s.selected_notes, (std::vector<std::int32_t>{2, 8}));
    // After a toggle the single selected note is the first id left in the list, here 2, and -1
    // once the list is empty.
    EXPECT_EQ(s.selected_note, 2);
    toggle_note_selection(s, 5);
    // An id toggled back on goes to the end, so the list keeps the order of selecting, not the
    // order of ids.
    EXPECT_EQ(s.selected_notes, (std::vector<std::int32_t>{2, 8, 5}));
    for (std::int32_t id : {2, 8, 5}) toggle_note_selection(s, id);
    EXPECT_TRUE(s.selected_notes.empty());
    EXPECT_EQ(s.selected_note, -1);

    select_note(s, 4);
    EXPECT_EQ(s.selected_notes, std::vector<std::int32_t>{4});
    // The list is replaced by the ids passed in, while selected_note keeps its 4, so after this
    // call the single note need not be in the list.
    clear_note_selection(s, {1, 3});
    EXPECT_EQ(s.selected_notes, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(s.selected_note, 4);
}

TEST(NoteEdits, ChangeTheNamedNoteAndRefuseNonNumbers)
{
    PianoRollEditor editor;
    // Out-of-range numbers are brought to the nearest allowed value and the note is still added.
    // NAN has no nearest value, so that add is refused with -1 and leaves the list as it was.
    const std::int32_t a = add_note(editor, 200, -1, 0, 300);
    EXPECT_EQ(editor.notes[0].pitch, 127);
    EXPECT_EQ(editor.notes[0].start, 0.0f);
    EXPECT_EQ(editor.notes[0].length, kShortestNote);
    EXPECT_EQ(editor.notes[0].velocity, 127);
    EXPECT_EQ(add_note(editor, 60, NAN, 1, 1), -1);
    EXPECT_EQ(editor.notes.size(), 1u);

    EXPECT_TRUE(set_note_start(editor, a, 2.5f));
    EXPECT_TRUE(set_note_length(editor, a, 0.5f));
    EXPECT_TRUE(set_note_velocity(editor, a, 64));
    EXPECT_FALSE(set_note_start(editor, a, INFINITY));
    EXPECT_FALSE(set_note_length(editor, 99, 1));
    // Checks the whole note at once, which also shows that the refused INFINITY left the start at
    // 2.5.
    EXPECT_EQ(editor.notes[0], (daw::Note{a, 127, 2.5f, 0.5f, 64}));

    const std::int32_t b = add_note(editor, 60, 0.3f, 0.9f, 100);
    // Note a starts at 2.5, off the one-beat grid, so it would move if the id list were ignored.
    // For b, 0.3 rounds to 0 and 0.9 to 1.
    EXPECT_TRUE(quantize_editor_notes(editor, 4, {b}));  // one-beat grid, only b
    EXPECT_EQ(editor.notes[0].start, 2.5f);
    EXPECT_EQ(editor.notes[1].start, 0.0f);
    EXPECT_EQ(editor.notes[1].length, 1.0f);
    EXPECT_TRUE(delete_notes(editor, {a}));
    EXPECT_FALSE(delete_note(editor, a));
    EXPECT_EQ(ids_of(editor.notes), std::vector<std::int32_t>{b});
}

TEST(NoteEdits, MarqueeMeetsNoteBoxes)
{
    PianoRollEditor editor;
    const std::int32_t c4 = add_note(editor, 60, 0, 1, 100);  // x 0 … 40, row 7: y 70 … 80 with top 67
    const std::int32_t g4 = add_note(editor, 67, 2, 1, 100);  // x 80 … 120, y 0 … 10
    add_note(editor, 40, 0, 1, 100);                          // far below
    EXPECT_EQ(notes_in_rect(editor, 30, 5, 90, 75, 40, 10, 67), (std::vector<std::int32_t>{c4, g4}));
    // The same rectangle with its corners swapped: a marquee dragged up and to the left must find
    // the same notes.
    EXPECT_EQ(notes_in_rect(editor, 90, 75, 30, 5, 40, 10, 67), (std::vector<std::int32_t>{c4, g4}));
    // The rectangle meets c4's end at x 40 and g4's start at x 80, but its y range of 20 to 60
    // misses both rows. A shared edge on one axis is not enough.
    EXPECT_TRUE(notes_in_rect(editor, 40, 20, 80, 60, 40, 10, 67).empty());  // touching edges only
}

}  // namespace
}  // namespace zorvi
