#pragma once
// The window system's jobs that a frameless window leaves to its own header bar, mapped to Qt:
// minimise, move (handed to the window system) and close. UI thread only.

#include "mainwindow/main_window.hpp"

namespace zorvi {

// Handlers for the header's minimise-window, start-window-drag and close-app callbacks (each replaces
// the handler before). A drag moves the window through the window system unless it is maximised;
// close ends the event loop with 0, so `MainWindow::run` returns and its owner releases everything.
void install_window_controls(MainWindow& window);

}  // namespace zorvi
