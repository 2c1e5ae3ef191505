// The program from `main` on: the allocator's set-up, the Qt application, the application object built on the
// window's markup loading ahead, and the event loop until the main window closes. `prepare` (when set) sees the
// application once it is built, before the loop runs: programs that watch the application from outside (the
// benchmarks') register their observers there.
#pragma once

#include <functional>

namespace zorvi {

class Application;

int run_program(int argc, char** argv, const std::function<void(Application&)>& prepare = {});

}  // namespace zorvi
