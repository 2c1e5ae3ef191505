#include "workspace/floating_tool_window.hpp"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace zorvi {

// Answers the window system's close request: the window is hidden rather than closed (closing would
// destroy the native window, and could end the program as if it were the last window), then the
// application hears of it.
class CloseRequestFilter final : public QObject {
public:
    explicit CloseRequestFilter(QQuickWindow& window) : window_(&window) {}

    std::function<void()> handler;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Close) return false;
        event->ignore();
        window_->hide();
        // A copy: the handler may replace itself, or let the window go (which is deferred, see below).
        if (const std::function<void()> running = handler) running();
        return true;
    }

private:
    QQuickWindow* window_;
};

FloatingToolWindow::FloatingToolWindow() : WindowMixer(root_) {}

std::unique_ptr<FloatingToolWindow> FloatingToolWindow::create(QString* error)
{
    std::unique_ptr<FloatingToolWindow> floating(new FloatingToolWindow);
    if (!floating->load("FloatingToolWindow", QStringLiteral("the floating tool window"), error)) return nullptr;
    QQuickWindow* window = floating->window_.get();

    floating->close_filter_ = std::make_unique<CloseRequestFilter>(*window);
    window->installEventFilter(floating->close_filter_.get());
    return floating;
}

FloatingToolWindow::~FloatingToolWindow()
{
    if (!window_) return;  // the markup never loaded: only the engine is left, and goes with its pointer
    window_->removeEventFilter(close_filter_.get());
    if (QCoreApplication::instance() == nullptr) {
        window_.reset();
        engine_.reset();
        return;
    }
    // The application may let the window go from inside one of the window's own events (its close
    // button's click): the window and then its engine are deleted once that event is over.
    window_->hide();
    QQuickWindow* window = window_.release();
    QQmlEngine* engine = engine_.release();
    QObject::connect(window, &QObject::destroyed, engine, &QObject::deleteLater);
    window->deleteLater();
}

void FloatingToolWindow::on_close_request(std::function<void()> handler)
{
    close_filter_->handler = std::move(handler);
}

}  // namespace zorvi
