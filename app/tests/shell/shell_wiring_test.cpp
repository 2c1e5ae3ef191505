// The shell's wiring on real windows (headless): the piano roll shared by two windows, the mixer's
// callbacks, drops routed by the window's published rectangles, the explorer's models, the theme.
#include "shell/shell_wiring.hpp"
#include "arrangement/models.hpp"
#include "arrangement/timeline.hpp"
#include "mixer/mixer_wiring.hpp"
#include "pianoroll/piano_roll_wiring.hpp"
#include "sampler/sample_dialog.hpp"
#include "shell/main_window_views.hpp"
#include "shell/os_drop_wiring.hpp"
#include "support/manual_timers.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"
#include "window/window_engine.hpp"

#include "support/qt_app.hpp"
#include "support/window_test_support.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QUrl>

namespace zorvi {
namespace {

// This binary runs as a normal run does: ZORVI_LOG unset before anything reads it.
const bool kLogUnset = [] { return ::unsetenv("ZORVI_LOG") == 0; }();

// The application object has to exist before any window. A failed creation is reported with the
// window's own error text, and the null pointer goes back to the caller.
std::unique_ptr<MainWindow> make_window()
{
    test::qt_app();
    QString error;
    auto window = MainWindow::create(&error);
    EXPECT_TRUE(window) << error.toStdString();
    return window;
}

// The property carries the model as a plain QObject pointer. The cast result is dereferenced
// unchecked, so the globals must already hold a NoteListModel.
NoteListModel& notes_of(const SharedGlobals& globals)
{
    return *qobject_cast<NoteListModel*>(globals.piano_roll_state().property("notes").value<QObject*>());
}

// Callbacks are looked up by name at run time, so a misspelt name is not a compile error. The
// result is asserted where later lines depend on the call.
bool raise(QObject& object, const char* name, const QVariantList& args = {})
{
    return invoke_callback(object, name, args);
}

// What an OS drop reaches: a new song, empty caches and timers from `timers`.
OsDropTargets drop_targets(test::TimerBank& timers)
{
    // One project is shared through the import part, which lets a test take the same song for its
    // other contexts.
    OsDropTargets targets;
    targets.import.project = std::make_shared<daw::Project>(daw::project_new());
    targets.import.tiles = std::make_shared<WaveformTileCache>();
    targets.import.clip_cache = std::make_shared<test::CacheWithStore>();
    targets.make_timer = timers.factory();
    return targets;
}

// One hub serves two engines, each with its own globals. A note drawn in the floating window is
// written to the project, and the change record that follows brings both windows' lists up to
// date, so the test draws in one and reads both.
TEST(PianoRollWiring, NotesDrawnInEitherWindowReachTheOpenClipAndShowInBoth)
{
    test::qt_app();
    auto project = std::make_shared<daw::Project>(daw::project_new());
    const daw::ClipId clip = *daw::add_clip(*project, 0, daw::ClipKind::Midi, "riff", 0, 8, 0, {});
    auto hub = std::make_shared<PianoRollHub>(project, std::make_shared<ProjectEditing>());
    // The hub hears of edits through this subscription, with a flag for the direction, so undo and
    // redo reach the windows as well. The lambda holds a shared pointer, which keeps the hub alive
    // as long as the subscription.
    daw::subscribe(*project, [hub](const daw::ChangeRecord& r, bool reverse) { hub->follow(r, reverse); });

    const auto main_engine = make_window_engine();
    const auto floating_engine = make_window_engine();
    const SharedGlobals main_globals(*main_engine), floating_globals(*floating_engine);
    // Both windows are attached before the clip is opened, so a single open_clip() serves the two
    // of them.
    hub->attach(main_globals);
    hub->attach(floating_globals);
    // One row for each MIDI note number, 0 to 127.
    EXPECT_EQ(main_globals.piano_roll_state().property("pitchRows").toList().size(), 128);
    ASSERT_TRUE(hub->open_clip(static_cast<int>(clip)));

    ASSERT_TRUE(raise(floating_globals.piano_roll_actions(), "addNote", {60, 1.0, 2.0, 100}));
    ASSERT_EQ(project->clips[0].notes.size(), 1u);
    EXPECT_EQ(project->clips[0].notes[0].pitch, 60);
    EXPECT_EQ(notes_of(main_globals).count(), 1);
    EXPECT_EQ(notes_of(floating_globals).count(), 1);

    // Nothing is raised in a window here: the lists can only follow from the song's change.
    daw::undo(*project);  // the note edit undone: both windows show the clip without it
    EXPECT_EQ(notes_of(main_globals).count(), 0);
    EXPECT_EQ(notes_of(floating_globals).count(), 0);
    daw::redo(*project);
    EXPECT_EQ(notes_of(floating_globals).count(), 1);

    // Selections stay per window.
    raise(main_globals.piano_roll_actions(), "selectNote", {1});
    // The main window's selection leaves the floating one at -1, its value for no selected note.
    // The delete that follows therefore acts on the selection of the window it is raised in.
    EXPECT_EQ(main_globals.piano_roll_state().property("selectedNote").toInt(), 1);
    EXPECT_EQ(floating_globals.piano_roll_state().property("selectedNote").toInt(), -1);
    raise(main_globals.piano_roll_actions(), "deleteSelectedNotes");
    EXPECT_TRUE(project->clips[0].notes.empty());

    // The clip is deleted in the song, not through the roll. The hub learns of it from the
    // subscription and closes its session, which keeps a later addNote from writing to a clip that
    // is gone.
    daw::delete_clip(*project, clip);
    EXPECT_FALSE(hub->session().open_clip);
    raise(main_globals.piano_roll_actions(), "addNote", {62, 0.0, 1.0, 90});
    EXPECT_TRUE(project->clips.empty());  // nothing to write into: the note stays in the roll
}

// The handlers, the window and the test share the same models, project and dirty flag, so an edit
// raised on the window can be checked in the song and in the shown row without asking the window
// again.
TEST(MixerWiring, ChannelEditsReachTheSongAndOneRow)
{
    auto window = make_window();
    auto project = std::make_shared<daw::Project>(daw::project_new());
    auto models = std::make_shared<MixerModels>();
    auto dirty = std::make_shared<DirtyFlag>(false);
    assign_mixer_channels(*models, *project);
    assign_mixer_inserts(*models, *project);
    show_mixer_models(*window, *models);
    int refreshes = 0;
    // The last member is the refresh the handlers call after an insert edit. It must refill the
    // insert models itself; here it also counts its calls.
    install_mixer_handlers(*window, {project, models, dirty, [&] {
                                         ++refreshes;
                                         assign_mixer_inserts(*models, *project);
                                     }});

    // Channel 10 is the master. The 1.7 is limited to 1.0 both in the song and in row 10, so the
    // fader shown and the level played agree.
    window->mixer_channel_changed.raise("volume", 10, 1.7f);
    EXPECT_FLOAT_EQ(project->master.volume, 1.0f);
    EXPECT_EQ(models->volumes.get(10).toFloat(), 1.0f);
    EXPECT_TRUE(*dirty);

    *dirty = false;
    // Property names are matched by exact case: "Volume" is unknown, so nothing changes and the
    // flag just cleared stays clear.
    window->mixer_channel_changed.raise("Volume", 1, 0.1f);
    EXPECT_FALSE(*dirty);
    window->add_insert.raise(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(*dirty);  // the engine plays no inserts
    // The insert added to channel 2 appears in row 16 of one flat list that spans the channels.
    EXPECT_EQ(models->insert_names.get(16).toString(), "Insert 1");
    // The window holds the model object itself, not a copy, so refilling the model is enough to
    // update what is shown.
    EXPECT_EQ(window->mixer_insert_names.get().value<QObject*>(), &models->insert_names);
}

// Routing reads the rectangles the window publishes as properties of its globals. The test writes
// them in place of a laid-out view, then checks which callback a drop raises and that the drag is
// ended.
TEST(OsDropWiring, RoutesByThePublishedRectanglesAndEndsTheDrag)
{
    auto window = make_window();
    const SharedGlobals& g = window->globals();
    QObject& beat = g.beat_metrics();
    // Eight rows of 30 from 420 reach down to 660. The box's own y is left out, since rows are
    // found from rowsY.
    beat.setProperty("x", 100), beat.setProperty("w", 500), beat.setProperty("rowsY", 420);
    beat.setProperty("rowH", 30), beat.setProperty("n", 8), beat.setProperty("visible", true);

    std::vector<std::string> calls;
    window->beat_sample_dropped.on([&](QString name, int row, QString) {
        calls.push_back("beat " + name.toStdString() + " " + std::to_string(row));
    });
    window->sampler_sample_dropped.on([&](QString name, QString) { calls.push_back("sampler " + name.toStdString()); });
    int ended = 0;
    window->drag_ended.on([&] { ++ended; });

    test::TimerBank timers;
    OsDropTargets targets = drop_targets(timers);

    // (455 - 420) / 30 is 1.17, so the drop lands in row 1. The name passed on has lost its folder
    // and its extension, and the upper-case .WAV still counts as audio.
    route_os_drop(*window, targets, {"/samples/Kick.WAV"}, 150, 455);
    route_os_drop(*window, targets, {"/samples/notes.txt"}, 150, 455);  // not audio: nothing at all
    EXPECT_EQ(calls, std::vector<std::string>{"beat Kick 1"});
    // The text file did not end the drag: the count comes from the first drop alone.
    EXPECT_EQ(ended, 1);

    // 700 is below the last row's edge at 660, and the file does not exist. The drag ends all the
    // same, so a drop that yields no sound does not leave the window dragging.
    route_os_drop(*window, targets, {"/samples/missing.flac"}, 150, 700);
    EXPECT_EQ(ended, 2);
}

// The lines that tell how a drag ended, how a drop was routed and what a recolour did are for debugging:
// a normal run (ZORVI_LOG unset) writes none of them on the terminal.
TEST(DebugLines, ANormalRunWritesNoneOfThem)
{
    // The variable is removed while the program's globals are initialised, before main() and so
    // before any test could read it.
    ASSERT_TRUE(kLogUnset);
    auto window = make_window();
    install_debug_messages(*window);
    test::TimerBank timers;
    OsDropTargets targets = drop_targets(timers);
    TimelineContext timeline;
    timeline.project = targets.import.project;
    timeline.models = std::make_shared<ViewModels>();
    fill_view_models(*timeline.models, *timeline.project);

    // Each case pairs the start of a debug line with an action that leads to the code behind it.
    // The tag is what must be absent from stderr.
    const struct {
        const char* tag;
        std::function<void()> act;
    } cases[] = {
        {"[ui] DRAG-END",
         [&] {
             window->begin_drag.raise("kick", "/s/kick.wav", "", "", QColor(0x00, 0xC8, 0x53), false);
             window->drag_ended.raise();
         }},
        {"[drop] OS: fell to TIMELINE", [&] { route_os_drop(*window, targets, {"/samples/missing.flac"}, 150, 700); }},
        {"[drop] OS: over SAMPLER",
         [&] {
             QObject& zone = window->globals().sampler_metrics();
             // A zone 300 wide and high takes the drop at (10, 10). It is hidden again afterwards
             // so that it cannot catch drops in a later case.
             zone.setProperty("w", 300), zone.setProperty("h", 300), zone.setProperty("visible", true);
             route_os_drop(*window, targets, {"/samples/Kick.wav"}, 10, 10);
             zone.setProperty("visible", false);
         }},
        {"[RECOLOR]", [&] { handle_recolor_track(timeline, 2, 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        testing::internal::CaptureStderr();
        c.act();
        // Queued events run while stderr is still captured, so a line written from deferred work
        // is caught too.
        test::process_events();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find(c.tag), std::string::npos) << log;
    }
    // A silent run would prove little if the action had done nothing, so the colour is checked as
    // well.
    EXPECT_EQ(timeline.project->tracks[2].color, 5) << "the recolour itself took place";
}

// Follows one file from the disk through the explorer and its view into the model the window's
// list is bound to.
TEST(ExplorerWiring, TheWindowShowsRowsWithWholeSizes)
{
    auto window = make_window();
    test::TempTree tree;
    // resize_file() sets the length without writing the data. 5,000,000,000 is above what 32 bits
    // hold (4,294,967,295); cut to 32 bits it would read 705,032,704, so the row must carry a
    // 64-bit size.
    std::filesystem::resize_file(tree.file("take.wav"), 5'000'000'000);
    auto view = std::make_shared<MainExplorerView>(*window);
    Explorer explorer(view, qt_main_thread_post());
    explorer.list_folder(tree.root().native(), true);
    auto* entries = qobject_cast<ExplorerRowsModel*>(window->explorer_entries.get().value<QObject*>());
    // The window is given the view's model once and keeps it; listing a folder only changes its
    // rows.
    ASSERT_EQ(entries, &view->entries());
    // The listing comes back by way of the main thread's event queue, so the row is not there yet
    // when list_folder() returns.
    ASSERT_TRUE(test::wait_until([&] { return entries->count() == 1; }));
    const QVariantMap row = entries->get(0).toMap();
    EXPECT_EQ(row.value("name").toString(), "take.wav");
    EXPECT_EQ(row.value("kind").toString(), "WAV");
    EXPECT_EQ(row.value("size").toLongLong(), 5'000'000'000LL);
    EXPECT_EQ(window->explorer_path.get().toStdString(), tree.root().native());
    EXPECT_EQ(window->explorer_history_index.get(), 0);
    EXPECT_EQ(view->history(), std::vector<std::string>{tree.root().native()});
}

// What the explorer meets reaches the panel: a folder that cannot be listed, and a file taken from the
// list (through the window's callback) that is gone.
TEST(ExplorerWiring, TheWindowSaysWhatIsGone)
{
    auto window = make_window();
    test::TempTree tree;
    auto view = std::make_shared<MainExplorerView>(*window);
    const auto explorer = std::make_shared<Explorer>(view, qt_main_thread_post());
    install_explorer_handlers(*window, explorer);
    const auto message = [&] { return window->explorer_message.get().toStdString(); };
    // The path goes through the window's callback to the explorer, and the answer returns as a
    // message the window shows, so the test has to wait for it.
    window->open_folder.raise(QString::fromStdString(tree.path("gone")));
    ASSERT_TRUE(test::wait_until([&] { return !message().empty(); }));
    // The message is the last part of the path, then the text, then the system's reason.
    EXPECT_EQ(message(), "gone indisponível: No such file or directory");
    QObject* line = nullptr;
    // The text item may appear some time after the message is set, so it is looked up again at
    // each try. The predicate stores what it finds in line for the check below.
    ASSERT_TRUE(
        test::wait_until([&] { return (line = window->window().findChild<QObject*>("messageText")) != nullptr; }));
    EXPECT_EQ(line->property("text").toString().toStdString(), message()) << "over the foot of the file list";
    // Listing a folder that exists clears the message. Without this step the next wait would end
    // at once on the old text.
    window->open_folder.raise(QString::fromStdString(tree.root().native()));
    ASSERT_TRUE(test::wait_until([&] { return message().empty(); }));
    // take.wav was never created in the tree, as if it had vanished after being listed.
    window->explorer_file_chosen.raise(QString::fromStdString(tree.path("take.wav")));
    ASSERT_TRUE(test::wait_until([&] { return !message().empty(); }));
    EXPECT_EQ(message(), "take.wav indisponível: No such file or directory");
}

// The stored index is read at start and written at each choice. Both paths report to the same
// set_variant, so the list of variants shows their order across the two.
TEST(ThemeWiring, SelectingWritesTheFileAndSwitchesTheCursorSet)
{
    auto window = make_window();
    test::TempTree tree;
    const auto file = tree.root() / "theme.cfg";
    std::vector<bool> variants;
    const auto set_variant = [&](bool dark) { variants.push_back(dark); };

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // apply_stored_theme() reads it.
    std::ofstream(file) << "12";
    apply_stored_theme(*window, file, set_variant);
    // An index that names no theme ends at 6, whether it is read from the file (12) or raised by
    // the window (9, below).
    EXPECT_EQ(window->theme_index.get(), 6);

    install_theme_handler(*window, file, set_variant);
    window->theme_selected.raise(2);
    EXPECT_EQ(window->theme_index.get(), 2);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2");
    window->theme_selected.raise(9);
    EXPECT_EQ(window->theme_index.get(), 6);
    // One entry per applied theme: 6 from the file, then 2, then 6 again. Installing the handler
    // adds none.
    EXPECT_EQ(variants, (std::vector<bool>{true, false, true}));
}

// A choice in the header's theme box travels through the body and the window to the handler, which
// stores it and shows it.
TEST(ThemeWiring, TheHeadersThemeBoxReachesTheFile)
{
    auto window = make_window();
    test::TempTree tree;
    const auto file = tree.root() / "theme.cfg";
    install_theme_handler(*window, file, [](bool) {});
    QObject* box = window->window().findChild<QObject*>("themeDropdown");
    ASSERT_NE(box, nullptr);
    // Raises the box's own signal, as a choice by hand does. It is delivered directly, so the
    // window's index and the file can be checked before any event is processed.
    ASSERT_TRUE(QMetaObject::invokeMethod(box, "selected", Q_ARG(int, 4)));
    EXPECT_EQ(window->theme_index.get(), 4);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "4");
    // The window hands its index on to the theme once the current event is done.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->property("currentIndex").toInt(), 4);
}

// The transport's view passes values on in two directions: playhead and step go out to the window
// and its sequencer, while the step count is read back from the sequencer.
TEST(TransportWiring, ThePlayheadReachesTheWindowAndTheStepTheSequencer)
{
    auto window = make_window();
    MainTransportView view(*window);
    view.set_playhead_seconds(1.5f);
    view.set_playhead_tick(2880);
    view.set_playing_step(3);
    EXPECT_FLOAT_EQ(window->playhead_seconds.get(), 1.5f);
    EXPECT_EQ(window->playhead_tick.get(), 2880);
    EXPECT_EQ(window->globals().beat_sequencer_state().property("playingStep").toInt(), 3);
    // A fresh window's pattern has 16 steps.
    EXPECT_EQ(view.step_count(), 16);
    // A pattern of another length: the next tick counts its steps.
    window->globals().beat_sequencer_state().setProperty("stepCount", 12);
    // The view reads the property at each call and keeps no copy, so a change of length needs no
    // notice.
    EXPECT_EQ(view.step_count(), 12);
}

// Values arrive from the window as floats but are kept as whole ticks and beats per minute.
// Converting NaN or infinity to an integer is undefined in C++, so such values have to be dropped
// first. Good values are raised before the bad ones, which shows that the earlier state survives.
TEST(TransportWiring, LoopAndMetronomeValuesThatAreNotNumbersAreIgnored)
{
    auto window = make_window();
    auto transport = daw::make_shared_transport();
    auto timeline = std::make_shared<TimelineContext>();
    // The controller, the timeline and the handlers all get this one transport; its state is what
    // the test reads at the end.
    timeline->transport = transport;
    PlaybackParts parts;
    parts.project = std::make_shared<daw::Project>(daw::project_new());
    parts.transport = transport;
    parts.dirty = std::make_shared<DirtyFlag>(false);
    test::TimerBank timers;
    parts.make_timer = timers.factory();
    install_transport_handlers(*window, std::make_shared<PlaybackController>(parts), transport, timeline);

    window->loop_region_changed.raise(2.0f, 6.0f);
    window->metronome_volume_changed.raise(0.4f);
    // One bad bound discards the pair. Had the start of the next call been taken alone, 1.0 would
    // have moved the loop's start to 960.
    window->loop_region_changed.raise(NAN, 6.0f);
    window->loop_region_changed.raise(1.0f, INFINITY);
    window->metronome_volume_changed.raise(NAN);
    window->tempo_changed.raise(NAN);
    // A valid change after the ignored ones still arrives.
    window->loop_toggled.raise(true);
    // One unit of the raised value is 960 ticks: 2.0 gives 1920 and 6.0 gives 5760.
    EXPECT_EQ(transport->state.loop_start_tick, 1920u);
    EXPECT_EQ(transport->state.loop_end_tick, 5760u);
    EXPECT_FLOAT_EQ(transport->state.metronome_volume, 0.4f);
    // Still the tempo of a new transport, as the NaN tempo was dropped.
    EXPECT_EQ(transport->state.bpm, 120u);
    EXPECT_TRUE(transport->state.loop_on);
}

// Each dialog that opens gives one answer: the chosen path, or nullopt when cancelled. Two dialogs
// are run in turn, with a refused request between them.
TEST(SampleDialog, AnswersOnceWithTheChosenFileOrNothing)
{
    auto window = make_window();
    std::vector<std::optional<std::string>> answers;
    const auto record = [&](std::optional<std::string> path) { answers.push_back(std::move(path)); };

    QObject* dialog = pick_audio_file(window->engine(), &window->window(), record);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              (QStringList{"Audio Files (*.wav *.mp3 *.flac *.ogg *.oga)", "All Files (*)"}));
    // The refused request returns null and does not call record, which is why two answers are
    // expected at the end and not three.
    EXPECT_EQ(pick_audio_file(window->engine(), &window->window(), record), nullptr);  // one at a time
    test::TempTree tree;
    const std::string kick = tree.file("kick.wav").native();
    // Sets the file and raises the signal by hand, in place of a user's choice. The URL comes back
    // to the callback as a plain local path.
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(QString::fromStdString(kick)));
    QMetaObject::invokeMethod(dialog, "accepted");
    // Deferred deletes are not carried out until an event loop handles them. Sending them here
    // removes the finished dialog before the next one is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QObject* again = pick_audio_file(window->engine(), &window->window(), record);
    ASSERT_TRUE(again);
    QMetaObject::invokeMethod(again, "reject");  // as its Cancel does: it closes, then answers
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], kick);
    EXPECT_EQ(answers[1], std::nullopt);
}

// A dialog that cannot be made (its markup missing) answers nothing and says why on stderr.
TEST(SampleDialog, ADialogThatCannotBeMadeSaysWhyAndAnswersNothing)
{
    test::qt_app();
    // The dialog's markup cannot be found by this engine, so creating it fails at once.
    QQmlEngine bare;  // without the program's module
    std::vector<std::optional<std::string>> answers;
    testing::internal::CaptureStderr();
    QObject* dialog = pick_audio_file(bare, nullptr, [&](std::optional<std::string> path) { answers.push_back(path); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialog, nullptr);
    // The failure is answered within the call, once and with nullopt, so a caller waiting for an
    // answer gets the same one as after a cancel.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_NE(said.find("[sampler] the file dialog did not open: "), std::string::npos) << said;
    EXPECT_NE(said.find("SampleFileDialog"), std::string::npos) << "the reason is the engine's: " << said;
}

// The dialog lists audio files whatever the case of their extension, as the program reads them and
// takes them dropped, and draws its selected row readably. ("SNARE UPPER.FLAC" was not listed, and the
// selected row was white on pale blue, 1.18:1.)
double luminance(const QColor& c)
{
    // Undoes the sRGB transfer curve, since brightness adds up in linear light only. Below the
    // threshold the curve is a straight line.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1: white gives 1, black gives 0.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The WCAG contrast ratio. The larger value goes on top, so the order of the two colours does not
// matter: equal colours give 1, black and white 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// Walks the visual tree depth first, starting with the item itself. findChild() follows QObject
// parents instead, and an item shown inside another need not have it as its QObject parent.
QQuickItem* item_named(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

TEST(SampleDialog, ListsExtensionsOfAnyCaseAndShowsTheSelectedRowReadably)
{
    auto window = make_window();
    // The list needs a window that is really on screen to build its rows, hence the wait for
    // exposure.
    window->window().show();
    ASSERT_TRUE(test::wait_until([&] { return window->window().isExposed(); }));
    test::TempTree tree;
    // Three audio names in different cases and two that must be filtered out: "notes.txt", and
    // "wav", which has no extension at all.
    for (const char* name : {"SNARE UPPER.FLAC", "loop.Flac", "kick.wav", "notes.txt", "wav"}) tree.file(name);
    QObject* dialog = pick_audio_file(window->engine(), &window->window(), [](std::optional<std::string>) {});
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(QString::fromStdString(tree.root().string())));
    QQuickItem* list = item_named(window->window().contentItem(), QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list) << "Qt Quick's own dialog, in the window";
    QObject* folder = list->property("model").value<QObject*>();
    ASSERT_TRUE(folder);
    // Reads the names from the dialog's folder model through its invokable get(), row by row. They
    // are sorted so that the comparison does not depend on the dialog's own order.
    const auto listed = [folder] {
        QStringList names;
        const int rows = folder->property("count").toInt();
        for (int row = 0; row < rows; ++row) {
            QVariant name;
            QMetaObject::invokeMethod(folder, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, row),
                                      Q_ARG(QString, QStringLiteral("fileName")));
            names.append(name.toString());
        }
        names.sort();
        return names;
    };
    // A plain string sort puts capitals before small letters, so SNARE stands ahead of kick.
    const QStringList audio{"SNARE UPPER.FLAC", "kick.wav", "loop.Flac"};
    // The folder is read in the background, so the list is polled until it matches.
    EXPECT_TRUE(test::wait_until([&] { return listed() == audio; })) << listed().join(", ").toStdString();

    list->setProperty("currentIndex", 0);
    QQuickItem* row = list->property("currentItem").value<QQuickItem*>();
    ASSERT_TRUE(test::wait_until([&] {
        // The current item is fetched anew at each try, because the view may create or replace it
        // after the index is set.
        row = list->property("currentItem").value<QQuickItem*>();
        return row && row->property("highlighted").toBool();
    }));
    // QQmlProperty resolves the dotted path into the palette; QObject::property() takes a single
    // name.
    const QColor text = QQmlProperty::read(row, QStringLiteral("palette.highlightedText")).value<QColor>();
    const QColor back = row->property("background").value<QQuickItem*>()->property("color").value<QColor>();
    // 4.5 is the WCAG AA minimum for text of normal size.
    EXPECT_GE(contrast(text, back), 4.5) << text.name().toStdString() << " on " << back.name().toStdString();
    // Closes the dialog and carries out its deletion while the window and its engine still exist.
    QMetaObject::invokeMethod(dialog, "rejected");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zorvi
