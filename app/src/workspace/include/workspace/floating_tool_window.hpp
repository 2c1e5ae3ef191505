#pragma once
// A floating tool window as the application drives it: a frameless Qt Quick window titled "Floating
// Tool", 640 × 400 logical pixels when made, that hosts the mixer, the sampler or the piano roll by
// its `kind` (0, 1, 2). It has a QML engine of its own, so its singletons (Theme, SamplerInfo,
// PianoRollState, PianoRollActions, …) are never the main window's. It is built hidden; showing,
// hiding and sizing it are the window's own operations (window()). UI thread only.
//
// Properties are read and written with get() and set(); callbacks take one handler with on(). The
// window reports its close button and the drags of its title bar and its resize grip, and moves
// nothing itself.
//
// Letting the window go from inside one of its own callbacks (the close button's handler that drops
// it) is safe: the native window and its engine are released once the event being handled is over.

#include "window/window_host.hpp"
#include "window/window_interface.hpp"
#include "window/window_mixer.hpp"

#include <QString>

#include <functional>
#include <memory>

namespace zorvi {

class CloseRequestFilter;

class FloatingToolWindow : public WindowHost, public WindowMixer {
public:
    // Null, with the reason in `error`, when no window can be built: there is no QGuiApplication yet
    // (no windowing back end), or the markup fails to load.
    static std::unique_ptr<FloatingToolWindow> create(QString* error = nullptr);

    ~FloatingToolWindow();

    // The window system's own close request (a shortcut or the task bar; the window has no frame of its
    // own): the window is hidden, then `handler` runs. Without a handler the window is only hidden. An
    // empty function removes the handler.
    void on_close_request(std::function<void()> handler);

    WindowProperty<int> kind{root_, "kind"};                    // 0 mixer, 1 sampler, 2 piano roll; any other: no panel
    WindowReadOnlyProperty<QString> heading{root_, "heading"};  // "Mixer", "Sampler", "Piano Roll"
    // The window height that shows the hosted mixer whole, in logical pixels: the title bar and the
    // strips' content (the mixer's header hidden), whatever the kind.
    WindowReadOnlyProperty<float> content_height{root_, "contentHeight"};
    WindowProperty<bool> file_drag_over{root_, "fileDragOver"};  // shows the sampler's drop highlight

    // The hosted mixer's lists and events are WindowMixer's, passed through to and from it; its strips'
    // names are the tracks' (the main window's list), the master's "Master".
    WindowModelProperty track_names{root_, "trackNames"};

    WindowCallback<void()> close_requested{root_, "closeRequested"};  // the title bar's close button
    // The resize grip: pressed (any button), moved while held (the pointer in the window's logical
    // coordinates, also outside the grip) and released.
    WindowCallback<void()> resize_drag_started{root_, "resizeDragStarted"};
    WindowCallback<void(float x, float y)> resize_dragged{root_, "resizeDragged"};
    WindowCallback<void()> resize_drag_ended{root_, "resizeDragEnded"};
    // A key of the main window's shortcuts while this window has the keyboard, by the shortcut's name
    // ("undo", "redo", "copy", "duplicate", "delete", "play", "fit"; MainWindow::run_shortcut does it).
    WindowCallback<void(QString action)> shortcut{root_, "shortcut"};
    // A press on the title bar moved 4 px or more: the window is to move with the pointer.
    WindowCallback<void()> start_window_drag{root_, "startWindowDrag"};

private:
    FloatingToolWindow();

    std::unique_ptr<CloseRequestFilter> close_filter_;
};

}  // namespace zorvi
