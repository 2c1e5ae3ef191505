#include "base/qt_main_timer.hpp"

#include <QObject>
#include <QTimer>

namespace zorvi {
namespace {

class QtMainTimer final : public MainTimer {
public:
    QtMainTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        // The callback is copied per tick: it may restart or stop this timer while it runs.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto tick = tick_;
            if (tick) tick();
        });
    }

    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override {
        tick_ = std::move(tick);
        timer_.setSingleShot(!repeating);
        timer_.start(interval);
    }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace

MainTimerFactory qt_main_timer_factory() {
    return [] { return std::make_unique<QtMainTimer>(); };
}

}  // namespace zorvi
