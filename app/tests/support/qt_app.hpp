#pragma once
// The one application object of a GoogleTest binary that needs Qt Quick, created on first use
// (never at static initialisation, so listing the tests needs no display) and headless. It is never
// destroyed: at exit Qt's own statics (the input devices' registry) go first, and an application
// destroyed after them crashes on the devices it still owns. Beside it, the wait that lets its event
// loop run until a condition holds, and the pause that lets it run for a set time.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include "support/generous_wait.hpp"

#include <functional>

namespace zorvi::test {

inline QGuiApplication& qt_app()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorvi_ui_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* const app = new QGuiApplication(argc, argv);
    return *app;
}

// Runs the event loop until `done` holds or `ms` have passed; whether it held. The limit only ends a
// wait that failed, so it is generous: a decode or a draw on a worker thread of a loaded machine
// (`ctest -j`, the sanitizer builds) takes many times what it takes alone.
inline bool wait_until(const std::function<bool()>& done, int ms = kGenerousWaitMs)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the event loop for `ms`: for checks that something does NOT happen in that time.
inline void run_events_for(int ms)
{
    wait_until([] { return false; }, ms);
}

}  // namespace zorvi::test
