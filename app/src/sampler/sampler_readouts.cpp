/*
 * Scales knob values linearly to display units and rounds them to text, with no state kept between
 * calls. The two-sided readouts first test for the centre, then write the side and the distance
 * from it. filter_dash stands apart and turns a dash's index into a position on one of three curve
 * shapes. Inputs are not clamped, so a value outside 0 … 1 gives a figure beyond the documented
 * range.
 */
#include "sampler/sampler_readouts.hpp"

#include "widgets/number_text.hpp"

#include <daw/core/text.hpp>

#include <algorithm>
#include <cmath>

namespace zorvi::sampler_readout {
namespace {

constexpr double kCentreTolerance = 0.000001;

std::string whole(double value) { return whole_text(value, NegativeZero::Keep); }

// Centre text, or the sign and |value − 0.5| × span rounded, then the unit.
std::string signed_offset(double value, double span, std::string_view centre, std::string_view unit)
{
    if (std::fabs(value - 0.5) < kCentreTolerance) return std::string(centre);
    // Each side subtracts so that the product is positive and the sign is written by hand:
    // tune(0.25) gives 0.25 × 48 = 12, so "-12 st".
    if (static_cast<float>(value) < 0.5f) return daw::joined({"-", whole((0.5 - value) * span), unit});
    return daw::joined({"+", whole((value - 0.5) * span), unit});
}

}  // namespace

std::string percent(double value) { return whole(value * 100) + "%"; }

std::string pan(double value)
{
    if (std::fabs(value - 0.5) < kCentreTolerance) return "C";
    if (static_cast<float>(value) < 0.5f) return daw::joined({"L ", whole((0.5 - value) * 200)});
    return daw::joined({"R ", whole((value - 0.5) * 200)});
}

std::string phase(double value) { return whole(value * 180) + "\u00B0"; }

std::string gain(double volume) { return daw::joined({"GAIN  ", whole((volume - 0.75) * 48), " dB"}); }

std::string milliseconds(double value, double full_scale) { return whole(value * full_scale) + " ms"; }

std::string tune(double value) { return signed_offset(value, 48, "0 st", " st"); }

std::string fine(double value) { return signed_offset(value, 200, "0 ct", " ct"); }

std::string octave(double value) { return signed_offset(value, 8, "0", ""); }

std::string cutoff(double value) { return whole(value * 19980 + 20) + " Hz"; }

std::string drive(double value) { return whole(value * 24) + " dB"; }

std::string lfo_rate(double rate, bool sync, std::string_view separator)
{
    if (sync) {
        if (rate < 0.25) return "1/16";
        if (rate < 0.5) return "1/8";
        if (rate < 0.75) return "1/4";
        return "1/2";
    }
    // The rounded sum counts tenths of a hertz: rate 1 gives 20, so "2 Hz".
    return shortest_text(round_half_away(rate * 19.9 + 0.1) / 10, separator) + " Hz";
}

FilterDash filter_dash(FilterCurve curve, double k, double cutoff_value, double resonance, double section_width)
{
    const double t = k / 31;
    const double span = section_width - 204;
    FilterDash dash;
    dash.x = t * span;
    // Dashes start span / 31 apart, and the extra 1 makes neighbours overlap so the curve shows no
    // gaps. The floor of 1 matters once section_width falls below 204 and span turns negative.
    dash.width = std::max(1.0, span / 31 + 1);
    switch (curve) {
    case FilterCurve::LowPass: dash.y = 100 * (0.12 + 0.76 * cutoff_value * t); break;
    case FilterCurve::HighPass: dash.y = 100 * (0.88 - 0.76 * cutoff_value * t); break;
    case FilterCurve::BandPass:
        // y is smallest where t meets the cutoff: 78 − 31 = 47 at resonance 0, and 78 − 93 = −15
        // at resonance 1.
        dash.y = 100 * (0.78 - 0.62 * (resonance + 0.5) * (1 - std::fabs(t - cutoff_value)));
        break;
    }
    return dash;
}

}  // namespace zorvi::sampler_readout
