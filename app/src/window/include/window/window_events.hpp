#pragma once
// What other programs and the window system do to a top-level window, seen before Qt Quick handles
// it: files dragged over it, dragged away and dropped (from the drag's text/uri-list; local files
// only, their paths as path_text carries them), and the window gaining the keyboard focus. Positions
// are the event's, in the window's logical pixels. UI thread only.

#include <QPointF>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <functional>

namespace zorvi {

struct WindowEventHandlers {
    std::function<bool(const QString& path)> takes;         // the files the window takes; none: every one
    std::function<void(const QString& path)> file_hovered;  // a file it takes entered the window
    std::function<void()> hover_cancelled;                  // the drag left without a drop
    // The files it takes of one drop, in the drag's order.
    std::function<void(const QStringList& paths, QPointF position)> files_dropped;
    std::function<void()> focus_gained;
};

// Installs the hook on `window`, replacing one installed before; it lives as long as the window. A
// drag that carries a local file the window takes is accepted, so the window system lets it drop; one
// whose local files the window takes none of (a folder, a format it does not read) is refused, so the
// pointer shows it; any other drag is left to Qt Quick.
void install_window_event_hook(QQuickWindow& window, WindowEventHandlers handlers);

}  // namespace zorvi
