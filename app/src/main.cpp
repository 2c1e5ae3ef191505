// Zorvi Studio. For now the program opens the main window and runs until it is closed; the song, the
// audio engine, the window's models and handlers come with the application's start-up.
#include "main_window.hpp"
#include "window_controls.hpp"
#include "window_engine.hpp"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  zorvi::install_ui_font();

  QString error;
  const std::unique_ptr<zorvi::MainWindow> window = zorvi::MainWindow::create(&error);
  if (!window) {
    std::cerr << "Error: " << error.toStdString() << '\n';
    return 1;
  }
  zorvi::install_window_controls(*window);
  return window->run();
}
