// One piece of start-up work (opening a device) on a thread of its own, so that the main thread goes on
// building and drawing the window meanwhile. The result is handed to the main thread: `take` waits for it
// there, turning the event loop without taking the user's input, and `on_arrival` runs there once it is in.
// The owner joins the thread when it is released, also when the result was never taken. Main thread only;
// made before the application object exists, it hands its result over once `attach` is called after.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace zorvi {

template <class T>
class StartThread {
public:
    explicit StartThread(std::function<T()> work)
    {
        thread_ = std::thread([this, work = std::move(work)]() mutable {
            result_.emplace(work());
            std::lock_guard lock(mutex_);
            ready_.store(true, std::memory_order_release);
            if (context_) post_arrival();
        });
        if (QCoreApplication::instance()) attach();
    }

    StartThread(const StartThread&) = delete;
    StartThread& operator=(const StartThread&) = delete;

    ~StartThread()
    {
        if (thread_.joinable()) thread_.join();
    }

    // Where the result is handed over: the main thread's event loop, once the application object exists.
    void attach()
    {
        std::lock_guard lock(mutex_);
        if (context_) return;
        context_ = std::make_unique<QObject>();
        if (ready()) post_arrival();
    }

    bool ready() const { return ready_.load(std::memory_order_acquire); }

    // Runs `body` on the main thread once the result is in (at once when it already is).
    void on_arrival(std::function<void()> body)
    {
        attach();
        if (delivered_)
            body();
        else
            arrival_ = std::move(body);
    }

    // The result, waited for while the event loop turns without the user's input (which waits in the
    // window system's queue), and the thread joined. Once only.
    T take()
    {
        attach();
        if (!ready()) {
            QEventLoop loop;
            quit_ = [&loop] { loop.quit(); };
            if (!ready()) loop.exec(QEventLoop::ExcludeUserInputEvents);
            quit_ = nullptr;
        }
        thread_.join();
        return std::move(*result_);
    }

private:
    // Posted to an object of this owner's: released before it ran, the call is dropped with it.
    void post_arrival()
    {
        QMetaObject::invokeMethod(
            context_.get(), [this] { arrived(); }, Qt::QueuedConnection);
    }

    void arrived()
    {
        delivered_ = true;
        if (quit_) quit_();
        if (auto body = std::exchange(arrival_, nullptr)) body();
    }

    std::mutex mutex_;                  // context_ and ready_ together: the arrival is posted once
    std::unique_ptr<QObject> context_;  // on the main thread; the worker posts its arrival to it
    std::optional<T> result_;           // written by the worker, read after `ready` or the join
    std::atomic<bool> ready_{false};
    bool delivered_ = false;  // the posted arrival has run (main thread)
    std::function<void()> quit_;
    std::function<void()> arrival_;
    std::thread thread_;  // last: started once everything it uses exists
};

}  // namespace zorvi
