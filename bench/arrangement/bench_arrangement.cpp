// What a long song costs the arrangement, against a short one with the very same clips on screen, each
// song in a process of its own (the program's window, offscreen, Qt's software renderer), in one run:
//
//   bench arrangement-play ratio=<r> ms=<2,016>/<360>
//     The main thread's CPU time over 10 s of playing a song of 2,016 clips on 56 tracks, about 100 of them
//     on screen, over the same for a song of 360 clips whose clips on screen are the same.
//   bench play-start ms=<2,016> base-ms=<360>
//     From Space (sent right after ten zoom-in notches, as a user zooms in and plays) to the transport
//     playing, in the 2,016-clip song; base-ms the same in the 360-clip song.
//   bench arrangement-memory ratio=<r> mb=<2,016>/<360>
//     The whole process's resident memory with the song built and played, of the 2,016-clip song over the
//     360-clip song: both hold the same 56 files' audio, so what the ratio shows is what a clip costs.
//
// Both songs are built as a user builds one: 56 short files dropped on 56 tracks, then the same files
// dropped again and again (clip i is file i mod 56, so the long song uses each file 36 times).
// Figures are the lower of two runs of each song, runs alternated.
#include "bench_window.hpp"
#include "shell/application.hpp"
#include "window/event_loop.hpp"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

using zorvi::bench::spin;

[[noreturn]] void fail(const char* what)
{
    std::printf("bench arrangement-play failed: %s\n", what);
    std::fflush(stdout);
    std::exit(1);
}

using zorvi::bench::thread_cpu_ms;

double rss_mb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Runs the event loop until `done`, looking at it every millisecond.
template <typename Done>
void wait_for(Done done, int limit_ms, const char* what)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (t.elapsed() > limit_ms) fail(what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// A 16-bit mono WAV of 0.3 s of a sine.
void write_wav(const QString& path, double frequency)
{
    constexpr std::uint32_t rate = 48000, frames = rate * 3 / 10;
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * frequency * i / rate));
    const auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t data = frames * 2;
    std::string head = "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
                       u16(2) + u16(16) + "data" + u32(data);
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << head;
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
}

// Space, queued behind whatever the window still has to do, and the time until the key's handling (which
// sets the transport playing) returns to the event loop.
void press_space_and_time(QQuickWindow& window, QObject& workspace, double& ms)
{
    QEventLoop until_playing;
    QQmlProperty(&workspace, QStringLiteral("playing")).connectNotifySignal(&until_playing, SLOT(quit()));
    QTimer::singleShot(30000, &until_playing, &QEventLoop::quit);
    QElapsedTimer started;
    started.start();
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    until_playing.exec();
    ms = static_cast<double>(started.nsecsElapsed()) / 1e6;
    if (!workspace.property("playing").toBool()) fail("Space after zooming did not start the song");
}

constexpr int kTracks = 56;
constexpr int kOnScreen = 100;
constexpr int kShortSong = 360, kLongSong = 2016;

struct Figures {
    double play_ms = 0, start_ms = 0, mb = 0;
};

// One song of `clips` clips in this process: built, played for 10 s, stopped, zoomed in and played again.
Figures run_song(int clips)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) fail("no scratch folder");
    const std::unique_ptr<zorvi::Application> app = zorvi::bench::open_window(fail);
    zorvi::MainWindow& w = app->window();
    QQuickWindow& native = w.window();
    QQuickItem* canvas = native.findChild<QQuickItem*>(QStringLiteral("arrangementCanvas"));
    if (!canvas) fail("the window has no arrangement");

    while (static_cast<int>(app->project().tracks.size()) < kTracks) w.add_track.raise(QStringLiteral("audio"));
    std::array<QString, kTracks> files;
    for (int t = 0; t < kTracks; ++t) {
        files[static_cast<std::size_t>(t)] =
            scratch.filePath(QStringLiteral("tone%1.wav").arg(t, 2, 10, QLatin1Char('0')));
        write_wav(files[static_cast<std::size_t>(t)], 200.0 + 10 * t);
    }
    int dropped = 0;
    const auto drop = [&](int track, int beat) {
        const QString& path = files[static_cast<std::size_t>(dropped++ % kTracks)];
        w.timeline_drop.raise(QFileInfo(path).completeBaseName(), track, static_cast<float>(beat), false, path);
    };
    for (int t = 0; t < kTracks; ++t) drop(t, 0);
    wait_for([&] { return app->project().clips.size() == kTracks; }, 60000, "the dropped files were not placed");

    // The rows and beats on screen; about 100 clips in them, the rest below them or far to the right.
    const double px_per_beat = 40 * canvas->property("zoomX").toDouble();
    const int rows = std::clamp(static_cast<int>((canvas->property("viewHeight").toDouble() - 25) /
                                                 (64 * canvas->property("zoomY").toDouble())),
                                1, kTracks - 1);
    const int beats = static_cast<int>(canvas->property("viewWidth").toDouble() / px_per_beat) - 1;
    const int per_row = (kOnScreen + rows - 1) / rows;
    for (int r = 0; r < rows; ++r)
        for (int k = 1; k < per_row; ++k) drop(r, k * beats / per_row);
    for (int i = 0; dropped < clips; ++i) {
        const int below = kTracks - rows, slot = i / below + 1;
        if (slot < 36)
            drop(rows + i % below, slot);
        else
            drop((i - 35 * below) % rows, 400 + (i - 35 * below) / rows);
    }
    wait_for([&] { return static_cast<int>(app->project().clips.size()) == clips; }, 60000,
             "the dropped clips did not reach the song");
    spin(3000);  // waveform images drawn, the views settled

    QObject* root = w.window().findChild<QObject*>(QStringLiteral("workspace"));
    if (!root) fail("the window has no workspace");
    const auto playing = [&] { return root->property("playing").toBool(); };
    const auto space = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&native, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&native, &release);
    };
    Figures f;
    space();
    if (!playing()) fail("Space did not start the song");
    const double head0 = w.playhead_seconds.get();
    const double cpu0 = thread_cpu_ms();
    spin(10000);
    f.play_ms = thread_cpu_ms() - cpu0;
    if (!(w.playhead_seconds.get() > head0 + 5)) fail("the playhead did not move while playing");
    space();
    if (playing()) fail("Space did not stop the song");
    spin(1000);
    f.mb = rss_mb();

    // Ten notches in over the lanes, as quickly as a hand turns the wheel, then Space at once.
    const QPointF at = canvas->mapToScene({canvas->width() / 2, canvas->height() / 2});
    const double zoom0 = canvas->property("zoomX").toDouble();
    for (int i = 0; i < 10; ++i) {
        QWheelEvent wheel(at, native.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&native, &wheel);
        spin(25);
    }
    press_space_and_time(native, *root, f.start_ms);
    if (!(canvas->property("zoomX").toDouble() > zoom0)) fail("the notches did not zoom in");
    return f;
}

Figures child(const char* program, int clips)
{
    Figures f;
    const bool read = zorvi::bench::read_song_process(program, clips, [&](const char* line) {
        return std::sscanf(line, "song play=%lf start=%lf mb=%lf", &f.play_ms, &f.start_ms, &f.mb) == 3;
    });
    if (!read) std::exit(1);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    zorvi::bench::run_if_song_process(argc, argv, [](int clips) {
        const Figures f = run_song(clips);
        char line[128];
        std::snprintf(line, sizeof line, "song play=%.1f start=%.2f mb=%.1f", f.play_ms, f.start_ms, f.mb);
        return std::string(line);
    });
    Figures small{1e9, 1e9, 1e9}, large{1e9, 1e9, 1e9};
    for (int round = 0; round < 2; ++round) {
        for (const int clips : {kShortSong, kLongSong}) {
            const Figures f = child(argv[0], clips);
            Figures& into = clips == kShortSong ? small : large;
            into.play_ms = std::min(into.play_ms, f.play_ms);
            into.start_ms = std::min(into.start_ms, f.start_ms);
            into.mb = std::min(into.mb, f.mb);
        }
    }
    std::printf("bench arrangement-play ratio=%.2f ms=%.0f/%.0f\n", large.play_ms / small.play_ms, large.play_ms,
                small.play_ms);
    std::printf("bench play-start ms=%.1f base-ms=%.1f\n", large.start_ms, small.start_ms);
    std::printf("bench arrangement-memory ratio=%.2f mb=%.0f/%.0f\n", large.mb / small.mb, large.mb, small.mb);
    return 0;
}
