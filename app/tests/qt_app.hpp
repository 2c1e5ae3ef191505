#pragma once
// The one application object of a GoogleTest binary that needs Qt Quick, created on first use
// (never at static initialisation, so listing the tests needs no display) and headless. It is never
// destroyed: at exit Qt's own statics (the input devices' registry) go first, and an application
// destroyed after them crashes on the devices it still owns.

#include <QGuiApplication>

namespace zorvi::test {

inline QGuiApplication& qt_app()
{
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zorvi_ui_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  return *app;
}

}  // namespace zorvi::test
