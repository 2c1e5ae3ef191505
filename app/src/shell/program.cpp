#include "shell/program.hpp"

#include "import/shared_decode.hpp"
#include "shell/application.hpp"
#include "window/event_loop.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace zorvi {

int run_program(int argc, char** argv, const std::function<void(Application&)>& prepare)
{
    keep_large_buffers_in_own_mappings();  // before anything is allocated from the heap
    choose_event_loop();
    QGuiApplication app(argc, argv);
    choose_scene_renderer();  // before anything of Qt Quick is loaded
    // The main window's markup starts loading on the type loader's thread now, beside the rest of start-up.
    std::unique_ptr<WindowLoading> loading = begin_window_loading("MainWindow");
    QString error;
    const std::unique_ptr<Application> program = Application::create(&error, std::move(loading));
    if (!program) {
        std::fprintf(stderr, "Error: %s\n", error.toUtf8().constData());
        return 1;
    }
    if (prepare) prepare(*program);
    return program->run();
}

}  // namespace zorvi
