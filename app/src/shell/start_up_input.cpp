/*
 * Holds back the input that reaches a window during start-up and replays it in order later. An
 * event filter stores a copy of each input event in held_ and stops the original, while other
 * events pass through. release() ends the holding and sends the copies to the window.
 */
#include "shell/start_up_input.hpp"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>

namespace zorvi {

// A held event, with a copy of what a drag carries: the source's own data goes with its drag.
struct StartUpInput::Held {
    std::unique_ptr<QEvent> event;
    std::unique_ptr<QMimeData> data;
};

namespace {

// Types not listed, such as paint, resize and close, go on to the window while input is held.
bool is_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// A null source gives an empty object, so a rebuilt drag event never carries a null data pointer.
std::unique_ptr<QMimeData> copy_of(const QMimeData* data)
{
    auto copy = std::make_unique<QMimeData>();
    if (!data) return copy;
    for (const QString& format : data->formats()) copy->setData(format, data->data(format));
    return copy;
}

}  // namespace

StartUpInput::StartUpInput(QQuickWindow& window) : window_(&window) { window.installEventFilter(this); }

StartUpInput::~StartUpInput()
{
    if (holding_ && window_) window_->removeEventFilter(this);
}

bool StartUpInput::eventFilter(QObject* watched, QEvent* event)
{
    if (!holding_ || watched != window_ || !is_input(event->type())) return QObject::eventFilter(watched, event);
    auto held = std::make_unique<Held>();
    // Drag events are rebuilt, since a clone would still point at the source's data.
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* move = static_cast<QDragMoveEvent*>(event);
        held->data = copy_of(move->mimeData());
        held->event =
            std::make_unique<QDragMoveEvent>(move->position().toPoint(), move->possibleActions(), held->data.get(),
                                             move->buttons(), move->modifiers(), event->type());
        // Without acceptance here the drag source would see a refusal, and no drop would follow.
        move->acceptProposedAction();
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        held->data = copy_of(drop->mimeData());
        held->event = std::make_unique<QDropEvent>(drop->position(), drop->possibleActions(), held->data.get(),
                                                   drop->buttons(), drop->modifiers());
        drop->acceptProposedAction();
    } else {
        held->event.reset(event->clone());
        event->accept();
    }
    held_.push_back(std::move(held));
    return true;
}

void StartUpInput::release()
{
    if (!holding_) return;
    // Cleared before anything is sent, so replayed events are not held again.
    holding_ = false;
    if (!window_) return;
    window_->removeEventFilter(this);
    // Moved to a local list so that handlers run by the replay cannot change what is being
    // iterated.
    const std::vector<std::unique_ptr<Held>> held = std::move(held_);
    for (const std::unique_ptr<Held>& h : held) {
        // Checked on each pass, because a replayed event may lead to the window's end; the
        // remaining events are then dropped.
        if (!window_) return;
        QCoreApplication::sendEvent(window_, h->event.get());
    }
}

}  // namespace zorvi
