// The program's own window driven as a user drives its piano roll, for the piano-roll benchmarks: the
// window on a 1920 × 1080 offscreen screen under Qt's software renderer, the dock's piano-roll page
// open, a press, a release and a wheel notch sent to the grid, and each step timed from the input to
// the frame that shows it.
#pragma once

#include "shell/application.hpp"
#include "window/callbacks.hpp"
#include "window/event_loop.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace roll_bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The name of the line being measured, for the failure message.
inline const char*& line_name()
{
    static const char* name = "pianoroll";
    return name;
}

[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "bench %s failed: %s\n", line_name(), what);
    std::exit(1);
}

// The program's resident memory now, in MiB.
inline double resident_mb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) fail("no /proc/self/statm");
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Runs this benchmark again with `arguments` in a process of its own, so that no measure inherits another's
// heap, and returns the "rss=" figure it prints last.
inline double resident_mb_of_run(const QString& self, const QStringList& arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(self, arguments);
    if (!run.waitForFinished(180000) || run.exitCode() != 0) fail("the measuring process failed");
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const qsizetype at = out.lastIndexOf(QStringLiteral("rss="));
    bool ok = false;
    const double mb = at < 0 ? 0 : out.mid(at + 4).trimmed().toDouble(&ok);
    if (!ok || mb <= 0) fail("the measuring process printed no RSS");
    return mb;
}

// The platform the benchmarks run on: a 1920 × 1080 offscreen screen, where the window opens maximised
// (the offscreen platform's own is 800 × 800), and the software renderer. Before the application.
// ZORVI_BENCH_PLATFORM names another (xcb, on a display whose OpenGL the GPU renderer then uses, with
// QT_QUICK_BACKEND=rhi), to compare the renderers.
inline void use_offscreen_screen(QTemporaryDir& scratch)
{
    const QByteArray platform = qgetenv("ZORVI_BENCH_PLATFORM");
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
        zorvi::choose_event_loop();
        return;
    }
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!scratch.isValid() || !config.open(QIODevice::WriteOnly)) fail("no scratch folder");
    config.write(
        R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    zorvi::choose_event_loop();
}

struct Roll {
    zorvi::Application& app;
    QQuickWindow& native;
    QObject& actions;
    QQuickItem& grid;
    QQuickItem& panel;
    bool framed = false;

    // Runs the event loop until the window has drawn a frame after `body`; the time from its start.
    template <typename Body>
    double timed(Body body)
    {
        QCoreApplication::processEvents();  // whatever an earlier step left pending is not this step's
        framed = false;
        const auto t0 = Clock::now();
        body();
        native.update();  // a step that changed nothing on screen still ends at the next frame
        QElapsedTimer limit;
        limit.start();
        while (!framed && limit.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!framed) fail("no frame came");
        return ms_since(t0);
    }

    QPointF grid_point(double x, double y) const { return grid.mapToScene({x, y}); }

    void press_and_release(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, native.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&native, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, native.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&native, &release);
    }

    // A left drag from `from` to `to` with the modifiers held (Control: the marquee), in one move.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
    {
        const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, at, native.mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
            QCoreApplication::sendEvent(&native, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void wheel(QPointF at, int notch)
    {
        QWheelEvent event(at, native.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&native, &event);
    }

    std::pair<double, double> view_place() const
    {
        return {panel.property("scrollX").toDouble(), panel.property("scrollY").toDouble()};
    }

    // A notch down and one back up over `at`, each timed: each must move the view, or its time says nothing.
    void wheel_down_and_up(QPointF at, std::vector<double>& times)
    {
        const auto before = view_place();
        times.push_back(timed([&] { wheel(at, -120); }));
        const auto down = view_place();
        if (down == before) fail("a wheel notch down did not move the view");
        times.push_back(timed([&] { wheel(at, 120); }));
        if (view_place() == down) fail("a wheel notch up did not move the view");
    }

    // How many notes the window's piano roll has selected together.
    qsizetype selected_count() const
    {
        return app.window().globals().piano_roll_state().property("selectedNotes").toList().size();
    }

    std::size_t notes_of(int clip) const
    {
        for (const daw::Clip& c : app.project().clips)
            if (static_cast<int>(c.id) == clip) return c.notes.size();
        return 0;
    }
};

// The application with its window shown and the dock's piano-roll page opened as its tab does (the page
// is built when first shown), the dock dragged up to 520 px, as one does to edit notes (it opens at 215).
struct Session {
    std::unique_ptr<zorvi::Application> app;
    std::unique_ptr<Roll> roll;
};

inline Session open_session()
{
    Session s;
    QString error;
    s.app = zorvi::Application::create(&error);
    if (!s.app) fail(error.toUtf8().constData());
    QQuickWindow& native = s.app->window().window();
    native.show();
    QQuickItem* workspace = native.findChild<QQuickItem*>(QStringLiteral("workspace"));
    if (!workspace) fail("the window has no workspace");
    workspace->setProperty("activePanel", 2);
    workspace->setProperty("panelOpen", true);
    workspace->setProperty("dockHeight", 520);
    QCoreApplication::processEvents();
    QQuickItem* grid = native.findChild<QQuickItem*>(QStringLiteral("noteGrid"));
    QQuickItem* panel = native.findChild<QQuickItem*>(QStringLiteral("pianoRollPanel"));
    if (!grid || !panel) fail("the window has no piano roll");
    s.roll =
        std::make_unique<Roll>(Roll{*s.app, native, s.app->window().globals().piano_roll_actions(), *grid, *panel});
    Roll* roll = s.roll.get();
    QObject::connect(&native, &QQuickWindow::frameSwapped, &native, [roll] { roll->framed = true; });
    return s;
}

// A MIDI clip of `count` notes on `track` made as a user makes one: drawn on the arrangement, opened in
// the piano roll and painted there in one gesture, note i by `note_at(i)`. Its id.
template <typename NoteAt>
int make_clip(Roll& roll, int track, int count, NoteAt note_at)
{
    zorvi::MainWindow& window = roll.app.window();
    window.add_midi_clip.raise(0.0f, track, 256.0f);
    const daw::Project& song = roll.app.project();
    if (song.clips.empty() || song.clips.back().kind != daw::ClipKind::Midi) fail("no MIDI clip was drawn");
    const int clip = static_cast<int>(song.clips.back().id);
    window.open_piano_roll.raise(clip);
    zorvi::invoke_callback(roll.actions, "beginNoteGesture");
    for (int i = 0; i < count; ++i) {
        const daw::Note n = note_at(i);
        zorvi::invoke_callback(roll.actions, "addNote", {n.pitch, n.start, n.length, n.velocity});
    }
    zorvi::invoke_callback(roll.actions, "endNoteGesture");
    if (static_cast<int>(song.clips.back().notes.size()) != count) fail("the painted notes did not reach the clip");
    return clip;
}

}  // namespace roll_bench
