/*
 * Routes three header callbacks to Qt; two handlers keep a raw pointer to the window, so they must
 * not outlive it.
 */
#include "mainwindow/window_controls.hpp"

#include <QCoreApplication>

namespace zorvi {

void install_window_controls(MainWindow& main)
{
    QQuickWindow* window = &main.window();
    main.minimize_window.on([window] { window->showMinimized(); });
    main.start_window_drag.on([window] {
        if (window->visibility() != QWindow::Maximized) window->startSystemMove();
    });
    main.close_app.on([] { QCoreApplication::exit(0); });
}

}  // namespace zorvi
