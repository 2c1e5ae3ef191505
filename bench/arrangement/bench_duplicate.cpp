// What Ctrl+D costs in a large song against a small one, each song in a process of its own (the program's
// window, offscreen, Qt's software renderer), in one run:
//
//   bench duplicate ratio=<r> us=<8,000>/<250>
//     The main thread's CPU time from the duplicate's request until the window has drawn the copy (the
//     median of 40 presses), in a song of 8,000 clips over the same in a song of 250. Both songs are eight
//     one-second files dropped again and again; both duplicate the same clip at the song's start, and each
//     copy lands beside the last.
//
// Figures are the lower of two runs of each song, runs alternated.
#include "bench_audio_file.hpp"
#include "bench_window.hpp"
#include "shell/application.hpp"
#include "window/event_loop.hpp"

#include <daw/core/project.hpp>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zorvi::bench::spin;

constexpr int kSmallSong = 250, kLargeSong = 8000;
constexpr int kPresses = 40;

[[noreturn]] void fail(const char* what)
{
    std::printf("bench duplicate failed: %s\n", what);
    std::fflush(stdout);
    std::exit(1);
}

double thread_cpu_us() { return zorvi::bench::thread_cpu_ms() * 1e3; }

// The main thread's time of each of `kPresses` duplicates, each of the copy made last, from the request until
// the window has drawn a frame after it; the median, in microseconds.
[[gnu::noinline]] double press_duplicates(zorvi::MainWindow& w, const daw::Project& song, daw::ClipId first)
{
    QQuickWindow& native = w.window();
    int swapped = 0;
    QObject::connect(
        &native, &QQuickWindow::frameSwapped, &native, [&] { ++swapped; }, Qt::DirectConnection);
    std::vector<double> took;
    daw::ClipId last = first;
    for (int press = 0; press < kPresses; ++press) {
        const std::size_t before = song.clips.size();
        const int frames = swapped;
        QElapsedTimer limit;
        limit.start();
        const double t0 = thread_cpu_us();
        w.duplicate_clip.raise(static_cast<int>(last));
        while (swapped == frames && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        took.push_back(thread_cpu_us() - t0);
        if (song.clips.size() != before + 1) fail("Ctrl+D made no copy");
        if (swapped == frames) fail("no frame drew the copy");
        last = song.clips.back().id;
        spin(20);
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}

// The median of `kPresses` duplicates in a song of `clips` clips, in microseconds of this thread's time.
double run_song(int clips)
{
    const std::unique_ptr<zorvi::Application> app = zorvi::bench::open_window(fail);
    zorvi::MainWindow& w = app->window();

    // Track 1 holds the duplicated clip at the start and room behind it for every copy; the rest of the song
    // lies on all ten tracks from beat 200 on, end to end. The first drop of each file waits for its decode;
    // the clip cache places it again at once.
    QTemporaryDir scratch;
    std::vector<QString> files;
    for (int f = 0; f < 8; ++f) {
        const auto path = std::filesystem::path(scratch.path().toStdString()) / ("take" + std::to_string(f) + ".wav");
        files.push_back(QString::fromStdString(zorvi::bench::write_long_audio(path, 1, SF_FORMAT_WAV)));
        if (files.back().isEmpty()) fail("no file was written");
    }
    const daw::Project& song = app->project();
    const auto settle = [&](std::size_t wanted) {
        QElapsedTimer limit;
        limit.start();
        while (song.clips.size() < wanted && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (song.clips.size() != wanted) fail("the dropped files did not reach the song");
    };
    const auto drop = [&](int i, int track, float beat) {
        const QString& path = files[static_cast<std::size_t>(i) % files.size()];
        w.timeline_drop.raise(QFileInfo(path).completeBaseName(), track, beat, false, path);
    };
    drop(0, 0, 0.0f);
    settle(1);
    for (int i = 1; i < clips; ++i) {
        drop(i, i % 10, 200.0f);
        if (i <= static_cast<int>(files.size())) settle(static_cast<std::size_t>(i) + 1);
    }
    settle(static_cast<std::size_t>(clips));
    const daw::ClipId first = song.clips.front().id;
    spin(1500);  // the views settled

    return press_duplicates(w, song, first);
}

double child(const char* program, int clips)
{
    double us = -1;
    const bool read = zorvi::bench::read_song_process(
        program, clips, [&](const char* line) { return std::sscanf(line, "song us=%lf", &us) == 1; });
    if (!read || us < 0) std::exit(1);
    return us;
}

}  // namespace

int main(int argc, char** argv)
{
    zorvi::bench::run_if_song_process(argc, argv, [](int clips) {
        char line[64];
        std::snprintf(line, sizeof line, "song us=%.1f", run_song(clips));
        return std::string(line);
    });
    double small = 1e12, large = 1e12;
    for (int round = 0; round < 2; ++round) {
        small = std::min(small, child(argv[0], kSmallSong));
        large = std::min(large, child(argv[0], kLargeSong));
    }
    std::printf("bench duplicate ratio=%.2f us=%.0f/%.0f\n", large / small, large, small);
    return 0;
}
