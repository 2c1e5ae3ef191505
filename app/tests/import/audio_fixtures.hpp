// Audio files written for a test into a folder of its own, and a main-thread timer ticked by hand.
#pragma once

#include "main_timer.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvi::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

enum class AudioFormat { WavFloat, Flac };

// Writes interleaved samples; returns the path.
std::string write_audio(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                        AudioFormat format = AudioFormat::WavFloat);

// `seconds` of a square wave at ±0.5 with `lead` and `tail` seconds of exact silence around it.
std::vector<float> tone_with_silence(double lead, double seconds, double tail, int channels, int rate);

// A timer that only ticks when the test says so.
class ManualTimer : public MainTimer {
public:
    struct State {
        bool active = false;
        bool repeating = false;
        std::chrono::milliseconds interval{0};
        std::function<void()> tick;
        int starts = 0;
    };
    explicit ManualTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override;
    void stop() override { state_->active = false; }
    bool active() const override { return state_->active; }

private:
    std::shared_ptr<State> state_;
};

// Every timer the factory makes shares one state, which the test reads and ticks.
struct ManualClock {
    std::shared_ptr<ManualTimer::State> state = std::make_shared<ManualTimer::State>();
    MainTimerFactory factory() const {
        return [s = state] { return std::make_unique<ManualTimer>(s); };
    }
    // Ticks while the timer is active, until `done` holds or `limit` passes (replies come from a thread).
    bool tick_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));
};

}  // namespace zorvi::test
