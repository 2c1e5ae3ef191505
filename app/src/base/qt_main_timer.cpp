#include "base/qt_main_timer.hpp"

#include <QObject>
#include <QTimer>

#include <memory>

namespace zorvi {
namespace {

class QtMainTimer final : public MainTimer {
public:
    QtMainTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // The running callback is held for the length of its tick: it may restart this timer with another
        // one while it runs. It is the same callback at every tick, so what it keeps carries over.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const std::shared_ptr<std::function<void()>> tick = tick_;
            if (tick && *tick) (*tick)();
        });
    }

    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override
    {
        tick_ = std::make_shared<std::function<void()>>(std::move(tick));
        timer_.setSingleShot(!repeating);
        timer_.start(interval);
    }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::shared_ptr<std::function<void()>> tick_;
};

}  // namespace

MainTimerFactory qt_main_timer_factory()
{
    return [] { return std::make_unique<QtMainTimer>(); };
}

}  // namespace zorvi
