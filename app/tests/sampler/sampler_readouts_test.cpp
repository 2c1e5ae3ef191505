/*
 * Checks the texts that the sampler shows for knob values from 0 to 1, and the geometry of the
 * dashes that draw its filter curve. Most tests hand a table to one shared helper, which runs each
 * formatter on its value and compares the strings exactly. The synced LFO rate and the dashes take
 * more inputs than one value, so they have tables and loops of their own. The tests share no state
 * and can run in any order.
 */
#include "sampler/sampler_readouts.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvi::sampler_readout {
namespace {

// A knob value as the knob stores it after a drag (single precision), widened for the formulas.
double f(float value) { return static_cast<double>(value); }

struct Case {
    const char* readout;
    std::function<std::string(double)> text;
    double value;
    std::string expected;
};

// Fixes the full scale so that the two-argument formatter fits the one-argument slot of a case.
// The scale is captured by value, because the returned function outlives this call.
std::function<std::string(double)> ms(double full_scale)
{
    return [full_scale](double v) { return milliseconds(v, full_scale); };
}

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) EXPECT_EQ(c.text(c.value), c.expected) << c.readout << " at " << c.value;
}

TEST(SamplerReadouts, LevelGroup)
{
    // Pan doubles the distance from 0.5, so 0.25 reads "L 50"; 0.5000005 still counts as centre,
    // but 0.4999 already shows a side. Gain runs in a straight line from -36 to 12 dB: 0.745 gives
    // -0.24, which rounds to zero and keeps its minus sign.
    check({
        {"volume", percent, 0.75, "75%"},
        {"volume", percent, 1, "100%"},
        {"volume", percent, 0, "0%"},
        {"width", percent, 1, "100%"},
        {"pan", pan, 0.5, "C"},
        {"pan", pan, 0.5000005, "C"},
        {"pan", pan, 0.4999, "L 0"},
        {"pan", pan, f(0.4999f), "L 0"},
        {"pan", pan, 0, "L 100"},
        {"pan", pan, 0.25, "L 50"},
        {"pan", pan, 1, "R 100"},
        {"pan", pan, 0.6, "R 20"},
        {"phase", phase, 0, "0\u00B0"},
        {"phase", phase, 0.5, "90\u00B0"},
        {"phase", phase, 1, "180\u00B0"},
        {"gain", gain, 0.75, "GAIN  0 dB"},
        {"gain", gain, 1, "GAIN  12 dB"},
        {"gain", gain, 0, "GAIN  -36 dB"},
        {"gain", gain, 0.76, "GAIN  0 dB"},
        {"gain", gain, 0.745, "GAIN  -0 dB"},
        {"gain", gain, f(0.745f), "GAIN  -0 dB"},
        {"gain", gain, 0.5, "GAIN  -12 dB"},
    });
}

TEST(SamplerReadouts, AmpEnvelope)
{
    // Halves round up: 0.0005 of 1000 ms is 0.5 and reads "1 ms", while 0.0004 reads "0 ms".
    check({
        {"attack", ms(1000), 0.01, "10 ms"},
        {"decay", ms(1000), 0.2, "200 ms"},
        {"sustain", percent, 0.8, "80%"},
        {"release", ms(1000), 0.25, "250 ms"},
        {"attack", ms(1000), 0.0004, "0 ms"},
        {"attack", ms(1000), 0.0005, "1 ms"},
        {"release", ms(1000), 1, "1000 ms"},
        {"sustain", percent, 1, "100%"},
        {"attack", ms(1000), f(0.01f), "10 ms"},
    });
}

TEST(SamplerReadouts, PitchGroup)
{
    // Tune spans 48 semitones around 0.5, so 0.505 gives 0.24 and reads "+0 st". Only a value very
    // near the centre, such as 0.4999999, loses its sign.
    check({
        {"tune", tune, 0.5, "0 st"},        {"tune", tune, 0, "-24 st"},         {"tune", tune, 1, "+24 st"},
        {"tune", tune, 0.505, "+0 st"},     {"tune", tune, 0.4999999, "0 st"},   {"tune", tune, 0.25, "-12 st"},
        {"fine", fine, 0.5, "0 ct"},        {"fine", fine, 0, "-100 ct"},        {"fine", fine, 1, "+100 ct"},
        {"fine", fine, f(0.75f), "+50 ct"}, {"octave", octave, 0.5, "0"},        {"octave", octave, 0, "-4"},
        {"octave", octave, 1, "+4"},        {"octave", octave, 0.4999, "-0"},    {"octave", octave, 0.625, "+1"},
        {"glide", ms(2000), 0, "0 ms"},     {"glide", ms(2000), 0.0004, "1 ms"}, {"glide", ms(2000), 0.00024, "0 ms"},
        {"glide", ms(2000), 1, "2000 ms"},
    });
}

TEST(SamplerReadouts, FilterSection)
{
    // Cutoff is linear in hertz, not logarithmic: 20 + 0.25 * 19980 = 5015.
    check({
        {"cutoff", cutoff, 0, "20 Hz"},
        {"cutoff", cutoff, 0.25, "5015 Hz"},
        {"cutoff", cutoff, 0.5, "10010 Hz"},
        {"cutoff", cutoff, 0.75, "15005 Hz"},
        {"cutoff", cutoff, 1, "20000 Hz"},
        {"resonance", percent, 0, "0%"},
        {"resonance", percent, 0.125, "13%"},
        {"drive", drive, 0, "0 dB"},
        {"drive", drive, 0.0625, "2 dB"},
        {"drive", drive, 0.5, "12 dB"},
        {"drive", drive, 1, "24 dB"},
    });
}

TEST(SamplerReadouts, LfoRateInHertzAndInNoteDivisions)
{
    struct RateCase {
        double rate;
        bool sync;
        std::string expected;
    };
    // Free-running, the rate is twice the knob value, and a whole number drops its decimal.
    // Synced, the knob has four equal steps whose lower edge belongs to the step: 0.2499 is
    // "1/16", 0.25 is "1/8", and 1 stays in the last step.
    const std::vector<RateCase> cases = {
        {0.35, false, "0.7 Hz"}, {f(0.35f), false, "0.7 Hz"}, {0.5, false, "1 Hz"},   {1, false, "2 Hz"},
        {0, false, "0 Hz"},      {0.2, false, "0.4 Hz"},      {0.2499, true, "1/16"}, {0, true, "1/16"},
        {0.25, true, "1/8"},     {0.4999, true, "1/8"},       {0.5, true, "1/4"},     {0.75, true, "1/2"},
        {1, true, "1/2"},
    };
    for (const RateCase& c : cases) EXPECT_EQ(lfo_rate(c.rate, c.sync), c.expected) << c.rate << " sync " << c.sync;
    // The last argument replaces the decimal point in the text.
    EXPECT_EQ(lfo_rate(0.35, false, ","), "0,7 Hz");
    check({{"depth", percent, 0, "0%"}, {"depth", percent, 0.5, "50%"}, {"depth", percent, 1, "100%"}});
}

TEST(SamplerReadouts, FilterCurveDashes)
{
    struct DashCase {
        FilterCurve curve;
        double k, cutoff, resonance, section_width;
        double x, y, width;
    };
    // At a section width of 320, dashes 0 to 31 spread over 320 - 204 = 116 px. Each is one step
    // plus 1 px wide, so neighbours overlap.
    const double w320 = 116.0 / 31 + 1;
    // The last two rows hold the width at its minimum of 1: a section of 100 px gives a span of
    // -104, and x follows it below zero. The band-pass row at -14.25 shows that y is not held at
    // zero either.
    const std::vector<DashCase> cases = {
        {FilterCurve::LowPass, 0, 0, 0, 320, 0, 12, w320},
        {FilterCurve::LowPass, 31, 0, 0, 320, 116, 12, w320},
        {FilterCurve::LowPass, 31, 1, 0, 320, 116, 88, w320},
        {FilterCurve::HighPass, 0, 1, 0, 320, 0, 88, w320},
        {FilterCurve::HighPass, 31, 1, 0, 320, 116, 12, w320},
        {FilterCurve::HighPass, 31, 0, 0, 320, 116, 88, w320},
        {FilterCurve::BandPass, 0, 0, 0, 320, 0, 47, w320},
        {FilterCurve::BandPass, 31, 0, 0, 320, 116, 78, w320},
        {FilterCurve::BandPass, 23, 0.75, 1, 320, 116.0 * 23 / 31, -14.25, w320},
        {FilterCurve::LowPass, 31, 0.5, 0, 100, -104, 50, 1},
        {FilterCurve::LowPass, 0, 0.5, 0, 204, 0, 12, 1},
    };
    for (const DashCase& c : cases) {
        const FilterDash dash = filter_dash(c.curve, c.k, c.cutoff, c.resonance, c.section_width);
        // Built once and streamed into all three expectations, so a failure names its curve and
        // dash.
        const auto where = testing::Message() << "curve " << static_cast<int>(c.curve) << " k " << c.k;
        EXPECT_NEAR(dash.x, c.x, 1e-9) << where;
        EXPECT_NEAR(dash.y, c.y, 1e-9) << where;
        EXPECT_NEAR(dash.width, c.width, 1e-9) << where;
    }
}

}  // namespace
}  // namespace zorvi::sampler_readout
