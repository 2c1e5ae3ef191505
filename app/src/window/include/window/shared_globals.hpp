#pragma once
// The markup singletons of one window, reached from C++ through that window's engine. Reading
// and writing their properties and raising or handling their callbacks are ordinary property
// and signal operations (see callbacks.hpp for handlers).

#include <QObject>
#include <QQmlEngine>

namespace zorvi {

class SharedGlobals {
public:
    // Looks the singletons up in `engine`, creating them on first use. Ends the program when the
    // markup module is missing from the build, which no caller can recover from.
    explicit SharedGlobals(QQmlEngine& engine);

    QQmlEngine& engine() const { return *engine_; }

    QObject& beat_metrics() const { return *beat_metrics_; }
    QObject& beat_sequencer_state() const { return *beat_sequencer_state_; }
    QObject& piano_roll_actions() const { return *piano_roll_actions_; }
    QObject& piano_roll_state() const { return *piano_roll_state_; }
    QObject& sampler_metrics() const { return *sampler_metrics_; }
    QObject& timeline_metrics() const { return *timeline_metrics_; }
    QObject& theme() const { return *theme_; }
    QObject& palettes() const { return *palettes_; }
    QObject& arrangement_drag() const { return *arrangement_drag_; }
    QObject& clip_menu_state() const { return *clip_menu_state_; }
    QObject& sampler_info() const { return *sampler_info_; }

private:
    QQmlEngine* engine_;
    QObject* beat_metrics_;
    QObject* beat_sequencer_state_;
    QObject* piano_roll_actions_;
    QObject* piano_roll_state_;
    QObject* sampler_metrics_;
    QObject* timeline_metrics_;
    QObject* theme_;
    QObject* palettes_;
    QObject* arrangement_drag_;
    QObject* clip_menu_state_;
    QObject* sampler_info_;
};

}  // namespace zorvi
