// The runner of the markup tests: one process per tst_*.qml file (see CMakeLists.txt), with the
// application's module, typeface and renderer choice, headless.
#include "markup/bar_grid.hpp"
#include "markup/clip_at_answer.hpp"
#include "markup/knob_ring.hpp"
#include "markup/track_meter.hpp"
#include "pianoroll/note_layer_item.hpp"
#include "sampler/sample_dialog.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QObject>
#include <QPointF>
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

// What the tests read from a track meter's drawing (module ZorviTest), in its coordinates; `bar` 0 is the left
// bar. Anything but a track meter reads as nothing drawn.
class TrackMeterProbe : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QRectF barRect(QQuickItem* meter, int bar) const { return ask(meter, &Meter::bar_rect, bar); }
    Q_INVOKABLE QRectF separatorRect(QQuickItem* meter) const { return ask(meter, &Meter::separator_rect); }
    Q_INVOKABLE QRectF fillRect(QQuickItem* meter, int bar) const { return ask(meter, &Meter::fill_rect, bar); }
    Q_INVOKABLE QRectF bandRect(QQuickItem* meter, int bar, int band) const
    {
        return ask(meter, &Meter::band_rect, bar, band);
    }
    Q_INVOKABLE bool bandShown(QQuickItem* meter, int bar, int band) const
    {
        return ask(meter, &Meter::band_shown, bar, band);
    }
    Q_INVOKABLE QRectF peakRect(QQuickItem* meter, int bar) const { return ask(meter, &Meter::peak_rect, bar); }
    Q_INVOKABLE bool peakShown(QQuickItem* meter, int bar) const { return ask(meter, &Meter::peak_shown, bar); }
    Q_INVOKABLE QColor peakColor(QQuickItem* meter, int bar) const { return ask(meter, &Meter::peak_color, bar); }

private:
    using Meter = zorvi::TrackMeterItem;
    template <typename Answer, typename... Args>
    static Answer ask(QQuickItem* item, Answer (Meter::*question)(Args...) const, Args... args)
    {
        const auto* meter = qobject_cast<Meter*>(item);
        return meter ? (meter->*question)(args...) : Answer{};
    }
};

// What the tests read from a knob's ring of dots (module ZorviTest): whether a dot is lit, and its centre in the
// ring's coordinates. Anything but a ring has no dot lit.
class KnobRingProbe : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE bool isLit(QQuickItem* ring, int dot) const
    {
        const auto* item = qobject_cast<zorvi::KnobRingItem*>(ring);
        return item && item->is_lit(dot);
    }
    Q_INVOKABLE QPointF dotCentre(QQuickItem* ring, int dot) const
    {
        const auto* item = qobject_cast<zorvi::KnobRingItem*>(ring);
        return item ? item->dot_centre(dot) : QPointF();
    }
};

// How many times a bar grid's picture has been painted under the software renderer (module ZorviTest).
class BarGridProbe : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE int paints(QQuickItem* grid) const
    {
        const auto* drawn = qobject_cast<zorvi::BarGridItem*>(grid);
        return drawn ? drawn->picture_paints() : -1;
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

// What the markup module declares (module ZorviTest): each component's name, the type its file's root
// element is written as ("T.Popup", "Rectangle", "TrackListPopup") and whether the file declares a text
// field of its own, read from the module's own files; and the sampler's open-file dialog opened as the
// program opens it.
class MarkupIndex : public QObject {
    Q_OBJECT

public:
    explicit MarkupIndex(QQmlEngine* engine) : engine_(engine) {}

    Q_INVOKABLE QVariantList components() const
    {
        static const QRegularExpression root(QStringLiteral("^([A-Z][A-Za-z0-9_]*(?:\\.[A-Z][A-Za-z0-9_]*)?)\\s*\\{"),
                                             QRegularExpression::MultilineOption);
        static const QRegularExpression field(
            QStringLiteral("\\b(?:TextInput|TextField|TextEdit|TextArea|SpinBox)\\s*\\{"));
        QVariantList out;
        QDirIterator files(QStringLiteral(":/qt/qml/Zorvi"), {QStringLiteral("*.qml")}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QRegularExpressionMatch match = root.match(text);
            out.push_back(QVariantMap{{QStringLiteral("name"), QFileInfo(file.fileName()).baseName()},
                                      {QStringLiteral("base"), match.hasMatch() ? match.captured(1) : QString()},
                                      {QStringLiteral("hasField"), text.contains(field)}});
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
        qmlRegisterSingletonType<TrackMeterProbe>(
            "ZorviTest", 1, 0, "TrackMeterProbe",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TrackMeterProbe; });
        qmlRegisterSingletonType<KnobRingProbe>("ZorviTest", 1, 0, "KnobRingProbe",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new KnobRingProbe; });
        qmlRegisterSingletonType<BarGridProbe>("ZorviTest", 1, 0, "BarGridProbe",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new BarGridProbe; });
        qmlRegisterType<ClipAtStandIn>("ZorviTest", 1, 0, "ClipAtStandIn");
        qmlRegisterSingletonType<MarkupIndex>("ZorviTest", 1, 0, "MarkupIndex",
                                              [](QQmlEngine* e, QJSEngine*) -> QObject* { return new MarkupIndex(e); });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(zorvi_qml, ZorviQmlTestSetup)

#include "qml_test_main.moc"
