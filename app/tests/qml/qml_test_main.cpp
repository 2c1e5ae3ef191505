// The runner of the markup tests: one process per tst_*.qml file (see CMakeLists.txt), with the
// application's module, typeface and renderer choice, headless.
#include "markup/clip_at_answer.hpp"
#include "pianoroll/note_layer_item.hpp"
#include "sampler/sample_dialog.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRectF>
#include <QRegularExpression>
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

// What the markup module declares (module ZorviTest): each component's name and the type its file's root
// element is written as ("T.Popup", "Rectangle", "TrackListPopup"), read from the module's own files;
// and the sampler's open-file dialog opened as the program opens it.
class MarkupIndex : public QObject {
    Q_OBJECT

public:
    explicit MarkupIndex(QQmlEngine* engine) : engine_(engine) {}

    Q_INVOKABLE QVariantList components() const
    {
        static const QRegularExpression root(QStringLiteral("^([A-Z][A-Za-z0-9_]*(?:\\.[A-Z][A-Za-z0-9_]*)?)\\s*\\{"),
                                             QRegularExpression::MultilineOption);
        QVariantList out;
        QDirIterator files(QStringLiteral(":/qt/qml/Zorvi"), {QStringLiteral("*.qml")}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QRegularExpressionMatch match = root.match(QString::fromUtf8(file.readAll()));
            out.push_back(QVariantMap{{QStringLiteral("name"), QFileInfo(file.fileName()).baseName()},
                                      {QStringLiteral("base"), match.hasMatch() ? match.captured(1) : QString()}});
        }
        return out;
    }

    // The dialog the sampler's load action opens over `window`; null when one is open already.
    Q_INVOKABLE QObject* openSampleDialog(QQuickWindow* window) const
    {
        return window ? zorvi::pick_audio_file(*engine_, window, [](std::optional<std::string>) {}) : nullptr;
    }

private:
    QQmlEngine* engine_;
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
        qmlRegisterSingletonType<MarkupIndex>("ZorviTest", 1, 0, "MarkupIndex",
                                              [](QQmlEngine* e, QJSEngine*) -> QObject* { return new MarkupIndex(e); });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(zorvi_qml, ZorviQmlTestSetup)

#include "qml_test_main.moc"
