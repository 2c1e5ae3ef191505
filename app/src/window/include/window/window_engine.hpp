#pragma once
// Every top-level window (the main window, the floating tool window) runs in a QQmlEngine of
// its own, so each has its own instance of every markup singleton; a pop-up that a window's
// markup opens runs in that window's engine and shares them.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>

#include <memory>

namespace zorvi {

// The markup's script engine turns a function into machine code once it has run this many times. With Qt's
// own threshold, 3, the functions that building the window runs a few times are compiled before the first
// frame, and each compiled function's pages are made executable, a change every thread of the process is
// stopped to see, so the first frame waits for them. What runs a hundred times, as a drag's handlers do, is
// still compiled.
inline constexpr int kScriptCompileThreshold = 100;

// Sets that threshold for every engine made after (QV4_JIT_CALL_THRESHOLD), unless the user set one.
// make_window_engine does, so every window's engine runs with it; a program that makes its engine
// otherwise calls it first.
void choose_script_compiling();

// Makes the compiled-in `Zorvi` module importable in `engine`.
void prepare_window_engine(QQmlEngine& engine);

// A fresh engine for one window, ready to load the window's markup, compiling its scripts as above.
std::unique_ptr<QQmlEngine> make_window_engine();

// A window's markup loading ahead of the window: an engine of its own, on whose type loader's thread the
// window's document, every type it names and the plug-ins under them load while the caller does other
// work. The window's WindowHost::load takes it, and waits there for what is left of the loading.
struct WindowLoading {
    QString type;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlComponent> document;  // holds the loaded types until the window is made; goes first
};

// Begins loading the module's top-level window `type` ("MainWindow"). Call once the application object
// exists, as early as possible: start-up's other work (the typeface, the cursors, the song) then runs
// beside the loading instead of before it.
std::unique_ptr<WindowLoading> begin_window_loading(const char* type);

// Makes the platform's accessibility bridge now rather than when the window's first accessible item is
// laid out. The bridge connects to the session bus, and where there is none (an X server with no desktop
// session, as under Xvfb) libdbus forks a child to start one. After a fork every page the program had
// written faults once more at its next write, so the fork belongs before the window's building writes its
// pages. Call once the window's markup has begun loading, so that the type loader works while the
// connection is made.
void open_accessibility_bridge();

// Gives the whole user interface its typeface (Inter, with its medium and bold weights) when the
// system has it; otherwise the system's default font stays. Call once, after the application
// object exists.
void install_ui_font();

}  // namespace zorvi
