// The runner of the markup tests: one process per tst_*.qml file (see CMakeLists.txt), with the
// application's module and typeface, headless.
#include "window/window_engine.hpp"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class ZorviQmlTestSetup : public QObject {
  Q_OBJECT

public Q_SLOTS:
  void applicationAvailable() { zorvi::install_ui_font(); }
  void qmlEngineAvailable(QQmlEngine* engine) { zorvi::prepare_window_engine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(zorvi_qml, ZorviQmlTestSetup)

#include "qml_test_main.moc"
