// The output latency rule shared by every device layer.

#include <daw/audio/backend.hpp>

#include <algorithm>
#include <cmath>

namespace daw {

double initial_output_latency(double device_default_high)
{
    // The negated comparison also catches NaN, which a plain test for zero or less would let
    // through.
    if (!(device_default_high > 0.0) || !std::isfinite(device_default_high)) return kOutputLatencyFallback;
    return std::min(device_default_high, kOutputLatencyCap);
}

double raised_output_latency(double current)
{
    if (!(current > 0.0) || !std::isfinite(current)) return kOutputLatencyCap;
    return std::min(current * 2.0, kOutputLatencyCap);
}

double lowered_output_latency(double current, double floor)
{
    double below = floor;
    // Climbs by the same doubling as a raise, keeping the last rung under `current`: floor 0.02
    // and current 0.08 give 0.04, if the cap is higher. Without the cap test, a `current` above
    // the cap would loop forever.
    for (double rung = floor; rung < current && rung < kOutputLatencyCap; rung = raised_output_latency(rung))
        below = rung;
    return below;
}

bool ran_dry_between(const DeviceDelay& before, const DeviceDelay& after, double sample_rate)
{
    if (!(sample_rate > 0.0)) return false;
    const double passed = after.at - before.at;
    // Seconds of sound used up: 480 frames at 48000 Hz with the delay falling from 0.020 to 0.015
    // make 0.015.
    const double played = static_cast<double>(before.frames) / sample_rate + before.delay - after.delay;
    return passed - played > kDryMargin;
}

std::uint32_t latency_frames(double seconds, double sample_rate)
{
    const double frames = seconds * sample_rate;
    if (!(frames > 0.0) || !std::isfinite(frames)) return 0;
    // Held below 2^32 so that the cast cannot overflow.
    if (frames >= 4.0e9) return 4'000'000'000u;
    return static_cast<std::uint32_t>(std::lround(frames));
}

}  // namespace daw
