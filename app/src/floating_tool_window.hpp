#pragma once
// A floating tool window as the application drives it: a frameless Qt Quick window titled "Floating
// Tool", 640 × 400 logical pixels when made, that hosts the mixer, the sampler or the piano roll by
// its `kind` (0, 1, 2). It has a QML engine of its own, so its singletons (Theme, SamplerInfo,
// PianoRollState, PianoRollActions, …) are never the main window's. It is built hidden; showing,
// hiding and sizing it are the window's own operations (window()). UI thread only.
//
// Properties are read and written with get() and set(); callbacks take one handler with on(). The
// window reports its close button and the drags of its resize grip and moves nothing itself.
//
// Letting the window go from inside one of its own callbacks (the close button's handler that drops
// it) is safe: the native window and its engine are released once the event being handled is over.

#include "shared_globals.hpp"
#include "window_interface.hpp"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>

namespace zorvi {

class CloseRequestFilter;

class FloatingToolWindow {
public:
  // Null, with the reason in `error`, when no window can be built: there is no QGuiApplication yet
  // (no windowing back end), or the markup fails to load.
  static std::unique_ptr<FloatingToolWindow> create(QString* error = nullptr);

  FloatingToolWindow(const FloatingToolWindow&) = delete;
  FloatingToolWindow& operator=(const FloatingToolWindow&) = delete;
  ~FloatingToolWindow();

  // The native window (the same object every time) and the window's engine and singletons.
  QQuickWindow& window() const { return *window_; }
  QQmlEngine& engine() const { return *engine_; }
  const SharedGlobals& globals() const { return *globals_; }

  // The window system's own close request (a shortcut or the task bar; the window has no frame of its
  // own): the window is hidden, then `handler` runs. Without a handler the window is only hidden. An
  // empty function removes the handler.
  void on_close_request(std::function<void()> handler);

  WindowProperty<int> kind{root_, "kind"};  // 0 mixer, 1 sampler, 2 piano roll; any other: no panel
  WindowReadOnlyProperty<QString> heading{root_, "heading"};  // "Mixer", "Sampler", "Piano Roll"
  // The hosted mixer's preferred height in logical pixels (its header hidden), whatever the kind.
  WindowReadOnlyProperty<float> content_height{root_, "contentHeight"};
  WindowProperty<bool> file_drag_over{root_, "fileDragOver"};  // shows the sampler's drop highlight

  // --- The hosted mixer: one row per channel, the tracks in order and then the master
  WindowModelProperty mixer_muted{root_, "mixerMuted"};
  WindowModelProperty mixer_soloed{root_, "mixerSoloed"};
  WindowModelProperty mixer_armed{root_, "mixerArmed"};
  WindowModelProperty mixer_volumes{root_, "mixerVolumes"};
  WindowModelProperty mixer_pans{root_, "mixerPans"};
  WindowModelProperty mixer_levels{root_, "mixerLevels"};
  WindowModelProperty mixer_insert_counts{root_, "mixerInsertCounts"};
  WindowModelProperty mixer_insert_names{root_, "mixerInsertNames"};      // 8 per channel
  WindowModelProperty mixer_insert_enabled{root_, "mixerInsertEnabled"};  // laid out like the names
  WindowProperty<int> max_insert_count{root_, "maxInsertCount"};

  // --- Callbacks
  WindowCallback<void()> close_requested{root_, "closeRequested"};  // the title bar's close button
  WindowCallback<void(int channel)> add_insert{root_, "addInsert"};
  WindowCallback<void(int channel, int slot)> remove_insert{root_, "removeInsert"};
  WindowCallback<void(int channel, int slot)> toggle_insert{root_, "toggleInsert"};
  WindowCallback<void(QString parameter, int channel, float value)> mixer_channel_changed{root_, "mixerChannelChanged"};
  // The resize grip: pressed (any button), moved while held (the pointer in the window's logical
  // coordinates, also outside the grip) and released.
  WindowCallback<void()> resize_drag_started{root_, "resizeDragStarted"};
  WindowCallback<void(float x, float y)> resize_dragged{root_, "resizeDragged"};
  WindowCallback<void()> resize_drag_ended{root_, "resizeDragEnded"};

private:
  FloatingToolWindow() = default;

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<SharedGlobals> globals_;
  std::unique_ptr<QQuickWindow> window_;  // the markup's root; released before the engine
  std::unique_ptr<CloseRequestFilter> close_filter_;
  QObject* root_ = nullptr;
};

}  // namespace zorvi
