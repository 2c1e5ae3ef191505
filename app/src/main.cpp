// Zorvi Studio: start-up and the main loop. The application object builds everything on the main thread
// in a fixed order and installs the window's handlers; the event loop runs until the main window closes,
// and releasing the object stops the audio stream and lets everything go in order. Command-line
// arguments are not read.
#include "import/shared_decode.hpp"
#include "shell/application.hpp"
#include "window/event_loop.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    zorvi::keep_large_buffers_in_own_mappings();  // before anything is allocated from the heap
    zorvi::choose_event_loop();
    QGuiApplication app(argc, argv);
    zorvi::choose_scene_renderer();  // before anything of Qt Quick is loaded
    // The main window's markup starts loading on the type loader's thread now, beside the rest of start-up.
    std::unique_ptr<zorvi::WindowLoading> loading = zorvi::begin_window_loading("MainWindow");
    QString error;
    const std::unique_ptr<zorvi::Application> program = zorvi::Application::create(&error, std::move(loading));
    if (!program) {
        std::fprintf(stderr, "Error: %s\n", error.toUtf8().constData());
        return 1;
    }
    return program->run();
}
