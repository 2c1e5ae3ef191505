// The start-up benchmark's baseline: an empty maximised Qt Quick window with one button, on the renderer, the event
// loop and the script compiling the program would choose on this machine, at the program's window size before it is
// maximised. It writes
// "[startup] first frame" to the error stream once its first frame has been handed to the window system,
// as the program does with ZORVI_TEST_FIRST_FRAME set, so that one script times both the same way.
#include "window/event_loop.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    zorvi::choose_event_loop();
    zorvi::choose_script_compiling();
    zorvi::choose_scene_renderer();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(
        "import QtQuick\nimport QtQuick.Controls\n"
        "Window { width: 1380; height: 880; visibility: Window.Maximized; Button { text: \"Button\" } }"));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fputs("the empty window did not load\n", stderr);
        return 1;
    }
    // frameSwapped may come from the render thread: one write to the error stream, nothing else.
    auto written = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [written] {
            if (written->exchange(true)) return;
            std::fputs("[startup] first frame\n", stderr);
            std::fflush(stderr);
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}
