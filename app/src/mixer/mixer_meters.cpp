#include "mixer/mixer_meters.hpp"

#include <cmath>

namespace zorvi {

float next_meter_level(float shown, float peak) {
    const float p = std::isnan(peak) ? 0.0f : std::abs(peak);
    const float held = shown * kMeterDecay;
    const float level = p > held ? p : held;
    return level < kMeterFloor ? 0.0f : level;
}

void tick_mixer_levels(std::vector<float>& levels, std::size_t channels,
                       const std::function<float(std::size_t channel)>& take_peak,
                       const std::function<void(std::size_t row, float level)>& write) {
    levels.resize(channels, 0.0f);
    for (std::size_t c = 0; c < channels; ++c) {
        const float next = next_meter_level(levels[c], take_peak ? take_peak(c) : 0.0f);
        if (next == levels[c]) continue;
        levels[c] = next;
        if (write) write(c, next);
    }
}

std::unique_ptr<MainTimer> start_mixer_meters(std::shared_ptr<const daw::Project> project, PeakSource take_peak,
                                              MeterView view, const MainTimerFactory& make_timer) {
    std::unique_ptr<MainTimer> timer = make_timer();
    timer->start(kMeterInterval, true,
                 // The levels outlive copies of the callback, which a timer may make.
                 [project = std::move(project), take_peak = std::move(take_peak), view = std::move(view),
                  shown = std::make_shared<std::vector<float>>()] {
                     std::vector<float>& levels = *shown;
                     const std::size_t tracks = project->tracks.size();
                     const std::size_t channels = tracks + 1;
                     if (levels.size() != channels && view.resize) view.resize(channels);
                     if (!levels.empty() && levels.size() < channels) {
                         // Tracks come at the end, before the master: its level moves to the new last row.
                         const std::size_t was = levels.size() - 1;
                         const float master = levels[was];
                         levels.resize(channels, 0.0f);
                         levels[was] = 0.0f;
                         levels.back() = master;
                         if (view.write && master != 0.0f) {
                             view.write(was, 0.0f);
                             view.write(channels - 1, master);
                         }
                     }
                     tick_mixer_levels(
                         levels, channels,
                         [&](std::size_t channel) { return take_peak ? take_peak(channel, tracks) : 0.0f; },
                         view.write);
                 });
    return timer;
}

}  // namespace zorvi
