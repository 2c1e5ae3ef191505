// The timeline on the real main window: its callbacks reach the handlers, the models it shows follow
// the song, and a waveform request comes back as the clip row's image.
#include "arrangement/timeline_install.hpp"
#include "base/qt_main_timer.hpp"
#include "support/gpu_test_device.hpp"
#include "support/window_test_support.hpp"
#include "timeline_fixture.hpp"
#include "window/callbacks.hpp"

#include <QAbstractItemModel>
#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QWheelEvent>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zorvi {
namespace {

// Puts a test song behind a real main window with the timeline's handlers installed, so a test can
// act as the user does and look at the result in the project, the models or the window. Most tests
// raise a window callback directly; others send Qt wheel events or call the QML items' own
// methods, to cover the path before the callback too. Waveform images arrive later, through the
// event loop, so those tests wait for them. The members are built in the order they are declared:
// the port needs the window and the song needs the port.
struct OnWindow {
    OnWindow()
    {
        // The window gets pointers to the song's own models, not copies, so an edit of the song
        // shows without being sent again.
        window->clips.set(&song.clips());
        window->track_names.set(&song.names());
        window->track_colors.set(&song.colours());
        // The handlers work on a copy of the song's context. Tests can still read the results
        // through w.song.context, because both copies point to the same transport and tiles.
        context = std::make_shared<TimelineContext>(song.context);
        install_timeline_handlers(*window, context);
    }
    std::unique_ptr<MainWindow> window = test::make_main_window();
    std::shared_ptr<TimelineWindow> port = main_window_port(*window);
    test::Song song{port};
    std::shared_ptr<TimelineContext> context;
};

TEST(TimelineOnTheWindow, TheWindowsCallbacksEditTheSongAndItsModelsShowIt)
{
    OnWindow w;
    ASSERT_TRUE(w.window);
    w.window->add_midi_clip.raise(2.0f, 3, 4.0f);
    ASSERT_EQ(w.song.project().clips.size(), 1u);
    const int id = static_cast<int>(w.song.project().clips[0].id);
    w.window->clip_moved.raise(id, 5, 190.0f);
    EXPECT_EQ(w.song.row_of(id).track, 5);
    // The moved clip is 4 beats long and ends at 194, which is 48.5 bars of four beats. That
    // rounds up to 49, and eight more make 57.
    EXPECT_EQ(w.window->bar_count.get(), 57) << "eight bars past the clip's end at beat 194";
    w.window->rename_clip.raise(id, QStringLiteral("Hook"));
    // One undo takes back the rename alone: the clip is still there, with the name it was given
    // when it was added.
    w.window->undo.raise();
    EXPECT_EQ(w.song.row_of(id).name, QStringLiteral("MIDI"));
    w.window->redo.raise();
    EXPECT_EQ(w.song.row_of(id).name, QStringLiteral("Hook"));
    // The point is 5 px inside the clip's left edge at 40 px per beat, and the clip is found on
    // its new track. An empty place gives −1.
    EXPECT_EQ(test::canvas_clip_at(*w.window, 5, 190 * 40 + 5, 0, 40), id);
    EXPECT_EQ(test::canvas_clip_at(*w.window, 5, 0, 0, 40), -1);

    w.window->add_track.raise(QStringLiteral("BUS"));
    const auto* names = qobject_cast<QAbstractItemModel*>(w.window->track_names.get().value<QObject*>());
    ASSERT_EQ(names, &w.song.names()) << "the window shows our model";
    // The song starts with ten tracks, so the bus is the eleventh row, at index 10, and takes its
    // number from that place.
    EXPECT_EQ(names->rowCount(), 11);
    EXPECT_EQ(names->data(names->index(10, 0)).toString(), QStringLiteral("Bus 11"));

    w.window->selected_clip.set(id);
    w.window->delete_selected_clips.raise();
    EXPECT_TRUE(w.song.project().clips.empty());
    // The selection has to be cleared with the clip, or the window would keep the id of a clip
    // that is gone.
    EXPECT_EQ(w.window->selected_clip.get(), -1);
}

// A clip dragged out of the window's clip pool and let go over the lanes: the drop carries the clip,
// and the song gets a copy of it on the track under the pointer.
TEST(TimelineOnTheWindow, AClipDraggedFromThePoolLandsAsItsCopy)
{
    OnWindow w;
    const daw::ClipId id = w.song.add(1, 0, 2, daw::ClipKind::Audio, "loop", "/s/loop.wav");
    // Neither the gain nor the path is among the arguments of dragStarted below, so the copy can
    // get them only from the clip that dragClipId names.
    ASSERT_TRUE(daw::set_clip_gain(w.song.project(), id, -6));
    QObject* pool = w.window->window().findChild<QObject*>(QStringLiteral("dockedClipPool"));
    ASSERT_NE(pool, nullptr);
    // The lanes' place and scale are set by hand, so the drop point can be worked out: the corner
    // is at (200, 100), a beat is 40 px, and ten rows of 64 px fill the height of 640.
    QObject& lanes = w.window->globals().timeline_metrics();
    for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{{"x", 200},
                                                                                 {"y", 100},
                                                                                 {"w", 800},
                                                                                 {"h", 640},
                                                                                 {"pixelsPerBeat", 40},
                                                                                 {"rowHeight", 64},
                                                                                 {"trackCount", 10},
                                                                                 {"scrollX", 0},
                                                                                 {"scrollY", 0}})
        lanes.setProperty(name, value);

    // The id must be set before dragStarted, which passes it on to the window as drag_clip_id.
    pool->setProperty("dragClipId", static_cast<int>(id));
    // invokeMethod finds a method by its name and argument types and returns false when none fits,
    // so a changed signature in the QML fails here.
    ASSERT_TRUE(QMetaObject::invokeMethod(pool, "dragStarted", Q_ARG(QString, "loop"), Q_ARG(QString, "0"),
                                          Q_ARG(QString, "2"), Q_ARG(QColor, QColor("#00c853")), Q_ARG(bool, false)));
    EXPECT_EQ(w.window->drag_clip_id.get(), static_cast<int>(id));
    // The pointer is at beat 8.125 (325 / 40) and 202 px down the lanes, which is row 3 (202 / 64
    // ≈ 3.2). The clip lands at beat 8, without the odd 5 px.
    ASSERT_TRUE(QMetaObject::invokeMethod(pool, "dragMoved", Q_ARG(double, 200 + 8 * 40 + 5),
                                          Q_ARG(double, 100 + 3 * 64 + 10)));
    // The end of the drag carries no position: the last dragMoved decides where the clip lands.
    ASSERT_TRUE(QMetaObject::invokeMethod(pool, "dragEnded"));

    ASSERT_EQ(w.song.project().clips.size(), 2u);
    const daw::Clip& copy = w.song.project().clips.back();
    EXPECT_EQ(copy.track_id, 3u);
    EXPECT_FLOAT_EQ(copy.start, 8);
    EXPECT_EQ(copy.source_path, std::optional<std::string>("/s/loop.wav"));
    EXPECT_FLOAT_EQ(copy.gain_db, -6);
    EXPECT_EQ(w.window->drag_clip_id.get(), -1);
    w.song.expect_rows_match_project();
}

TEST(TimelineOnTheWindow, TheLoopAndMetronomeReachTheTransport)
{
    OnWindow w;
    w.window->loop_region_changed.raise(2.0f, 6.0f);
    w.window->metronome_volume_changed.raise(0.25f);
    w.window->metronome_sound_changed.raise(3);
    const daw::Transport& t = w.song.context.transport->state;
    // A beat is 960 ticks: 2 × 960 = 1920 and 6 × 960 = 5760.
    EXPECT_EQ(t.loop_start_tick, 1920u);
    EXPECT_EQ(t.loop_end_tick, 5760u);
    EXPECT_EQ(t.metronome_volume, 0.25f);
    EXPECT_EQ(t.metronome_sound, 3);
}

TEST(TimelineOnTheWindow, TheWheelZoomsTheWindowsRows)
{
    OnWindow w;
    const auto wheel = install_timeline_wheel(*w.window, w.port, qt_main_timer_factory());
    // The arguments are dx, dy, x, ctrl, shift, alt and y. With alt a dy of 10 gives e^(0.02 × 10)
    // ≈ 1.22.
    w.window->timeline_wheel.raise(0.0f, 10.0f, 0.0f, false, false, true, 30.0f);
    EXPECT_NEAR(w.window->zoom_y.get(), std::exp(0.2f), 1e-5);
}

// Alt with the wheel turned away from the user grows the rows, over the track list as over the lanes (the
// list shrank them while the lanes grew them), and towards the user shrinks them in both.
TEST(TimelineOnTheWindow, AltWheelZoomsTheRowsTheSameWayOverTheListAndTheLanes)
{
    OnWindow w;
    const auto wheel = install_timeline_wheel(*w.window, w.port, qt_main_timer_factory());
    QQuickWindow& native = w.window->window();
    for (const char* over : {"tracksPanel", "arrangementCanvas"}) {
        for (const int notch : {120, -120}) {
            // Each notch starts from zoom 1, so the bounds below hold for one step: about 1.22 up
            // or 0.82 down.
            w.window->zoom_y.set(1);
            QQuickItem* item = test::find_item(*w.window, over);
            ASSERT_NE(item, nullptr) << over;
            const QPointF at = item->mapToScene({60, 100});  // over the second track
            // An angle of 120 is one notch in Qt's units. The pixel delta is left empty, so the
            // angle alone must do the zoom.
            QWheelEvent event(at, native.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::AltModifier,
                              Qt::NoScrollPhase, false);
            // The event goes to the native window and not to the item, so Qt finds the item under
            // the pointer as it does for a real wheel.
            QCoreApplication::sendEvent(&native, &event);
            if (notch > 0)
                EXPECT_GT(w.window->zoom_y.get(), 1.05f) << over << ", away from the user";
            else
                EXPECT_LT(w.window->zoom_y.get(), 0.95f) << over << ", towards the user";
        }
    }
}

// One notch is one zoom step, e^(0.02 × 10), wherever the pointer is over the track list or the lanes: on
// a row or in the empty space under the last one, on another row at each notch, with nothing kept back
// between notches, so a remainder kept by each row cannot make one notch two or three steps.
TEST(TimelineOnTheWindow, OneAltWheelNotchIsTheSameStepAnywhereOverTheListOrTheLanes)
{
    OnWindow w;
    const auto wheel = install_timeline_wheel(*w.window, w.port, qt_main_timer_factory());
    QQuickWindow& native = w.window->window();
    test::process_events();
    const struct {
        const char* over;
        bool under_the_rows;
    } places[] = {
        {"tracksPanel", false}, {"tracksPanel", true}, {"arrangementCanvas", false}, {"arrangementCanvas", true}};
    int row = 0;
    for (const auto& place : places) {
        SCOPED_TRACE(std::string(place.over) + (place.under_the_rows ? ", under the rows" : ", over a row"));
        QQuickItem* item = test::find_item(*w.window, place.over);
        ASSERT_NE(item, nullptr);
        // The y positions below are worked out for a scroll of 0.
        w.window->scroll_y.set(0);
        // At 0.3 the ten rows end at 217 px, which leaves room under them. Three steps up bring
        // the end to about 375 px.
        w.window->zoom_y.set(0.3f);
        // The steps up come first. From 0.3 a step down would give about 0.246 and be held at the
        // lower limit of 0.25, so its ratio would be wrong; in this order the zoom stays between
        // 0.3 and about 0.55.
        for (const int notch : {120, 120, 120, -120, -120}) {
            const float before = w.window->zoom_y.get();
            const float rows_end = 25 + 10 * 64 * before;  // ten tracks under the 25 px ruler
            // Steps of 3 in 10 visit ten different rows before one comes again.
            row = (row + 3) % 10;                          // another row at each notch
            const double y = place.under_the_rows ? rows_end + 20 : 25 + (row + 0.5) * 64 * before;
            ASSERT_LT(y, item->height() - 5) << "the place is on screen";
            const QPointF at = item->mapToScene({60, y});
            QWheelEvent event(at, native.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::AltModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&native, &event);
            // The ratio is compared, not the difference, because a step multiplies the zoom: by
            // about 1.221 up or 0.819 down.
            EXPECT_NEAR(w.window->zoom_y.get() / before, std::exp(notch > 0 ? 0.2 : -0.2), 1e-4) << "at y " << y;
        }
    }
}

TEST(TimelineOnTheWindow, AWaveformRequestBecomesTheRowsImage)
{
    std::string error;
    const WaveformGpuRenderer* gpu = test::shared_test_renderer(&error);
    ASSERT_NE(gpu, nullptr) << error;
    OnWindow w;
    std::ostringstream log;
    // The tests share the renderer, so the pointer handed over has a deleter that does nothing.
    // The log and the window are declared earlier and so outlive the redraw.
    const auto redraw = install_window_waveform_redraw(
        *w.window, w.song.context.tiles,
        std::shared_ptr<const WaveformGpuRenderer>(gpu, [](const WaveformGpuRenderer*) {}), w.song.models,
        qt_main_timer_factory(), log);
    ASSERT_TRUE(redraw);
    const daw::ClipId id = w.song.add(1, 0, 4, daw::ClipKind::Audio, "loop", "/s/loop.wav");
    std::vector<float> samples(4000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 2) ? 0.5f : -0.5f;
    const auto tiles = std::make_shared<const WaveformTiles>(WaveformTiles{peaks_for_clip(samples), samples.size()});
    // A request names its clip by id alone, so the samples must be bound to that id before it is
    // made.
    waveform_tiles_bind(*w.song.context.tiles, id, WaveformSource{tiles, 0, 4}, 0, 4);
    EXPECT_TRUE(w.song.row_of(id).image.isEmpty());

    ASSERT_TRUE(invoke_callback(w.window->globals().timeline_metrics(), "requestWaveform",
                                {static_cast<int>(id), 156.0, 0.0, 0.0, 45.0, 1.0, 0.0, 0.0}));
    // The draw ends after the request has returned, so the event loop must run until the row has
    // its image.
    ASSERT_TRUE(test::wait_until([&] { return !w.song.row_of(id).image.isEmpty(); }));
    const QString first = w.song.row_of(id).image;
    EXPECT_TRUE(first.startsWith(QStringLiteral("image://waveform/%1/").arg(id))) << first.toStdString();
    EXPECT_EQ(w.song.models->images->store.image(id)->width, 156u);

    invoke_callback(w.window->globals().timeline_metrics(), "requestWaveform",
                    {static_cast<int>(id), 300.0, 0.0, 0.0, 45.0, 1.0, 0.0, 0.0});
    // A new size must also give a new address: Qt Quick caches images by their address and would
    // go on showing the old one.
    ASSERT_TRUE(test::wait_until([&] { return w.song.row_of(id).image != first; })) << "a new revision";
    EXPECT_EQ(w.song.models->images->store.image(id)->width, 300u);
}

}  // namespace
}  // namespace zorvi

namespace zorvi {
namespace {

// The renderer starts after the first frame: a clip's request made before that is drawn once it has.
TEST(TimelineOnTheWindow, ARequestHeldBeforeTheRedrawIsInstalledIsDrawnOnceItIs)
{
    std::string error;
    const WaveformGpuRenderer* gpu = test::shared_test_renderer(&error);
    ASSERT_NE(gpu, nullptr) << error;
    OnWindow w;
    const daw::ClipId id = w.song.add(1, 0, 4, daw::ClipKind::Audio, "loop", "/s/loop.wav");
    std::vector<float> samples(4000, 0.25f);
    const auto tiles = std::make_shared<const WaveformTiles>(WaveformTiles{peaks_for_clip(samples), samples.size()});
    waveform_tiles_bind(*w.song.context.tiles, id, WaveformSource{tiles, 0, 4}, 0, 4);

    // The clip's own view asks for its image (4 beats at 40 px, less its outline) as it is made.
    const auto held = hold_waveform_requests(*w.window);
    ASSERT_TRUE(test::wait_until([&] { return !held->empty(); }));
    EXPECT_EQ(held->back().value(0).toInt(), static_cast<int>(id));
    // Drawing takes a while even when it is possible, so an empty image proves something only
    // after the event loop has had time to run.
    test::run_events_for(100);
    EXPECT_TRUE(w.song.row_of(id).image.isEmpty()) << "nothing draws before the renderer is there";

    std::ostringstream log;
    // The held requests are handed over as the last argument, and the image awaited below is to
    // come from them.
    const auto redraw = install_window_waveform_redraw(
        *w.window, w.song.context.tiles,
        std::shared_ptr<const WaveformGpuRenderer>(gpu, [](const WaveformGpuRenderer*) {}), w.song.models,
        qt_main_timer_factory(), log, *held);
    ASSERT_TRUE(redraw);
    ASSERT_TRUE(test::wait_until([&] { return !w.song.row_of(id).image.isEmpty(); }));
    // The width is the one the view asked for: 4 × 40 px less 4 px of outline.
    EXPECT_EQ(w.song.models->images->store.image(id)->width, 156u);
}

}  // namespace
}  // namespace zorvi
