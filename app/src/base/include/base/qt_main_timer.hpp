// The import pipeline's main-thread timers as Qt timers of the thread that makes them.
#pragma once

#include "base/main_timer.hpp"

namespace zorvi {

// Timers on the calling thread's event loop (the main thread's, in the program).
MainTimerFactory qt_main_timer_factory();

}  // namespace zorvi
