// What a track costs the program's memory, against the same window with fewer tracks:
//
//   bench track-memory mb-a-track=<open> closed-mb-a-track=<closed> rss=<100 open>/<10 open>
//     The resident memory of the program's window (a 1920 × 1080 offscreen screen, Qt's software
//     renderer) with 100 audio tracks less that with 10, over the 90 tracks between, with the dock's
//     mixer open (open) and with the dock closed (closed). Each count runs in a process of its own, run
//     from this one, so none inherits another's heap. A track's own record in the song is a few hundred
//     bytes: what the line shows is what its views keep.

#include "../pianoroll/roll_driver.hpp"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using roll_bench::fail;
using roll_bench::ms_since;
using roll_bench::resident_mb;

// The child's side: the window with `tracks` tracks (the song's ten and audio tracks added as the
// track list's "+" adds them), the dock's mixer open or not, the waveform renderer started and a few
// frames drawn, then the RSS.
int resident_with(int tracks, bool mixer_open)
{
    QString error;
    std::unique_ptr<zorvi::Application> app = zorvi::Application::create(&error);
    if (!app) fail(error.toUtf8().constData());
    QQuickWindow& native = app->window().window();
    native.show();
    QQuickItem* workspace = native.findChild<QQuickItem*>(QStringLiteral("workspace"));
    if (!workspace) fail("the window has no workspace");
    workspace->setProperty("activePanel", 0);
    workspace->setProperty("panelOpen", mixer_open);
    for (std::size_t n = app->project().tracks.size(); n < static_cast<std::size_t>(tracks); ++n)
        app->window().add_track.raise(QStringLiteral("AUDIO"));
    if (app->project().tracks.size() != static_cast<std::size_t>(tracks)) fail("the tracks were not added");
    int frames = 0;
    QObject::connect(&native, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const auto t0 = roll_bench::Clock::now();
    // The waveform renderer starts after the first frame, on a thread of its own, and a software driver's
    // device holds tens of megabytes: both counts wait for it, or the one that took longer carries it.
    while (frames < 5 || !app->started()) {
        if (ms_since(t0) > 60000) fail("no frames came");
        native.update();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    std::printf("rss=%.2f\n", resident_mb());
    return 0;
}

double child(const QString& self, int tracks, bool mixer_open)
{
    return roll_bench::resident_mb_of_run(self, {QStringLiteral("--resident-with"), QString::number(tracks),
                                                 mixer_open ? QStringLiteral("open") : QStringLiteral("closed")});
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    roll_bench::use_offscreen_screen(scratch);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--resident-with"))
        return resident_with(args[2].toInt(), args[3] == QStringLiteral("open"));

    roll_bench::line_name() = "track-memory";
    const QString self = app.applicationFilePath();
    const double open_few = child(self, 10, true), open_many = child(self, 100, true);
    const double closed_few = child(self, 10, false), closed_many = child(self, 100, false);
    std::printf("bench track-memory mb-a-track=%.3f closed-mb-a-track=%.3f rss=%.1f/%.1f\n",
                (open_many - open_few) / 90, (closed_many - closed_few) / 90, open_many, open_few);
    return 0;
}
