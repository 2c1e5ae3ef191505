#pragma once
// What other programs and the window system do to a top-level window, seen before Qt Quick handles
// it: files dragged over it, dragged away and dropped (from the drag's text/uri-list; local files
// only, one report per file), and the window gaining the keyboard focus. Positions are the event's,
// in the window's logical pixels. UI thread only.

#include <QPointF>
#include <QQuickWindow>
#include <QString>

#include <functional>

namespace zorvi {

struct WindowEventHandlers {
    std::function<void(const QString& path)> file_hovered;  // a file entered the window
    std::function<void()> hover_cancelled;                  // the drag left without a drop
    std::function<void(const QString& path, QPointF position)> file_dropped;
    std::function<void()> focus_gained;
};

// Installs the hook on `window`, replacing one installed before; it lives as long as the window. A
// drag that carries local files is accepted, so the window system lets it drop; any other drag is
// left to Qt Quick.
void install_window_event_hook(QQuickWindow& window, WindowEventHandlers handlers);

}  // namespace zorvi
