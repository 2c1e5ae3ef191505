/*
 * Converts between decibels, a position from 0 to 1 and linear gain, using one straight line below
 * 0 dB and another above it.
 */
#include <daw/core/volume_law.hpp>

#include <algorithm>
#include <cmath>

namespace daw {

float volume_db_to_position(double db)
{
    if (std::isnan(db)) return static_cast<float>(db);
    const double d = std::clamp(db, kVolumeFloorDb, kVolumeCeilingDb);
    if (d <= kVolumeFloorDb) return 0.0f;
    // Both lines give kVolumeUnityPosition at 0 dB, so they meet without a jump.
    if (d <= 0.0) return static_cast<float>((d - kVolumeFloorDb) / -kVolumeFloorDb * kVolumeUnityPosition);
    return static_cast<float>(kVolumeUnityPosition + d / kVolumeCeilingDb * (1.0 - kVolumeUnityPosition));
}

double volume_position_to_db(double position)
{
    if (std::isnan(position)) return position;
    const double p = std::clamp(position, 0.0, 1.0);
    if (p <= kVolumeUnityPosition) return p / kVolumeUnityPosition * -kVolumeFloorDb + kVolumeFloorDb;
    return (p - kVolumeUnityPosition) / (1.0 - kVolumeUnityPosition) * kVolumeCeilingDb;
}

float volume_position_to_gain(float position)
{
    // Position 0 is true silence, not the small gain that the floor in decibels would give.
    if (!(position > 0.0f)) return 0.0f;  // NaN included
    return static_cast<float>(std::pow(10.0, volume_position_to_db(position) / 20.0));
}

}  // namespace daw
