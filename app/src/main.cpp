// Zorvi Studio: start-up and the main loop. The application object builds everything on the main thread
// in a fixed order and installs the window's handlers; the event loop runs until the main window closes,
// and releasing the object stops the audio stream and lets everything go in order. Command-line
// arguments are not read.
#include "import/shared_decode.hpp"
#include "shell/application.hpp"
#include "window/event_loop.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    zorvi::keep_large_buffers_in_own_mappings();  // before anything is allocated from the heap
    zorvi::choose_event_loop();
    QGuiApplication app(argc, argv);
    QString error;
    const std::unique_ptr<zorvi::Application> program = zorvi::Application::create(&error);
    if (!program) {
        std::fprintf(stderr, "Error: %s\n", error.toUtf8().constData());
        return 1;
    }
    return program->run();
}
