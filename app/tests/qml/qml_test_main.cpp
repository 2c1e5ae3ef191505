// The runner of the markup tests: one process per tst_*.qml file (see CMakeLists.txt), with the
// application's module, typeface and renderer choice, headless.
#include "markup/clip_at_answer.hpp"
#include "pianoroll/note_layer_item.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QtQuickTest>

// What the tests read from the piano roll's note drawings and the program's markup never does (module
// ZorviTest): how many notes one draws, and where it draws a note (empty for none).
class NoteDrawingProbe : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE int count(QQuickItem* layer) const
    {
        const auto* drawing = qobject_cast<zorvi::NoteLayerItem*>(layer);
        return drawing ? drawing->note_count() : -1;
    }
    Q_INVOKABLE QRectF rect(QQuickItem* layer, int id) const
    {
        const auto* drawing = qobject_cast<zorvi::NoteLayerItem*>(layer);
        return drawing ? drawing->note_rect(id) : QRectF();
    }
};

// A clip-at answer written in the test (module ZorviTest): `answer` is called with the question's four numbers.
class ClipAtStandIn : public zorvi::ClipAtAnswer {
    Q_OBJECT
    Q_PROPERTY(QJSValue answer READ answer WRITE set_answer)

public:
    explicit ClipAtStandIn(QObject* parent = nullptr) : ClipAtAnswer(parent)
    {
        handler = [this](float track, float x, float scroll, float px_per_beat) {
            return answer_.isCallable() ? answer_.call({track, x, scroll, px_per_beat}).toInt() : -1;
        };
    }

    QJSValue answer() const { return answer_; }
    void set_answer(const QJSValue& answer) { answer_ = answer; }

private:
    QJSValue answer_;
};

class ZorviQmlTestSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // The renderer the program would choose on this machine, so the markup is tested as it is drawn.
    void applicationAvailable()
    {
        zorvi::choose_scene_renderer();
        zorvi::install_ui_font();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        zorvi::prepare_window_engine(*engine);
        qmlRegisterSingletonType<NoteDrawingProbe>(
            "ZorviTest", 1, 0, "NoteDrawingProbe",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new NoteDrawingProbe; });
        qmlRegisterType<ClipAtStandIn>("ZorviTest", 1, 0, "ClipAtStandIn");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(zorvi_qml, ZorviQmlTestSetup)

#include "qml_test_main.moc"
