// The runner of the markup tests: one process per tst_*.qml file (see CMakeLists.txt), with the
// application's module, typeface and renderer choice, headless.
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class ZorviQmlTestSetup : public QObject {
  Q_OBJECT

public Q_SLOTS:
  // The renderer the program would choose on this machine, so the markup is tested as it is drawn.
  void applicationAvailable() {
    zorvi::choose_scene_renderer();
    zorvi::install_ui_font();
  }
  void qmlEngineAvailable(QQmlEngine* engine) { zorvi::prepare_window_engine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(zorvi_qml, ZorviQmlTestSetup)

#include "qml_test_main.moc"
