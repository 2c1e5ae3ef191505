// The piano roll's wiring in a window: the note list model that follows notes by id, and the handlers'
// rules for the selection (a new clip clears it, a deleted note leaves it) and for gestures.
#include "pianoroll/piano_roll_wiring.hpp"
#include "pianoroll/note_list_model.hpp"
#include "window/callbacks.hpp"
#include "window/window_engine.hpp"

#include "support/qt_app.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

// Checks the piano roll as the window uses it: handlers called by name, properties read from the
// state object, and the list model that the view shows. Rig joins a project, a PianoRollHub and a
// QML engine, and its subscriber hands each change record to the hub, so undo and redo reach the
// roll as well. The hub tests raise a callback, then compare the state's properties and shown rows
// with the clip's notes and the depth of the undo list. The model test stands apart and publishes
// note lists straight into a NoteListModel.
daw::Note note(std::int32_t id, std::int32_t pitch, float start) { return {id, pitch, start, 1.0f, 100}; }

std::vector<std::int32_t> ids_in(const NoteListModel& model)
{
    std::vector<std::int32_t> ids;
    for (const daw::Note& n : model.rows()) ids.push_back(n.id);
    return ids;
}

TEST(NoteListModel, FollowsNotesByIdKeepingTheOtherRows)
{
    test::qt_app();
    NoteListModel model;
    // Checks the model at every row signal and aborts the run if a signal and the rows disagree,
    // so publish must announce its inserts, removes and moves correctly, not just end with the
    // right list.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.publish({note(1, 60, 0), note(2, 62, 1), note(3, 64, 2), note(4, 65, 3)});
    // Qt moves a persistent index along with its row on inserts, removes and moves, but a model
    // reset invalidates it. Over the steps below, note 3 goes through rows 2, 1, 1, 2, 0, 0 and 2.
    const QPersistentModelIndex third(model.index(2));  // the row of note 3, as a delegate holds it
    // The spies are made after the first publish, so filling the empty model is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    struct Step {
        const char* name;
        std::vector<daw::Note> notes;
        int changed_rows;    // dataChanged signals the step emits
        int insertions = 0;  // rowsInserted signals: one a run of new notes
    };
    // The steps build on each other: each list is published over the one before it, so changing or
    // reordering a step alters what the later ones test. In the last step the new notes form three
    // runs, 7 and 8, then 9 to 11, then 12, hence three insert signals for six notes.
    const Step steps[] = {
        {"one note moved", {note(1, 60, 0), note(2, 62, 1.5f), note(3, 64, 2), note(4, 65, 3)}, 1},
        {"a note in front deleted", {note(1, 60, 0), note(3, 64, 2), note(4, 65, 3)}, 0},
        {"a note added", {note(1, 60, 0), note(3, 64, 2), note(4, 65, 3), note(5, 67, 4)}, 0, 1},
        {"a note inserted in front",
         {note(6, 50, 0), note(1, 60, 0), note(3, 64, 2), note(4, 65, 3), note(5, 67, 4)},
         0,
         1},
        {"reordered", {note(3, 64, 2), note(6, 50, 0), note(1, 60, 0), note(5, 67, 4), note(4, 65, 3)}, 0},
        {"unchanged", {note(3, 64, 2), note(6, 50, 0), note(1, 60, 0), note(5, 67, 4), note(4, 65, 3)}, 0},
        {"runs of new notes around the kept ones",
         {note(7, 40, 0), note(8, 41, 0), note(3, 64, 2), note(9, 42, 0), note(10, 43, 0), note(11, 44, 0),
          note(6, 50, 0), note(1, 60, 0), note(5, 67, 4), note(4, 65, 3), note(12, 45, 0)},
         0,
         3},
    };
    for (const Step& step : steps) {
        changed.clear();
        inserted.clear();
        model.publish(step.notes);
        std::vector<std::int32_t> want;
        for (const daw::Note& n : step.notes) want.push_back(n.id);
        EXPECT_EQ(ids_in(model), want) << step.name;
        EXPECT_EQ(model.rows(), step.notes) << step.name;
        EXPECT_EQ(changed.count(), step.changed_rows) << step.name;
        EXPECT_EQ(inserted.count(), step.insertions) << step.name;
        // Has to stop the test, since reading through an invalid index would only report a
        // misleading id.
        ASSERT_TRUE(third.isValid()) << step.name;
        EXPECT_EQ(third.data(Qt::UserRole).toInt(), 3) << step.name;  // still the row of note 3
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.get(0).toMap().value("pitch").toInt(), 40);
    model.publish({});
    EXPECT_EQ(model.count(), 0);
}

// Members are initialised in the order they are declared, and hub is built from project, so
// project must stay above it. The engine is a pointer because it can only be made once the
// application object exists.
struct Rig {
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<PianoRollHub> hub = std::make_shared<PianoRollHub>(project, std::make_shared<ProjectEditing>());
    std::unique_ptr<QQmlEngine> engine;
    daw::ClipId first = 0, second = 0;

    Rig()
    {
        test::qt_app();
        first = *daw::add_clip(*project, 0, daw::ClipKind::Midi, "a", 0, 8, 0, {});
        second = *daw::add_clip(*project, 1, daw::ClipKind::Midi, "b", 0, 8, 0, {});
        // Both clips hold notes with ids 1 and 2, so an id left selected from the first clip would
        // match a note in the second.
        daw::set_clip_notes(*project, first, {note(1, 60, 0), note(2, 62, 1)});
        daw::set_clip_notes(*project, second, {note(1, 40, 0), note(2, 42, 1), note(3, 44, 2)});
        // Connected after the clips are filled, so the hub follows only what the test itself does.
        daw::subscribe(*project, [h = hub](const daw::ChangeRecord& r, bool reverse) { h->follow(r, reverse); });
        engine = make_window_engine();
        // Must come after the engine is made, because globals() dereferences it.
        hub->attach(globals());
    }
    SharedGlobals globals() const { return SharedGlobals(*engine); }
    QObject& state() const { return globals().piano_roll_state(); }
    void raise(const char* name, const QVariantList& args = {})
    {
        invoke_callback(globals().piano_roll_actions(), name, args);
    }
    QVariantList selected() const { return state().property("selectedNotes").toList(); }
    // The id must be that of a clip in the song: find_clip gives a null pointer otherwise, and it
    // is dereferenced here unchecked.
    const daw::Clip& clip(daw::ClipId id) const { return *daw::find_clip(*project, id); }
};

TEST(PianoRollHub, OpeningAClipClearsTheSelectionSoStaleIdsDeleteNothing)
{
    Rig rig;
    ASSERT_TRUE(rig.hub->open_clip(static_cast<int>(rig.first)));
    rig.raise("selectNote", {2});
    ASSERT_TRUE(rig.hub->open_clip(static_cast<int>(rig.second)));
    EXPECT_EQ(rig.state().property("selectedNote").toInt(), -1);
    EXPECT_TRUE(rig.selected().isEmpty());
    rig.raise("deleteSelectedNotes");
    EXPECT_EQ(rig.clip(rig.second).notes.size(), 3u);  // note 2 of this clip was never selected
}

TEST(PianoRollHub, DeletingANoteTakesItOutOfTheSelection)
{
    Rig rig;
    rig.hub->open_clip(static_cast<int>(rig.second));
    // The arguments are two corners, then 80 pixels per beat, rows of 20 and top pitch 127. The
    // lowest note, pitch 40, lies at y 1740, so the rectangle covers all three notes.
    rig.raise("selectNotesInRect", {0.0, 0.0, 1e6, 1e6, 80.0, 20.0, 127});
    ASSERT_EQ(rig.selected().size(), 3);
    rig.raise("deleteNote", {1});
    EXPECT_EQ(rig.selected(), (QVariantList{2, 3}));
    EXPECT_EQ(rig.state().property("selectedNote").toInt(), -1);
    const std::size_t depth = rig.project->undo_list.size();
    rig.raise("deleteNote", {1});  // gone already: nothing to commit
    EXPECT_EQ(rig.project->undo_list.size(), depth);
}

// Painted notes are in the song or not taken: with the clip out of the song (or none opened) the roll
// shows and takes no note; once the clip is back what is painted reaches it.
TEST(PianoRollHub, APaintedNoteIsInTheSongOrNotTaken)
{
    struct Case {
        const char* name;
        void (*leave)(Rig&, daw::ClipId);
        void (*come_back)(Rig&);
    };
    // addNote commits by itself, so the first case has two steps to undo, the note and then the
    // clip. Deleting the clip is a single step.
    const Case cases[] = {
        {"the add undone", [](Rig& r, daw::ClipId) { daw::undo(*r.project), daw::undo(*r.project); },
         [](Rig& r) { daw::redo(*r.project), daw::redo(*r.project); }},
        {"the clip deleted", [](Rig& r, daw::ClipId id) { daw::delete_clip(*r.project, id); },
         [](Rig& r) { daw::undo(*r.project); }},
    };
    for (const Case& c : cases) {
        Rig rig;
        const daw::ClipId clip = *daw::add_clip(*rig.project, 0, daw::ClipKind::Midi, "new", 8, 4, 0, {});
        ASSERT_TRUE(rig.hub->open_clip(static_cast<int>(clip)));
        rig.raise("addNote", {60, 0.0, 1.0, 100});  // N1
        c.leave(rig, clip);
        // The same model object is kept through the clip's leaving and return, as a view would
        // keep it, so the counts below also show that it is refilled and not replaced.
        auto* shown = qobject_cast<NoteListModel*>(rig.state().property("notes").value<QObject*>());
        ASSERT_NE(shown, nullptr);
        const std::size_t depth = rig.project->undo_list.size();
        rig.raise("addNote", {64, 2.0, 1.0, 100});  // refused: no clip would hold it
        EXPECT_EQ(shown->count(), 0) << c.name;
        // A step recorded here would also spoil the return: it would clear the redo list, or be
        // what the undo takes back in place of the delete.
        EXPECT_EQ(rig.project->undo_list.size(), depth) << c.name;
        c.come_back(rig);
        EXPECT_EQ(shown->count(), 1) << c.name;     // N1, shown again
        rig.raise("addNote", {64, 2.0, 1.0, 100});  // N2
        ASSERT_NE(daw::find_clip(*rig.project, clip), nullptr) << c.name;
        EXPECT_EQ(rig.clip(clip).notes.size(), 2u) << c.name;
        EXPECT_EQ(shown->count(), 2) << c.name;
    }

    Rig rig;  // nothing opened yet
    rig.raise("addNote", {60, 0.0, 1.0, 100});
    EXPECT_EQ(qobject_cast<NoteListModel*>(rig.state().property("notes").value<QObject*>())->count(), 0);
}

TEST(PianoRollHub, ADragBetweenItsGestureCallsIsOneUndoStep)
{
    Rig rig;
    rig.hub->open_clip(static_cast<int>(rig.first));
    const std::size_t depth = rig.project->undo_list.size();
    rig.raise("beginNoteGesture");
    for (double start : {0.25, 0.5, 0.75}) rig.raise("setNoteStart", {1, start});
    auto* notes = qobject_cast<NoteListModel*>(rig.state().property("notes").value<QObject*>());
    ASSERT_NE(notes, nullptr);
    // During the gesture the shown rows run ahead of the song: the model already has 0.75 while
    // the undo list has not grown.
    EXPECT_EQ(notes->rows()[0].start, 0.75f);  // shown while the drag goes on
    EXPECT_EQ(rig.project->undo_list.size(), depth);
    rig.raise("endNoteGesture");
    EXPECT_EQ(rig.project->undo_list.size(), depth + 1);
    EXPECT_EQ(rig.clip(rig.first).notes[0].start, 0.75f);
}

}  // namespace
}  // namespace zorvi
