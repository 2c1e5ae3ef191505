// What the piano roll costs at 5,000 notes against 200, in the same run:
//
//   bench pianoroll-republish ms=<median> reset-ratio=<r>
//     The view model alone: ms is the median time of one republish of a 5,000-note clip (the edit's note
//     list handed to the model, which finds the one changed row by id and reports only it); reset-ratio is
//     that time over handing the same list to a model that is rebuilt whole.
//
//   bench pianoroll-edit ratio=<worst> paint=<r> undo=<r> wheel=<r> ms=<paint>/<undo>/<wheel>
//     The program's own window (offscreen, Qt's software renderer), the clip open in the docked piano
//     roll: a note painted by a press and release on the grid, an undo, and a wheel notch over the grid,
//     each timed from the input to the frame that shows it. Each figure is the median at 5,000 notes over
//     the median at 200; ratio is the worst of the three, ms the medians at 5,000. The view shows the same
//     200 notes in both clips, so the figures are what the notes out of view cost.

#include "pianoroll/note_list_model.hpp"
#include "shell/application.hpp"
#include "window/callbacks.hpp"
#include "window/event_loop.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench pianoroll-edit failed: %s\n", what);
    std::exit(1);
}

void republish_line() {
    constexpr int notes_in_clip = 5000, rounds = 201;
    std::vector<daw::Note> notes;
    for (int i = 0; i < notes_in_clip; ++i)
        notes.push_back({i + 1, 36 + i % 48, static_cast<float>(i) * 0.25f, 0.25f, 64 + i % 64});
    zorvi::NoteListModel model;
    model.publish(notes);
    std::vector<double> by_id, whole;
    for (int round = 0; round < rounds; ++round) {
        daw::Note& edited = notes[static_cast<std::size_t>((round * 37) % notes_in_clip)];
        edited.start += 0.25f;
        auto t0 = Clock::now();
        model.publish(notes);
        by_id.push_back(ms_since(t0));
        zorvi::NoteListModel fresh;  // the whole list anew, as a model replaced on every edit would be
        t0 = Clock::now();
        fresh.publish(notes);
        whole.push_back(ms_since(t0));
    }
    const double ms = median(by_id);
    std::printf("bench pianoroll-republish ms=%.3f reset-ratio=%.3f\n", ms, ms / median(whole));
    std::printf("# pianoroll-republish: %d notes, %d rounds, whole rebuild %.3f ms\n", notes_in_clip, rounds,
                median(whole));
}

// Note i of a clip. The first 200 fill the view the rounds look at: pitches 60 … 64, four a beat each,
// a sixteenth long, over beats 0 … 10. The rest lie beyond the view, from beat 20 to the grid's end (bar
// 64), 30 pitches lower down: a clip of 5,000 shows the very same notes as one of 200.
constexpr int kInView = 200;
daw::Note pattern_note(int i) {
    if (i < kInView) return {0, 60 + i % 5, static_cast<float>(i / 5) * 0.25f, 0.25f, 100};
    const int j = i - kInView;
    return {0, 20 + j % 30, 20.0f + static_cast<float>(j / 30) * 1.45f, 0.5f, 100};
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
    double timed(Body body) {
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

    void press_and_release(QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, native.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&native, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, native.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&native, &release);
    }

    void wheel(QPointF at, int notch) {
        QWheelEvent event(at, native.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&native, &event);
    }
};

// A MIDI clip of `count` notes on `track` made as a user makes one: drawn on the arrangement, opened in
// the piano roll and painted there in one gesture. Its id.
int make_clip(Roll& roll, int track, int count) {
    zorvi::MainWindow& window = roll.app.window();
    window.add_midi_clip.raise(0.0f, track, 256.0f);
    const daw::Project& song = roll.app.project();
    if (song.clips.empty() || song.clips.back().kind != daw::ClipKind::Midi) fail("no MIDI clip was drawn");
    const int clip = static_cast<int>(song.clips.back().id);
    window.open_piano_roll.raise(clip);
    zorvi::invoke_callback(roll.actions, "beginNoteGesture");
    for (int i = 0; i < count; ++i) {
        const daw::Note n = pattern_note(i);
        zorvi::invoke_callback(roll.actions, "addNote", {n.pitch, n.start, n.length, n.velocity});
    }
    zorvi::invoke_callback(roll.actions, "endNoteGesture");
    if (static_cast<int>(song.clips.back().notes.size()) != count) fail("the painted notes did not reach the clip");
    return clip;
}

struct Costs {
    std::vector<double> paint, undo, wheel;
};

// One round on the open clip: a note painted in the empty row above the pattern, its undo, and a wheel
// notch down and back up (two samples).
void one_round(Roll& roll, Costs& costs, int clip, std::size_t notes_before) {
    const daw::Project& song = roll.app.project();
    const auto open_notes = [&] {
        for (const daw::Clip& c : song.clips)
            if (static_cast<int>(c.id) == clip) return c.notes.size();
        return std::size_t{0};
    };
    // Row 0 of the view is pitch 70; the pattern's top pitch 64 lies six rows below.
    const QPointF empty_cell = roll.grid_point(200, 10);
    costs.paint.push_back(roll.timed([&] { roll.press_and_release(empty_cell); }));
    if (open_notes() != notes_before + 1) fail("the press painted no note");
    costs.undo.push_back(roll.timed([&] { roll.app.window().undo.raise(); }));
    if (open_notes() != notes_before) fail("the undo left the painted note");
    // A notch down and one back up: each must move the view, or its time says nothing.
    const QPointF middle = roll.grid_point(300, 100);
    const auto view_place = [&] {
        return std::pair(roll.panel.property("scrollX").toDouble(), roll.panel.property("scrollY").toDouble());
    };
    const auto before = view_place();
    costs.wheel.push_back(roll.timed([&] { roll.wheel(middle, -120); }));
    const auto down = view_place();
    if (down == before) fail("a wheel notch down did not move the view");
    costs.wheel.push_back(roll.timed([&] { roll.wheel(middle, 120); }));
    if (view_place() == down) fail("a wheel notch up did not move the view");
}

void edit_line() {
    QString error;
    const std::unique_ptr<zorvi::Application> app = zorvi::Application::create(&error);
    if (!app) fail(error.toUtf8().constData());
    QQuickWindow& native = app->window().window();
    native.show();
    QObject& actions = app->window().globals().piano_roll_actions();
    // The dock's piano roll page, opened as its tab does (the page is built when first shown), and the
    // dock dragged up to 520 px, as one does to edit notes (it opens at 215).
    QQuickItem* workspace = native.findChild<QQuickItem*>(QStringLiteral("workspace"));
    if (!workspace) fail("the window has no workspace");
    workspace->setProperty("activePanel", 2);
    workspace->setProperty("panelOpen", true);
    workspace->setProperty("dockHeight", 520);
    QCoreApplication::processEvents();
    QQuickItem* grid = native.findChild<QQuickItem*>(QStringLiteral("noteGrid"));
    QQuickItem* panel = native.findChild<QQuickItem*>(QStringLiteral("pianoRollPanel"));
    if (!grid || !panel) fail("the window has no piano roll");
    Roll roll{*app, native, actions, *grid, *panel};
    QObject::connect(&native, &QQuickWindow::frameSwapped, &native, [&roll] { roll.framed = true; });

    constexpr std::array<int, 2> sizes = {200, 5000};
    std::array<int, 2> clips{};
    for (std::size_t s = 0; s < sizes.size(); ++s) clips[s] = make_clip(roll, static_cast<int>(s), sizes[s]);

    std::array<Costs, 2> costs;
    constexpr int rounds = 9, per_open = 3;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            app->window().open_piano_roll.raise(clips[s]);
            // The pattern's rows in view: row 0 is pitch 70.
            panel->setProperty("scrollY", 20.0 * (127 - 70));
            roll.timed([] {});
            for (int i = 0; i < per_open; ++i) one_round(roll, costs[s], clips[s], static_cast<std::size_t>(sizes[s]));
        }
    }
    const auto ratio = [&](std::vector<double> Costs::*what) { return median(costs[1].*what) / median(costs[0].*what); };
    const double paint = ratio(&Costs::paint), undo = ratio(&Costs::undo), wheel = ratio(&Costs::wheel);
    std::printf("bench pianoroll-edit ratio=%.2f paint=%.2f undo=%.2f wheel=%.2f ms=%.1f/%.1f/%.1f\n",
                std::max({paint, undo, wheel}), paint, undo, wheel, median(costs[1].paint), median(costs[1].undo),
                median(costs[1].wheel));
    std::printf("# pianoroll-edit: at 200 notes %.1f/%.1f/%.1f ms (paint/undo/wheel), %zu samples each\n",
                median(costs[0].paint), median(costs[0].undo), median(costs[0].wheel), costs[0].paint.size());
}

}  // namespace

int main(int argc, char** argv) {
    // A 1920 × 1080 screen (the offscreen platform's own is 800 × 800), where the window opens maximised.
    QTemporaryDir scratch;
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!scratch.isValid() || !config.open(QIODevice::WriteOnly)) fail("no scratch folder");
    config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());
    qputenv("QT_QUICK_BACKEND", "software");
    zorvi::choose_event_loop();
    QGuiApplication app(argc, argv);
    republish_line();
    edit_line();
    return 0;
}
