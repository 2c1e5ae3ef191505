#pragma once
// What every top-level window of the markup is made of: a QML engine of its own, so that the
// window has its own instance of every singleton; those singletons; and the native window that the
// markup's root `Window` is. MainWindow and FloatingToolWindow build on it; the typed members of
// their interfaces (window_interface.hpp) refer to `root_`. UI thread only.

#include "window/shared_globals.hpp"
#include "window/window_engine.hpp"

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>

namespace zorvi {

class WindowHost {
public:
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The native window (the same object every time) and the window's engine and singletons.
    QQuickWindow& window() const { return *window_; }
    QQmlEngine& engine() const { return *engine_; }
    const SharedGlobals& globals() const { return *globals_; }

protected:
    WindowHost() = default;
    ~WindowHost() = default;

    // Builds the module's top-level window `type` in an engine of its own. False, with the reason in
    // `error`, when there is no QGuiApplication yet (no windowing back end) or the markup fails to
    // load; `what` names the window in that reason ("the main window"). `prepare` runs once the window's
    // objects exist and `root_` is set, before their bindings first run and before they are completed:
    // what it writes replaces the markup's defaults from the start, so that no view (a repeater's rows)
    // is built for a default first and again for the value written.
    // `loading`, when given for `type`, is the loading begun ahead of the window (begin_window_loading): its
    // engine becomes the window's.
    bool load(const char* type, const QString& what, QString* error, const std::function<void()>& prepare = {},
              std::unique_ptr<WindowLoading> loading = {});

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<SharedGlobals> globals_;
    std::unique_ptr<QQuickWindow> window_;  // the markup's root; released before the engine
    QObject* root_ = nullptr;
};

}  // namespace zorvi
