// The user's input to the main window while start-up is still opening the devices and installing the
// handlers: keys, pointer and wheel events and files dragged in from other programs are held (a drag is
// accepted, so that its source lets it drop) and handed to the window, in the order they came, once the
// handlers are there. A Space or a drop that comes first so waits for them instead of being lost.
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>
#include <vector>

class QEvent;

namespace zorvi {

class StartUpInput final : public QObject {
public:
    explicit StartUpInput(QQuickWindow& window);
    ~StartUpInput() override;

    // Stops holding and sends what was held to the window. Once.
    void release();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held;
    QPointer<QQuickWindow> window_;
    std::vector<std::unique_ptr<Held>> held_;
    bool holding_ = true;
};

}  // namespace zorvi
