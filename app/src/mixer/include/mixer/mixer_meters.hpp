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

// The meter tick, started at once and repeating every 80 ms for the timer's life, whether the song
// plays or not: one-shots move the meters too, and a stopped song's meters fall back to rest. Each
// tick the view gets one row per channel of the song as it is then (a track added adds a row).
std::unique_ptr<MainTimer> start_mixer_meters(std::shared_ptr<const daw::Project> project, PeakSource take_peak,
                                              MeterView view, const MainTimerFactory& make_timer);

}  // namespace zorvi
