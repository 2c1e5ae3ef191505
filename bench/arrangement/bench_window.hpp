// What the benchmarks of the program's window share: the offscreen screen they open it on, the event loop run
// for a while, and a song measured in a process of its own ("--song <clips>", its figures on one line).
#pragma once

#include "shell/application.hpp"
#include "window/event_loop.hpp"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace zorvi::bench {

// The offscreen platform with a 1920 × 1080 screen (its own is 800 × 800), where the window opens
// maximised, drawn by Qt's software renderer; false when the screen's description cannot be written.
inline bool use_offscreen_screen(const QString& folder)
{
    QFile description(folder + QStringLiteral("/screens.json"));
    if (!description.open(QIODevice::WriteOnly)) return false;
    description.write(
        R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + description.fileName()).toUtf8());
    qputenv("QT_QUICK_BACKEND", "software");
    return true;
}

// This thread's CPU time so far, in milliseconds.
inline double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the event loop for `ms`, sleeping while nothing is due, as the program's own loop does.
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program, its window shown, given the keyboard and settled; `fail` is told why it could not be made.
inline std::unique_ptr<Application> open_window(void (*fail)(const char* what))
{
    QString error;
    std::unique_ptr<Application> app = Application::create(&error);
    if (!app) fail(error.toUtf8().constData());
    QQuickWindow& native = app->window().window();
    native.show();
    native.requestActivate();
    spin(500);
    app->window().focus_key_scope();
    return app;
}

// In a process started with "--song <clips>": the offscreen window's platform, then `measure(clips)`'s line
// printed, and the process ended without its teardown, which is no part of the figures. Otherwise nothing.
inline void run_if_song_process(int argc, char** argv, const std::function<std::string(int clips)>& measure)
{
    if (argc != 3 || std::string(argv[1]) != "--song") return;
    QTemporaryDir scratch;
    if (!scratch.isValid() || !use_offscreen_screen(scratch.path())) {
        std::puts("bench failed: no scratch folder");
        std::fflush(stdout);
        std::_Exit(1);
    }
    choose_event_loop();
    QGuiApplication app(argc, argv);
    const std::string line = measure(std::atoi(argv[2]));
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs `program --song <clips>` and hands each line it prints to `read`, passing on those it does not take
// (a failure's own line); false when the process failed or `read` took no line.
inline bool read_song_process(const char* program, int clips, const std::function<bool(const char* line)>& read)
{
    const std::string command = std::string(program) + " --song " + std::to_string(clips) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::array<char, 512> line{};
    bool got = false;
    while (std::fgets(line.data(), line.size(), pipe)) {
        if (read(line.data()))
            got = true;
        else
            std::fputs(line.data(), stdout);
    }
    return pclose(pipe) == 0 && got;
}

}  // namespace zorvi::bench
