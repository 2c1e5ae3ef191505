/*
 * Animates level meters that jump up to a new peak and fall back gradually. Each timer tick
 * matches the level list to the project's channels, takes a peak per channel and writes changed
 * rows to the view. The timer stops itself once the meters have rested long enough, and wake() has
 * to be called to start it again.
 */
#include "mixer/mixer_meters.hpp"

#include <algorithm>
#include <cmath>

namespace zorvi {

float next_meter_level(float shown, float peak)
{
    const float p = std::isnan(peak) ? 0.0f : std::abs(peak);
    const float held = shown * kMeterDecay;
    const float level = p > held ? p : held;
    // Multiplying alone would leave a tiny remainder for a long time; the cut to exactly 0 is what
    // lets tick() find the meters at rest by comparing with 0.
    return level < kMeterFloor ? 0.0f : level;
}

void tick_mixer_levels(std::vector<float>& levels, std::size_t channels,
                       const std::function<float(std::size_t channel)>& take_peak,
                       const std::function<void(std::size_t row, float level)>& write)
{
    levels.resize(channels, 0.0f);
    for (std::size_t c = 0; c < channels; ++c) {
        // The peak is taken on every pass, even when the row turns out unchanged and nothing is
        // written.
        const float next = next_meter_level(levels[c], take_peak ? take_peak(c) : 0.0f);
        if (next == levels[c]) continue;
        levels[c] = next;
        if (write) write(c, next);
    }
}

MixerMeters::MixerMeters(std::shared_ptr<const daw::Project> project, PeakSource take_peak, MeterView view,
                         std::function<bool()> playing, std::unique_ptr<MainTimer> timer)
    : project_(std::move(project)),
      take_peak_(std::move(take_peak)),
      view_(std::move(view)),
      playing_(std::move(playing)),
      timer_(std::move(timer))
{
}

void MixerMeters::wake()
{
    // Restarts the count for a running timer too, so a wake just before the stop still gets the
    // full rest period.
    resting_ = 0;
    if (!timer_->active()) timer_->start(kMeterInterval, true, [this] { tick(); });
}

void MixerMeters::tick()
{
    const std::size_t tracks = project_->tracks.size();
    const std::size_t channels = tracks + 1;
    // The view gets its rows before any level is written to them; the first tick comes here with
    // an empty list.
    if (levels_.size() != channels && view_.resize) view_.resize(channels);
    if (!levels_.empty() && levels_.size() < channels) {
        // Tracks come at the end, before the master: its level moves to the new last row.
        const std::size_t was = levels_.size() - 1;
        const float master = levels_[was];
        levels_.resize(channels, 0.0f);
        levels_[was] = 0.0f;
        levels_.back() = master;
        if (view_.write && master != 0.0f) {
            view_.write(was, 0.0f);
            view_.write(channels - 1, master);
        }
    }
    tick_mixer_levels(
        levels_, channels, [&](std::size_t channel) { return take_peak_ ? take_peak_(channel, tracks) : 0.0f; },
        view_.write);

    // Rest means every level is 0 and nothing plays, for kMeterRestTicks ticks in a row. Silence
    // during playback sets the count back to 0, so the timer keeps running.
    const bool at_rest = std::all_of(levels_.begin(), levels_.end(), [](float level) { return level == 0.0f; });
    resting_ = at_rest && !(playing_ && playing_()) ? resting_ + 1 : 0;
    if (resting_ >= kMeterRestTicks) timer_->stop();
}

std::shared_ptr<MixerMeters> start_mixer_meters(std::shared_ptr<const daw::Project> project, PeakSource take_peak,
                                                MeterView view, std::function<bool()> playing,
                                                const MainTimerFactory& make_timer)
{
    auto meters = std::make_shared<MixerMeters>(std::move(project), std::move(take_peak), std::move(view),
                                                std::move(playing), make_timer());
    meters->wake();
    return meters;
}

}  // namespace zorvi
