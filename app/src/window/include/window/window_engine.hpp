#pragma once
// Every top-level window (the main window, the floating tool window) runs in a QQmlEngine of
// its own, so each has its own instance of every markup singleton; a pop-up that a window's
// markup opens runs in that window's engine and shares them.

#include <QQmlEngine>

#include <memory>

namespace zorvi {

// Makes the compiled-in `Zorvi` module importable in `engine`.
void prepare_window_engine(QQmlEngine& engine);

// A fresh engine for one window, ready to load the window's markup.
std::unique_ptr<QQmlEngine> make_window_engine();

// Gives the whole user interface its typeface (Inter, with its medium and bold weights) when the
// system has it; otherwise the system's default font stays. Call once, after the application
// object exists.
void install_ui_font();

}  // namespace zorvi
