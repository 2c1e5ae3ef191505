// The meters as the mixer shows them: what the render measured, held and let fall. Every tick (80 ms)
// a channel's level becomes the larger of the peak the render produced on it since the last tick and
// 0.82 × the level it showed, so a peak shows at once and falls away smoothly; a level that has fallen
// below -60 dB (0.001) reads 0, so a channel that is muted or silent comes to rest at nothing. One
// level per channel, the tracks in order and the master last: the rows of the window's mixer-levels
// list, which every mixer strip and the track list's meters show. Main thread only.
#pragma once

#include "base/main_timer.hpp"

#include <daw/core/project.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zorvi {

inline constexpr std::chrono::milliseconds kMeterInterval{80};
inline constexpr float kMeterDecay = 0.82f;
inline constexpr float kMeterFloor = 0.001f;

// The level after one tick, from the one shown and the peak measured since (not a number counts as 0).
float next_meter_level(float shown, float peak);

// One tick over `channels` channels: `levels` takes that many rows (new ones at 0), each its next level
// from `take_peak(channel)`, and `write(row, level)` hears every row whose level changed.
void tick_mixer_levels(std::vector<float>& levels, std::size_t channels,
                       const std::function<float(std::size_t channel)>& take_peak,
                       const std::function<void(std::size_t row, float level)>& write);

// Where the levels are shown: the list takes `rows` rows (new ones at 0), and one row's level is written.
struct MeterView {
    std::function<void(std::size_t rows)> resize;
    std::function<void(std::size_t row, float level)> write;
};

// The peak of mixer channel `channel` (channels below `tracks` are tracks, `tracks` the master) since
// the last call; the engine's meters, or nothing without an engine.
using PeakSource = std::function<float(std::size_t channel, std::size_t tracks)>;

// Ticks at rest in a row after which the meters sleep: every level at 0 with the song stopped, for a
// third of a second, so that a one-shot's first peak (a device buffer or so after it was asked for)
// still finds them awake.
inline constexpr int kMeterRestTicks = 4;

// The meter tick, every 80 ms while anything sounds or falls: one-shots move the meters too, and a
// stopped song's meters fall back to rest. Each tick the view gets one row per channel of the song as
// it is then (a track added adds a row). Once the levels have rested for kMeterRestTicks ticks while
// `playing()` says no, the timer stops: a silent, stopped program wakes for nothing. `wake()` starts it
// again: call it when playback starts and whenever a one-shot is asked for. Releasing the object stops
// it for good.
class MixerMeters {
public:
    MixerMeters(std::shared_ptr<const daw::Project> project, PeakSource take_peak, MeterView view,
                std::function<bool()> playing, std::unique_ptr<MainTimer> timer);
    MixerMeters(const MixerMeters&) = delete;
    MixerMeters& operator=(const MixerMeters&) = delete;

    void wake();  // starts the tick unless it runs; the rest count starts again in any case
    bool running() const { return timer_->active(); }

private:
    void tick();

    std::shared_ptr<const daw::Project> project_;
    PeakSource take_peak_;
    MeterView view_;
    std::function<bool()> playing_;  // the song (or the beat pattern) plays; never, when empty
    std::unique_ptr<MainTimer> timer_;
    std::vector<float> levels_;
    int resting_ = 0;  // ticks in a row at rest
};

// The meters, awake from the start.
std::shared_ptr<MixerMeters> start_mixer_meters(std::shared_ptr<const daw::Project> project, PeakSource take_peak,
                                                MeterView view, std::function<bool()> playing,
                                                const MainTimerFactory& make_timer);

}  // namespace zorvi
