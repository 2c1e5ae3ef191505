/*
 * Fetches an engine's own instances of the markup singletons, so that C++ can set and read them. A
 * small markup object with one property per singleton is created in the engine, the pointers are
 * read from it, and it is thrown away. The pointers belong to the engine and hold only as long as
 * it does.
 */
#include "window/shared_globals.hpp"

#include "window/window_engine.hpp"

#include <QQmlComponent>
#include <QUrl>

#include <memory>

namespace zorvi {

namespace {

// The singletons are markup files, which the engine creates on first use; a throwaway object
// that names them is the one way to reach an engine's own instances.
constexpr char lookup_markup[] = R"(
import QtQml
import Zorvi
QtObject {
    readonly property QtObject beatMetrics: BeatMetrics
    readonly property QtObject beatSequencerState: BeatSequencerState
    readonly property QtObject pianoRollActions: PianoRollActions
    readonly property QtObject pianoRollState: PianoRollState
    readonly property QtObject samplerMetrics: SamplerMetrics
    readonly property QtObject timelineMetrics: TimelineMetrics
    readonly property QtObject theme: Theme
    readonly property QtObject palettes: Palettes
    readonly property QtObject arrangementDrag: ArrangementDrag
    readonly property QtObject clipMenuState: ClipMenuState
    readonly property QtObject samplerInfo: SamplerInfo
}
)";

// `name` must be one of the properties declared in lookup_markup. A missing or null one ends the
// program through qFatal, so the caller gets a usable pointer or does not go on.
QObject* singleton(const QObject& lookup, const char* name)
{
    auto* instance = lookup.property(name).value<QObject*>();
    if (instance == nullptr) qFatal("ui: the markup singleton %s is missing from this build", name);
    return instance;
}

}  // namespace

SharedGlobals::SharedGlobals(QQmlEngine& engine) : engine_(&engine)
{
    // Must come first: the lookup's "import Zorvi" is resolved through the import path added here.
    prepare_window_engine(engine);
    QQmlComponent component(&engine);
    component.setData(lookup_markup, QUrl(QStringLiteral("qrc:/zorvi/shared_globals_lookup.qml")));
    // Destroyed at the end of the constructor; the singletons stay, since the lookup only refers
    // to them.
    const std::unique_ptr<QObject> lookup(component.create());
    if (!lookup) qFatal("ui: the markup module is missing from this build: %s", qPrintable(component.errorString()));

    beat_metrics_ = singleton(*lookup, "beatMetrics");
    beat_sequencer_state_ = singleton(*lookup, "beatSequencerState");
    piano_roll_actions_ = singleton(*lookup, "pianoRollActions");
    piano_roll_state_ = singleton(*lookup, "pianoRollState");
    sampler_metrics_ = singleton(*lookup, "samplerMetrics");
    timeline_metrics_ = singleton(*lookup, "timelineMetrics");
    theme_ = singleton(*lookup, "theme");
    palettes_ = singleton(*lookup, "palettes");
    arrangement_drag_ = singleton(*lookup, "arrangementDrag");
    clip_menu_state_ = singleton(*lookup, "clipMenuState");
    sampler_info_ = singleton(*lookup, "samplerInfo");
}

}  // namespace zorvi
