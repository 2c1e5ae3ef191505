#pragma once
// What the main window's C++ tests share: a window built in the headless application, and a wait
// that lets the event loop run until a condition holds.

#include "main_window.hpp"
#include "qt_app.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zorvi::test {

inline std::unique_ptr<MainWindow> make_main_window()
{
  qt_app();
  QString error;
  std::unique_ptr<MainWindow> window = MainWindow::create(&error);
  EXPECT_TRUE(window) << error.toStdString();
  return window;
}

// Runs the event loop until `done` holds or `ms` have passed; whether it held.
inline bool wait_until(const std::function<bool()>& done, int ms = 2000)
{
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

inline void process_events()
{
  QCoreApplication::processEvents();
}

inline QQuickItem* find_item(const MainWindow& window, const char* name)
{
  return window.window().findChild<QQuickItem*>(QLatin1String(name));
}

}  // namespace zorvi::test
