/*
 * Builds the main window from its markup and checks it from both sides: typed C++ members against
 * the properties and callbacks of the QML window, and the "workspace" body inside it against the
 * window that holds it. Each test makes a window of its own, so handlers and property values do
 * not carry over from one test to the next. Calls go both ways: the tests raise typed callbacks to
 * see the markup react, and invoke body callbacks to see C++ handlers receive them. Effects that
 * arrive through the event loop are awaited with wait_until or process_events before they are
 * read.
 */
#include "support/window_test_support.hpp"
#include "window/callbacks.hpp"

#include <QImage>
#include <QQmlProperty>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zorvi::test::canvas_clip_at;
using zorvi::test::find_item;
using zorvi::test::make_main_window;
using zorvi::test::process_events;
using zorvi::test::wait_until;

// Geometry, title and flags are already in place before the first show, so they are read here
// without running the event loop.
TEST(MainWindow, IsBuiltHiddenWithItsTitleAndSizes)
{
    const auto main = make_main_window();
    // An ASSERT, since the next line dereferences the pointer: a window that could not be built
    // must end the test rather than crash it.
    ASSERT_TRUE(main);
    QQuickWindow& window = main->window();
    // Two calls must return the same address, so callers may keep the reference instead of asking
    // again.
    EXPECT_EQ(&window, &main->window()) << "one native window";
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.title(), QStringLiteral("Zorvi Studio"));
    EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);
    // boundedTo takes the smaller width and the smaller height separately, so a screen short in
    // one direction lowers the minimum in that direction alone.
    EXPECT_EQ(window.minimumSize(), QSize(1280, 720).boundedTo(window.screen()->availableSize()));
    EXPECT_EQ(window.size(), QSize(1380, 880));
}

// The window's minimum never exceeds its screen's available area (1280 × 720 where the screen has room
// for it): with desktop scaling a 1366 × 768 screen is 1093 × 614 logical pixels, and the window was
// larger than the screen, its tempo box, window buttons and status bar out of reach.
TEST(MainWindow, ItsMinimumSizeNeverExceedsTheScreen)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    QQuickWindow& window = main->window();
    const QSize screen = window.screen()->availableSize();
    // Without a screen smaller than 1280 or 720 in some direction the bound below would never come
    // into play, and the test would pass without proving anything. It therefore stops here on a
    // larger screen.
    ASSERT_TRUE(screen.width() < 1280 || screen.height() < 720) << "the headless screen is smaller than the minimum";
    // The expected size is worked out per side: a screen of 1000 × 900 would give a minimum of
    // 1000 × 720, and one of 1093 × 614 would give exactly 1093 × 614.
    EXPECT_EQ(window.minimumSize(), QSize(std::min(screen.width(), 1280), std::min(screen.height(), 720)));
    window.showMaximized();
    // The window has to be on screen before its size is changed, and exposure arrives as an event,
    // so it is waited for.
    ASSERT_TRUE(wait_until([&] { return window.isExposed(); }));
    window.resize(screen);
    // A minimum larger than the screen on either side could keep the window from settling at this
    // size; reaching it exactly shows that the two agree.
    ASSERT_TRUE(wait_until([&] { return window.size() == screen; })) << "the window fits the screen";
}

// Shows the window for real, where the first test reads the same size while it is still hidden,
// and then samples a rendered pixel.
TEST(MainWindow, OpensAtItsPreferredSizeInTheThemesBackground)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    QQuickWindow& window = main->window();
    window.show();
    ASSERT_TRUE(wait_until([&] { return window.isExposed(); }));
    EXPECT_EQ(window.size(), QSize(1380, 880));
    // The preferred size must also lie at or above the full 1280 × 720 minimum, even where the
    // screen has lowered the minimum that is in force.
    EXPECT_GE(window.width(), 1280);
    EXPECT_GE(window.height(), 720);
    const QImage picture = window.grabWindow();
    // A null image has no pixels to sample, so the test ends here if nothing could be grabbed.
    ASSERT_FALSE(picture.isNull());
    // The body's last 10 px at the right, beyond the explorer column, show the window itself.
    EXPECT_EQ(picture.pixelColor(picture.width() - 5, picture.height() / 2), QColor(0x31, 0x31, 0x31));
}

// Reads the starting values first, before anything is written, then writes several types (integer,
// float, string, list) and reads each back through the same member.
TEST(MainWindow, PropertiesAreReadAndWrittenTyped)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->bpm.get(), 120);
    // -1 stands for no selected clip, while 0 on the next line is an ordinary panel index; whether
    // the panel is shown is held apart, in panel_open.
    EXPECT_EQ(main->selected_clip.get(), -1);
    EXPECT_EQ(main->active_panel.get(), 0);
    EXPECT_FALSE(main->panel_open.get());
    EXPECT_EQ(main->sampler_sample_name.get(), QStringLiteral("No Sample"));
    EXPECT_EQ(main->lanes_top.get(), 25.0f);
    // 200 bars of 160 px and 80 px beyond, less the canvas's 1380 - 540 - 205 px.
    EXPECT_EQ(main->max_scroll_x.get(), 32080.0f - 635.0f);
    // 32080 - 635 leaves 31445 px to scroll. Both figures are whole numbers that a float holds
    // exactly, which is why plain equality works above.
    EXPECT_TRUE(main->snap_enabled.get());

    main->bpm.set(128);
    main->zoom_x.set(2.5f);
    main->explorer_path.set(QStringLiteral("Este Computador"));
    // The names go in as a list of variants and are unpacked with toList() on the way back, so the
    // size check shows that both entries survived the trip.
    main->track_names.set(QVariantList{QStringLiteral("Track 1"), QStringLiteral("Track 2")});
    EXPECT_EQ(main->bpm.get(), 128);
    EXPECT_EQ(main->zoom_x.get(), 2.5f);
    EXPECT_EQ(main->explorer_path.get(), QStringLiteral("Este Computador"));
    EXPECT_EQ(main->track_names.get().toList().size(), 2);
}

// The window's theme index starts as a binding on the global theme. Writing it breaks that binding
// and turns the direction round: from then on the window's value is copied to the global, not the
// reverse.
TEST(MainWindow, TheThemeIndexFollowsTheGlobalUntilWritten)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    QObject& theme = main->globals().theme();
    // No event is processed between this write and the read that follows, so the binding has to
    // update at once.
    theme.setProperty("themeIndex", 2);
    EXPECT_EQ(main->theme_index.get(), 2);

    // The window's own value changes now, but the copy to the global waits for the event loop. The
    // global therefore still reads 2 until process_events has run, and 3 after it.
    main->theme_index.set(3);
    EXPECT_EQ(theme.property("themeIndex").toInt(), 2) << "copied once the current event is over";
    process_events();
    EXPECT_EQ(theme.property("themeIndex").toInt(), 3);

    // With the binding gone, a write to the global no longer reaches the window: the global is set
    // to 5 and the window keeps 3.
    theme.setProperty("themeIndex", 5);
    process_events();
    EXPECT_EQ(main->theme_index.get(), 3) << "the write replaced the binding";
}

// Changes three globals through the first window and expects the second window's copies to keep
// their starting values. State shared between the windows would show up in the second one.
TEST(MainWindow, TwoWindowsKeepTheirOwnSingletons)
{
    const auto first = make_main_window();
    const auto second = make_main_window();
    ASSERT_TRUE(first && second);
    // Compares addresses, not values: both themes start with the same index, so equal values could
    // not tell one shared object from two.
    EXPECT_NE(&first->globals().theme(), &second->globals().theme());

    first->theme_index.set(4);
    first->globals().sampler_metrics().setProperty("visible", true);
    // beatOpen is written by its markup name on the window itself; the beat metrics then become
    // visible as a consequence, which is why the next line waits for them instead of reading at
    // once.
    QQmlProperty::write(&first->window(), QStringLiteral("beatOpen"), true);
    ASSERT_TRUE(wait_until([&] { return first->globals().beat_metrics().property("visible").toBool(); }));
    // The theme index written above reaches the global only once events have run, so they are run
    // before the first window's global is read.
    process_events();

    EXPECT_EQ(first->globals().theme().property("themeIndex").toInt(), 4);
    EXPECT_EQ(second->globals().theme().property("themeIndex").toInt(), 0);
    EXPECT_FALSE(second->globals().sampler_metrics().property("visible").toBool());
    EXPECT_FALSE(second->globals().beat_metrics().property("visible").toBool());
}

// A callback holds at most one handler: setting another replaces it, and setting null removes it.
TEST(MainWindow, AHandlerReplacesTheOneBefore)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    // Raising with no handler has to be harmless, because the markup may raise callbacks before
    // the application has connected to them.
    main->clip_moved.raise(1, 2, 3.5f);  // no handler: nothing happens

    std::vector<std::string> seen;
    // This handler should never run. If handlers piled up, "first" would appear in the list and
    // the comparison below would fail.
    main->clip_moved.on([&](int, int, float) { seen.push_back("first"); });
    main->clip_moved.on([&](int clip, int track, float start) {
        // std::to_string prints a float with six decimals, so 3.5f becomes "3.500000" in the
        // expected text.
        seen.push_back("second " + std::to_string(clip) + " " + std::to_string(track) + " " + std::to_string(start));
    });
    main->clip_moved.raise(7, 2, 3.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"second 7 2 3.500000"}));

    main->clip_moved.on(nullptr);
    // The size stays at 1 after this raise, which shows that null took the second handler away and
    // did not bring the first one back.
    main->clip_moved.raise(7, 2, 3.5f);
    EXPECT_EQ(seen.size(), 1u);
}

// Here the calls run from C++ into the markup: raising the typed callbacks must reach the markup's
// own code, seen through dragActive and through the debug line it sends back.
TEST(MainWindow, TheMarkupAnswersTheDragCallbacksTheApplicationRaises)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    std::vector<QString> lines;
    // The debug handler is set before the drag begins, so a line sent at the beginning would be
    // counted as well as the one sent at the end.
    main->debug_message.on([&](const QString& text) { lines.push_back(text); });
    main->begin_drag.raise(QStringLiteral("kick"), QStringLiteral("/s/kick.wav"), QString(), QString(),
                           QColor(0x00, 0xC8, 0x53), false);
    // Read straight after the raise with no events processed in between, so the markup must have
    // answered before raise returned.
    EXPECT_TRUE(QQmlProperty::read(&main->window(), QStringLiteral("dragActive")).toBool());
    main->drag_ended.raise();
    EXPECT_FALSE(QQmlProperty::read(&main->window(), QStringLiteral("dragActive")).toBool());
    // Exactly one line over the whole drag: the beginning sends none and the end sends one. The
    // ASSERT also guards the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("DRAG-END | ")));
}

// The body's callbacks reach the window's callbacks of the same name with the same arguments.
TEST(MainWindow, BodyCallbacksAreRelayedUnchanged)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    // The body is looked up by name in the window's item tree; it is the object whose callbacks
    // are invoked, while the handlers below sit on the window.
    QObject* body = find_item(*main, "workspace");
    ASSERT_NE(body, nullptr);
    const QColor green(0x00, 0xC8, 0x53);
    // One row of the table: a callback name that both the body and the window must have, and the
    // arguments to send, in order.
    struct Relay {
        const char* name;
        QVariantList args;
    };
    // Arguments within a row mostly differ from one another, so a relay that swaps or drops one is
    // caught: clipMoved sends 6, 2, 8.5, and no other order compares equal. Rows with an empty
    // list check callbacks without arguments. A callback whose arguments change on the way, such
    // as loadSample, does not belong here.
    const std::vector<Relay> relays = {
        {"recolorClip", {1}},
        {"copyClip", {2}},
        {"deleteClip", {3}},
        {"clipFadesChanged", {4, 0.5, 0.25}},
        {"glueClip", {5}},
        {"clipMoved", {6, 2, 8.5}},
        {"pasteClip", {12.5, 3}},
        {"renameClip", {7, QStringLiteral("Verse")}},
        {"clipResized", {8, -1, 4.0, 2.0}},
        {"splitClip", {9, 1.5}},
        {"selectClipsInRect", {1.0, 9.0, 0, 3}},
        {"addMidiClip", {4.0, 1, 8.0}},
        {"openPianoRoll", {10}},
        {"timelineWheel", {0.0, -120.0, 300.0, true, false, false, 80.0}},
        {"seek", {16.0}},
        {"addTrack", {QStringLiteral("DRUM")}},
        {"recolorTrack", {2, 17}},
        {"closeApp", {}},
        {"loopToggled", {true}},
        {"metronomeSoundEdited", {3}},
        {"metronomeToggled", {true}},
        {"metronomeVolumeEdited", {0.5}},
        {"minimizeWindow", {}},
        {"playToggled", {true}},
        {"tempoChanged", {98.0}},
        {"themeSelected", {6}},
        {"startWindowDrag", {}},
        {"windowDragMoved", {4.0, -3.0}},
        {"windowDragEnded", {}},
        {"beginDrag",
         {QStringLiteral("Bass A"), QString(), QStringLiteral("1.1.1"), QStringLiteral("8 beats"), green, true}},
        {"dragMoved", {300.0, 200.0}},
        {"dragEnded", {}},
        {"openFolder", {QStringLiteral("/home")}},
        {"showComputer", {}},
        {"folderUp", {}},
        {"explorerGoToHistory", {-1}},
        {"openPath", {QStringLiteral("/media")}},
        {"explorerSearchChanged", {QStringLiteral("kick")}},
        {"explorerFileChosen", {QStringLiteral("/s/kick.wav")}},
        {"addInsert", {0}},
        {"removeInsert", {1, 2}},
        {"toggleInsert", {3, 4}},
        {"mixerChannelChanged", {QStringLiteral("pan"), 2, 0.25}},
        {"detachPanel", {1}},
        {"loopRegionChanged", {4.0, 12.0}},
        {"canvasRectChanged", {10.0, 20.0, 800.0, 400.0}},
        {"clipGainChanged", {11, -6.0}},
        {"toolChanged", {3}},
        {"samplerSampleDropped", {QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}},
    };
    for (const Relay& relay : relays) {
        // A fresh list for each row, so the count below covers this callback alone.
        std::vector<QVariantList> seen;
        // A name the window lacks fails here, and one the body lacks fails at the invoke below;
        // the name printed with the failure tells which row it was.
        ASSERT_TRUE(zorvi::set_callback_handler(main->window(), relay.name, [&](const QVariantList& args) {
            seen.push_back(args);
        })) << relay.name;
        ASSERT_TRUE(zorvi::invoke_callback(*body, relay.name, relay.args)) << relay.name;
        // Exactly one call: none means the relay is missing, and two would mean the window hears
        // the same action twice.
        ASSERT_EQ(seen.size(), 1u) << relay.name;
        EXPECT_EQ(seen[0], relay.args) << relay.name;
    }
}

// The body raises loadSample without arguments, and the window adds the selected beat row on the
// way out, so the handler receives a number the body never sent.
TEST(MainWindow, LoadSampleCarriesTheSelectedBeatRow)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    std::vector<int> rows;
    main->load_sample.on([&](int row) { rows.push_back(row); });
    QObject* body = find_item(*main, "workspace");
    // Nothing has been selected yet, so this call carries row 0; the one after the write carries
    // 5, which shows that the row is read at the time of each call.
    zorvi::invoke_callback(*body, "loadSample");
    main->selected_beat_row.set(5);
    zorvi::invoke_callback(*body, "loadSample");
    EXPECT_EQ(rows, (std::vector<int>{0, 5}));
}

// Unlike the other callbacks this one returns a value: the canvas asks which clip lies at a point
// and gets -1 when there is none or when nobody answers.
TEST(MainWindow, ClipAtAsksTheApplication)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    EXPECT_EQ(canvas_clip_at(*main, 0, 100, 0, 40), -1) << "without a handler no point has a clip";

    // The arrangement asks through the body, which hands it the window's answer.
    std::vector<float> asked;
    main->on_clip_at([&](float track, float x, float scroll, float px_per_beat) {
        // Recorded before the nested question is put. Were the handler entered a second time,
        // these values would be overwritten with 0, 0, 0, 1 and the later comparison would fail.
        asked = {track, x, scroll, px_per_beat};
        // The nested question has to come back as -1 without entering this handler again, which
        // would otherwise recurse. That -1 is what makes the outer answer 12; any other result
        // would turn it into 0.
        return canvas_clip_at(*main, 0, 0, 0, 1) == -1 ? 12 : 0;  // asked again from inside: no answer
    });
    EXPECT_EQ(canvas_clip_at(*main, 2, 150, 40, 80), 12);
    // Track 2, x 150, scroll 40 and 80 px per beat arrive in the order in which they were asked.
    EXPECT_EQ(asked, (std::vector<float>{2, 150, 40, 80}));
    main->on_clip_at(nullptr);
    EXPECT_EQ(canvas_clip_at(*main, 2, 150, 40, 80), -1);
}

// Converts a point in window coordinates to a track and a beat, taking off the panels and bars
// around the canvas and adding the horizontal scroll.
TEST(MainWindow, TimelinePositionAtIsTheUnsnappedBeat)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    main->scroll_x.set(40);
    // The canvas stands right of the docked pool, the tracks panel and its splitter, under the two bars.
    const float left = 230 + 200 + 5;
    const float top = 34 + 32;
    // Across, 70 px into the canvas plus 40 px of scroll is 110 px, and at 40 px per beat that is
    // beat 2.75. Down, the 25 px above the lanes come off first, leaving 96 px; with lanes 64 px
    // high that is 1.5 lanes, so track index 1.
    const zorvi::TrackBeat at = main->timeline_position_at(left + 70, top + 25 + 64 * 1.5f);
    EXPECT_EQ(at.track, 1);
    EXPECT_EQ(at.beat, 2.75f);
}

// Covers the whole of run(): it shows the window, passes on the exit code of the event loop and
// hides the window before returning.
TEST(MainWindow, RunShowsTheWindowUntilTheLoopEndsAndHidesIt)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    bool shown_while_running = false;
    // A zero timer fires only once the loop is running. Calling exit before that would have no
    // effect, and run() would then not return.
    QTimer::singleShot(0, [&] {
        shown_while_running = main->window().isVisible();
        QCoreApplication::exit(3);
    });
    // The code 3 given to exit comes back unchanged; a value other than 0 tells it apart from an
    // ordinary end of the loop.
    EXPECT_EQ(main->run(), 3);
    EXPECT_TRUE(shown_while_running);
    EXPECT_FALSE(main->window().isVisible());
}

// Every typed member names a property or a callback of the markup's window.
TEST(MainWindow, TheTypedInterfaceMatchesTheMarkup)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    const zorvi::MainWindow& w = *main;
    // Kept by hand: a property added to the typed window has to be added here and to the count
    // below, or its name goes unchecked against the markup. The pointers refer to members of the
    // window, so they are valid only while it lives.
    const std::vector<const zorvi::WindowMember*> properties = {&w.bpm,
                                                                &w.beats_per_bar,
                                                                &w.ticks_per_beat,
                                                                &w.playhead_tick,
                                                                &w.playhead_seconds,
                                                                &w.bar_count,
                                                                &w.snap_enabled,
                                                                &w.zoom_x,
                                                                &w.zoom_y,
                                                                &w.scroll_x,
                                                                &w.scroll_y,
                                                                &w.lanes_left,
                                                                &w.lanes_top,
                                                                &w.max_scroll_x,
                                                                &w.max_scroll_y,
                                                                &w.clips,
                                                                &w.track_names,
                                                                &w.track_colors,
                                                                &w.selected_clip,
                                                                &w.active_panel,
                                                                &w.panel_open,
                                                                &w.detached_panels,
                                                                &w.theme_index,
                                                                &w.mixer_muted,
                                                                &w.mixer_soloed,
                                                                &w.mixer_armed,
                                                                &w.mixer_volumes,
                                                                &w.mixer_pans,
                                                                &w.mixer_levels,
                                                                &w.mixer_insert_counts,
                                                                &w.mixer_insert_names,
                                                                &w.mixer_insert_enabled,
                                                                &w.max_insert_count,
                                                                &w.sampler_sample_name,
                                                                &w.sampler_has_sample,
                                                                &w.sampler_sample_path,
                                                                &w.sampler_sample_detail,
                                                                &w.selected_beat_row,
                                                                &w.explorer_search_text,
                                                                &w.explorer_path,
                                                                &w.explorer_can_go_up,
                                                                &w.explorer_entries,
                                                                &w.explorer_history,
                                                                &w.explorer_history_index};
    // Callbacks are listed apart from properties because the markup is searched for them as a
    // different kind of member. The two that return a value are functions and have no entry here.
    const std::vector<const zorvi::WindowMember*> callbacks = {&w.recolor_clip,
                                                               &w.copy_clip,
                                                               &w.delete_clip,
                                                               &w.duplicate_clip,
                                                               &w.clip_fades_changed,
                                                               &w.clip_gain_changed,
                                                               &w.glue_clip,
                                                               &w.clip_moved,
                                                               &w.paste_clip,
                                                               &w.rename_clip,
                                                               &w.clip_resized,
                                                               &w.split_clip,
                                                               &w.add_midi_clip,
                                                               &w.select_clips_in_rect,
                                                               &w.delete_selected_clips,
                                                               &w.open_piano_roll,
                                                               &w.undo,
                                                               &w.redo,
                                                               &w.add_track,
                                                               &w.recolor_track,
                                                               &w.begin_drag,
                                                               &w.drag_moved,
                                                               &w.drag_ended,
                                                               &w.timeline_drop,
                                                               &w.sampler_sample_dropped,
                                                               &w.beat_sample_dropped,
                                                               &w.debug_message,
                                                               &w.play_toggled,
                                                               &w.beat_play_toggled,
                                                               &w.seek,
                                                               &w.tempo_changed,
                                                               &w.loop_toggled,
                                                               &w.loop_region_changed,
                                                               &w.metronome_toggled,
                                                               &w.metronome_sound_changed,
                                                               &w.metronome_volume_changed,
                                                               &w.mixer_channel_changed,
                                                               &w.add_insert,
                                                               &w.remove_insert,
                                                               &w.toggle_insert,
                                                               &w.open_folder,
                                                               &w.open_path,
                                                               &w.show_computer,
                                                               &w.folder_up,
                                                               &w.explorer_go_to_history,
                                                               &w.explorer_search_changed,
                                                               &w.load_sample,
                                                               &w.detach_panel,
                                                               &w.theme_selected,
                                                               &w.minimize_window,
                                                               &w.close_app,
                                                               &w.start_window_drag,
                                                               &w.window_drag_moved,
                                                               &w.window_drag_ended,
                                                               &w.tool_changed,
                                                               &w.canvas_rect_changed,
                                                               &w.fit_timeline,
                                                               &w.timeline_wheel};
    // With clip-at and timeline-position-at, which are functions, the window's 60 public callbacks.
    EXPECT_EQ(properties.size(), 44u);
    // 58 listed here and the two functions make 60. The count catches an entry dropped from the
    // list, which the check by name could not notice.
    EXPECT_EQ(callbacks.size(), 58u);
    zorvi::test::expect_members_in_markup(w.window(), properties, callbacks);
}

}  // namespace
