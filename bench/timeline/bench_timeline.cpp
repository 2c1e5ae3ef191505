// bench arrangement-zoom ms=<one zoom step with 2,000 clips, about 100 in view> ratio=<against the empty arrangement>
//   times=headless-step-undrawn: the step's bindings and models only, not the drawn glide a user waits for
// bench clip-edit us=<one move, row by row, shown> ratio=<against rebuilding the shown clip model whole>
//
// Headless (offscreen): the figures are the bindings' and the models' work, without drawing.
#include "arrangement/models.hpp"
#include "window/window_engine.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlProperty>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kCanvas[] = R"(
import QtQuick
import Zorvi
ArrangementCanvas { viewWidth: 1600; viewHeight: 900; playing: false }
)";

struct Song {
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<zorvi::ViewModels> models = std::make_shared<zorvi::ViewModels>();
    Song(int clips)
    {
        for (int i = 0; i < clips; ++i) {
            daw::add_clip(*project, static_cast<daw::TrackId>(i % 10), daw::ClipKind::Audio, "clip",
                          static_cast<float>((i / 10) * 4), 3, 0, std::nullopt);
        }
        zorvi::fill_view_models(*models, *project);
    }
};

// A canvas showing the song's models.
std::unique_ptr<QObject> make_canvas(QQmlEngine& engine, Song& song)
{
    QQmlComponent component(&engine);
    component.setData(kCanvas, QUrl(QStringLiteral("qrc:/bench/Canvas.qml")));
    std::unique_ptr<QObject> canvas(component.create());
    if (!canvas) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    QQmlProperty::write(canvas.get(), QStringLiteral("clips"), QVariant::fromValue<QObject*>(&song.models->clips));
    QQmlProperty::write(canvas.get(), QStringLiteral("trackNames"),
                        QVariant::fromValue<QObject*>(&song.models->track_names));
    QCoreApplication::processEvents();
    return canvas;
}

// Milliseconds per zoom step over `steps` steps, bindings settled after each.
double zoom_step_ms(QQmlEngine& engine, Song& song, int steps)
{
    const std::unique_ptr<QObject> canvas = make_canvas(engine, song);
    const auto start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        QQmlProperty::write(canvas.get(), QStringLiteral("zoomX"), 1.0 + 0.01 * (i % 50));
        QCoreApplication::processEvents();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / steps;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::unique_ptr<QQmlEngine> engine = zorvi::make_window_engine();

    // 2,000 clips on 10 tracks, 200 a track over 800 beats: a 1600 px view at 40 px a beat shows about 100.
    Song empty(0);
    Song full(2000);
    // Interleaved runs, so that both see the same machine.
    double base = 0, loaded = 0;
    for (int round = 0; round < 3; ++round) {
        base += zoom_step_ms(*engine, empty, 40);
        loaded += zoom_step_ms(*engine, full, 40);
    }
    // What it times is said on the line: one zoom step's bindings and models, headless, without drawing and
    // without the wheel's glide, against the same step on an arrangement with no clips.
    std::printf("bench arrangement-zoom ms=%.2f ratio=%.2f times=headless-step-undrawn baseline=no-clips\n", loaded / 3,
                loaded / base);

    // One edit through the observer to the canvas's views, against rebuilding the whole clip model.
    Song song(300);
    daw::subscribe(*song.project, zorvi::make_view_observer(song.models, {}));
    const std::unique_ptr<QObject> canvas = make_canvas(*engine, song);
    const int edits = 400;
    auto start = Clock::now();
    for (int i = 0; i < edits; ++i) {
        daw::move_clip(*song.project, 1 + static_cast<daw::ClipId>(i % 300), i % 10, static_cast<float>(i % 32));
        QCoreApplication::processEvents();
    }
    const double row_us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / edits;
    const int rebuilds = 10;
    start = Clock::now();
    for (int i = 0; i < rebuilds; ++i) {
        zorvi::fill_view_models(*song.models, *song.project);
        QCoreApplication::processEvents();
    }
    const double rebuild_us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / rebuilds;
    std::printf("bench clip-edit us=%.2f ratio=%.4f\n", row_us, row_us / rebuild_us);
    return 0;
}
