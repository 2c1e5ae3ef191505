// The arrangement end to end: a window showing the canvas over the real models, its callbacks handled
// by the timeline's handlers, and the pointer doing what a user does: an imported file lands on its
// track and beat, then is moved, resized, split, glued, selected and deleted, copied and pasted, and
// every edit is undone.
#include "arrangement/track_clips_model.hpp"
#include "markup/clip_at_answer.hpp"
#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"
#include "support/window_test_support.hpp"
#include "timeline_fixture.hpp"
#include "window/callbacks.hpp"
#include "window/window_engine.hpp"

#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace zorvi {
namespace {

// The canvas as a host places it: at the window's top-left, with the geometry it publishes.
constexpr char kHost[] = R"(
import QtQuick
import Zorvi
import Zorvi.markup
Window {
    width: 1200; height: 800
    property ClipAtAnswer answer: null  // clip-at, answered by the song
    ArrangementCanvas {
        id: canvas
        objectName: "canvas"
        viewWidth: 1200; viewHeight: 800
        playing: false
        clipAtHandler: answer
        Binding { target: TimelineMetrics; property: "scrollX"; value: canvas.scrollX }
        Binding { target: TimelineMetrics; property: "scrollY"; value: canvas.scrollY }
        Binding { target: TimelineMetrics; property: "x"; value: 0 }
        Binding { target: TimelineMetrics; property: "canvasY"; value: 0 }
        // The lanes on screen, where a dragged clip may land: the canvas under its 25 px ruler.
        Binding { target: TimelineMetrics; property: "y"; value: 25 }
        Binding { target: TimelineMetrics; property: "w"; value: 1200 }
        Binding { target: TimelineMetrics; property: "h"; value: 775 }
    }
}
)";

struct Arrangement {
    Arrangement()
    {
        answer.handler = [this](float track, float x, float scroll, float px_per_beat) {
            return clip_at(song.project(), track, x, scroll, px_per_beat);
        };
        QQmlComponent component(engine.get());
        component.setData(kHost, QUrl(QStringLiteral("qrc:/zorvi-tests/Host.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) throw std::runtime_error(component.errorString().toStdString());
        canvas = window->findChild<QQuickItem*>(QStringLiteral("canvas"));
        QQmlProperty::write(window.get(), QStringLiteral("answer"), QVariant::fromValue<QObject*>(&answer));
        QQmlProperty::write(canvas, QStringLiteral("clips"), QVariant::fromValue<QObject*>(&song.clips()));
        QQmlProperty::write(canvas, QStringLiteral("trackNames"), QVariant::fromValue<QObject*>(&song.names()));
        song.context.import_context =
            std::make_shared<ImportContext>(new_import_context(clock.factory(), *song.context.clip_cache->store));
        handle("clipMoved",
               [this](const QVariantList& a) { handle_clip_moved(c(), a[0].toInt(), a[1].toInt(), a[2].toFloat()); });
        handle("clipResized", [this](const QVariantList& a) {
            handle_clip_resized(c(), a[0].toInt(), a[1].toInt(), a[2].toFloat(), a[3].toFloat());
        });
        handle("splitClip", [this](const QVariantList& a) { handle_split_clip(c(), a[0].toInt(), a[1].toFloat()); });
        handle("glueClip", [this](const QVariantList& a) { handle_glue_clip(c(), a[0].toInt()); });
        handle("pasteClip", [this](const QVariantList& a) { handle_paste_clip(c(), a[0].toFloat(), a[1].toInt()); });
        handle("clipSelected", [this](const QVariantList& a) { song.window->selected_clip_ = a[0].toInt(); });
        window->show();
        EXPECT_TRUE(test::wait_until([this] { return window->isExposed(); })) << "the pointer needs a shown window";
    }
    TimelineContext& c() { return song.context; }
    void handle(const char* name, CallbackHandler h) { ASSERT_TRUE(set_callback_handler(*canvas, name, std::move(h))); }
    void set(const char* name, const QVariant& v) { QQmlProperty::write(canvas, QString::fromLatin1(name), v); }

    // A point of the timeline: the x of `beat`, the middle of track row `track` (below the name strip).
    static QPoint at(float beat, int track) { return QPoint(static_cast<int>(beat * 40), 25 + track * 64 + 40); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseMove(window.get(), from);
        QTest::mousePress(window.get(), Qt::LeftButton, mods, from);
        const QPoint mid = (from + to) / 2;
        QTest::mouseMove(window.get(), mid);
        QTest::mouseMove(window.get(), to);
        QTest::mouseRelease(window.get(), Qt::LeftButton, mods, to);
        test::process_events();
    }
    void click(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseMove(window.get(), p);
        QTest::mouseClick(window.get(), Qt::LeftButton, mods, p);
        test::process_events();
    }
    int lane_clips(int track)
    {
        const auto* rows = canvas->findChild<QQuickItem*>(QStringLiteral("rowRepeater"));
        QVariant found;
        QMetaObject::invokeMethod(const_cast<QQuickItem*>(rows), "itemAt", Q_RETURN_ARG(QVariant, found),
                                  Q_ARG(QVariant, track));
        auto* lane = found.value<QQuickItem*>();
        auto* clips =
            qobject_cast<TrackClipsModel*>(QQmlProperty::read(lane, QStringLiteral("clips")).value<QObject*>());
        return clips ? clips->count() : -1;
    }

    test::Song song;
    ClipAtAnswer answer;  // clip-at as the main window answers it, from the song
    test::ManualClock clock;
    std::unique_ptr<QQmlEngine> engine = make_window_engine();
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
};

TEST(ArrangementEndToEnd, AnImportedClipIsEditedWithThePointerAndEveryEditUndone)
{
    test::TempTree folder;
    const std::string path =
        test::write_audio(folder.path("loop.wav"), test::tone_with_silence(0, 2.0, 0, 1, 44100), 1, 44100);
    Arrangement a;
    ASSERT_TRUE(a.window);
    EXPECT_EQ(a.canvas->findChild<QQuickItem*>(QStringLiteral("rowRepeater"))->property("count").toInt(), 10);

    // Dropped on track 4 at beat 2; at 120 beats a minute two seconds are four beats.
    handle_timeline_drop(a.c(), "loop", 4, 2, false, path);
    ASSERT_TRUE(a.clock.tick_until([&] { return !a.song.project().clips.empty(); }));
    test::process_events();
    const daw::ClipId id = a.song.project().clips[0].id;
    EXPECT_EQ(a.song.clip(id).track_id, 4u);
    EXPECT_FLOAT_EQ(a.song.clip(id).start, 2);
    EXPECT_NEAR(a.song.clip(id).length, 4, 0.01);
    EXPECT_EQ(a.lane_clips(4), 1);

    // Moved two beats right and one row down.
    a.drag(Arrangement::at(3, 4), Arrangement::at(5, 5));
    EXPECT_EQ(a.song.clip(id).track_id, 5u);
    EXPECT_FLOAT_EQ(a.song.clip(id).start, 4);
    EXPECT_EQ(a.lane_clips(4), 0);
    EXPECT_EQ(a.lane_clips(5), 1);

    // The left edge one beat in: the clip keeps its end and starts a beat later in its file.
    a.drag(Arrangement::at(4, 5) + QPoint(2, 0), Arrangement::at(5, 5) + QPoint(2, 0));
    EXPECT_FLOAT_EQ(a.song.clip(id).start, 5);
    EXPECT_NEAR(a.song.clip(id).length, 3, 0.01);
    EXPECT_NEAR(a.song.clip(id).source_offset, 1, 0.01);

    // Slice tool: a cut at beat 6.5; glue tool: the two parts are one again.
    a.set("tool", 1);
    a.click(Arrangement::at(6.5f, 5));
    ASSERT_EQ(a.song.project().clips.size(), 2u);
    EXPECT_FLOAT_EQ(a.song.project().clips[1].start, 6.5f);
    a.set("tool", 2);
    a.click(Arrangement::at(5.5f, 5));
    ASSERT_EQ(a.song.project().clips.size(), 1u);
    EXPECT_NEAR(a.song.clip(id).length, 3, 0.01);

    // Copied, then pasted with Shift + click on an empty place of track 1.
    a.set("tool", 0);
    handle_copy_clip(a.c(), static_cast<int>(id));
    a.click(Arrangement::at(20.3f, 1), Qt::ShiftModifier);
    ASSERT_EQ(a.song.project().clips.size(), 2u);
    const daw::Clip& pasted = a.song.project().clips[1];
    EXPECT_EQ(pasted.track_id, 1u);
    EXPECT_FLOAT_EQ(pasted.start, 20) << "snapped to the beat";
    EXPECT_EQ(a.lane_clips(1), 1);

    // Selected with a click, then deleted as the Delete key deletes the selection.
    a.click(Arrangement::at(21, 1));
    EXPECT_EQ(a.song.window->selected_clip_, static_cast<int>(pasted.id));
    handle_delete_selected_clips(a.c());
    EXPECT_EQ(a.song.project().clips.size(), 1u);
    a.song.expect_rows_match_project();

    // Every edit undone: delete, paste, glue, split, resize, move, import.
    for (int i = 0; i < 7; ++i) handle_undo(a.c());
    EXPECT_TRUE(a.song.project().clips.empty());
    EXPECT_EQ(a.song.clips().count(), 0);
    for (int i = 0; i < 7; ++i) handle_redo(a.c());
    EXPECT_EQ(a.song.project().clips.size(), 1u);
    a.song.expect_rows_match_project();
    test::process_events();
    EXPECT_EQ(a.lane_clips(5), 1);
}

}  // namespace
}  // namespace zorvi
