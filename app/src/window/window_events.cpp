#include "window/window_events.hpp"

#include "window/window_text.hpp"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <utility>

namespace zorvi {

namespace {

constexpr auto hook_name = "zorvi-window-event-hook";

// The drag's local files, each path kept as the system's bytes (the uri-list percent-encodes them), so
// a name that is not valid text still opens.
QStringList local_files(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.append(
                path_text(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString()));
    return files;
}

class WindowEventHook final : public QObject {
public:
    WindowEventHook(QQuickWindow& window, WindowEventHandlers handlers)
        : QObject(&window), handlers_(std::move(handlers))
    {
        setObjectName(QLatin1String(hook_name));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            const QStringList files = local_files(enter->mimeData());
            hovering_ = taken(files);
            refused_ = !files.isEmpty() && hovering_.isEmpty();
            if (refused_) {
                enter->ignore();  // the pointer shows that nothing here takes the drag
                return true;
            }
            if (hovering_.isEmpty()) return false;
            enter->acceptProposedAction();
            if (handlers_.file_hovered)
                for (const QString& file : std::as_const(hovering_)) handlers_.file_hovered(file);
            return true;
        }
        case QEvent::DragMove:
            if (refused_) {
                static_cast<QDragMoveEvent*>(event)->ignore();
                return true;
            }
            if (hovering_.isEmpty()) return false;
            static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::DragLeave:
            if (std::exchange(refused_, false)) return true;
            if (hovering_.isEmpty()) return false;
            hovering_.clear();
            if (handlers_.hover_cancelled) handlers_.hover_cancelled();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = taken(local_files(drop->mimeData()));
            hovering_.clear();
            if (std::exchange(refused_, false)) {
                drop->ignore();
                return true;
            }
            if (files.isEmpty()) return false;
            drop->acceptProposedAction();
            if (handlers_.files_dropped) handlers_.files_dropped(files, drop->position());
            forget_hover(watched);
            return true;
        }
        case QEvent::FocusIn:
            if (handlers_.focus_gained) handlers_.focus_gained();
            return false;  // Qt Quick still moves its own focus
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    // The drag belonged to another program, which held the pointer: this window saw none of its moves,
    // so what Qt Quick counts as hovered (and hovers again under its last known position, a clip dropped
    // there included) is stale. As if the pointer had left, hover starts afresh with its next real move.
    static void forget_hover(QObject* window)
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window, &leave);
    }

    QStringList taken(const QStringList& files) const
    {
        if (!handlers_.takes) return files;
        QStringList kept;
        for (const QString& file : files)
            if (handlers_.takes(file)) kept.append(file);
        return kept;
    }

    WindowEventHandlers handlers_;
    QStringList hovering_;  // files of the drag over the window that it takes, empty when none
    bool refused_ = false;  // the drag carries local files, none of which the window takes
};

}  // namespace

void install_window_event_hook(QQuickWindow& window, WindowEventHandlers handlers)
{
    delete window.findChild<QObject*>(QLatin1String(hook_name), Qt::FindDirectChildrenOnly);
    new WindowEventHook(window, std::move(handlers));  // owned by the window
}

}  // namespace zorvi
