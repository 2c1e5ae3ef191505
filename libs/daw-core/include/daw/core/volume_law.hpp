#pragma once
// The volume law: one rule between a channel's fader position (its stored `volume`, 0 … 1), the level in dB that
// the strip shows and the user types, and the linear gain the render multiplies by. Every view that shows or edits
// a channel volume and the render that applies it go through these three functions, so the dB on screen is the
// gain the audio gets.
//
//   position 0          silence (shown as the law's floor, -60 dB)
//   position 0 … 0.75   -60 dB … 0 dB, linear in dB
//   position 0.75 … 1   0 dB … +6 dB, linear in dB
//
//   daw::volume_db_to_position(-12.0)  == 0.6f
//   daw::volume_position_to_db(0.875)  == 3.0
//   daw::volume_position_to_gain(0.75) == 1.0f

namespace daw {

inline constexpr double kVolumeFloorDb = -60.0;
inline constexpr double kVolumeCeilingDb = 6.0;
inline constexpr double kVolumeUnityPosition = 0.75;  // 0 dB

// The fader position of a level in dB, clamped to -60 … +6 dB first (-60 and below give 0). Not a number stays not
// a number: callers refuse it rather than guess.
float volume_db_to_position(double db);

// The level in dB at a fader position, the inverse of the above: a position outside 0 … 1 is held within it, so the
// result lies in -60 … +6. Not a number stays not a number.
double volume_position_to_db(double position);

// The linear gain at a fader position: 0 at 0 (silence, not the floor's 0.001) and below, 10^(dB / 20) above it,
// 1 at 0.75 and about 1.995 at 1 and above. Not a number is silence.
float volume_position_to_gain(float position);

}  // namespace daw
