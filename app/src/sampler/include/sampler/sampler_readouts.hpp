// The sampler panel's readouts and the dashes of its filter curves, Qt-free. Knob values are 0 … 1;
// units appear only in these texts. Whole numbers round halves away from zero and a negative product
// that rounds to zero keeps its minus sign ("GAIN  -0 dB" at volume 0.745); every figure is written by
// number_text, never by the markup's own arithmetic.
//
// The signed readouts (tune, fine, octave, pan) read the centre when the value lies within 0.000001 of
// 0.5 in double precision; otherwise the side is chosen in single precision, the precision the knob
// stores, and the sign is written whatever the magnitude rounds to ("+0 st" at 0.505).
#pragma once

#include <string>
#include <string_view>

namespace zorvi::sampler_readout {

std::string percent(double value);                          // "75%": volume, width, sustain, resonance, LFO depth
std::string pan(double value);                              // "C", "L 100", "R 3"
std::string phase(double value);                            // "0°" … "180°"
std::string gain(double volume);                            // "GAIN  0 dB", relative to volume 0.75, −36 … +12 dB
std::string milliseconds(double value, double full_scale);  // "10 ms": value × full_scale
std::string tune(double value);                             // "0 st", "-24 st", "+24 st"
std::string fine(double value);                             // "0 ct", "-100 ct", "+100 ct"
std::string octave(double value);                           // "0", "-4", "+4"
std::string cutoff(double value);                           // "20 Hz" … "20000 Hz"
std::string drive(double value);                            // "0 dB" … "24 dB"
// The LFO rate: a note division while synced ("1/16" below 0.25, "1/8", "1/4", "1/2" from 0.75),
// else round(rate × 19.9 + 0.1) / 10 in the shortest form with the given separator: "0.7 Hz".
std::string lfo_rate(double rate, bool sync, std::string_view separator = ".");

// One dash of a filter response curve: 32 dashes, k = 0 … 31, in a display `section_width` − 204 wide
// and 100 high. A curve that is not the section's type is not shown.
enum class FilterCurve { LowPass, HighPass, BandPass };
struct FilterDash {
    double x = 0;
    double y = 0;
    double width = 1;
};
FilterDash filter_dash(FilterCurve curve, double k, double cutoff, double resonance, double section_width);

}  // namespace zorvi::sampler_readout
