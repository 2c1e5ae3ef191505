// The volume law between fader position, dB and gain: the typed entry, the readout, the scale marks and the render
// all go through it, so a fault here is a level the user sees but does not hear.
#include <daw/core/volume_law.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace daw {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(VolumeLaw, TypedDecibelsBecomeFaderPositions)
{
    struct Case {
        double db;
        float position;
    };
    const Case cases[] = {
        {6.0, 1.0f},   {12.0, 1.0f},    {99.0, 1.0f},  {kInf, 1.0f},   {3.0, 0.875f},     {0.0, 0.75f},
        {-0.0, 0.75f}, {-6.0, 0.675f},  {-12.0, 0.6f}, {-24.0, 0.45f}, {-30.0, 0.375f},   {-60.0, 0.0f},
        {-75.0, 0.0f}, {-1000.0, 0.0f}, {-kInf, 0.0f}, {1.2, 0.8f},    {-59.9, 0.00125f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(volume_db_to_position(c.db), c.position) << c.db << " dB";
    EXPECT_TRUE(std::isnan(volume_db_to_position(kNaN)));
}

TEST(VolumeLaw, TheReadoutIsTheEntrysInverse)
{
    struct Case {
        double position;
        double db;
    };
    const Case cases[] = {
        {1.0, 6.0},    {0.875, 3.0}, {0.8, 1.2},    {0.75, 0.0}, {0.675, -6.0},   {0.6, -12.0},
        {0.45, -24.0}, {0.0, -60.0}, {-0.5, -60.0}, {1.5, 6.0},  {0.5625, -15.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(volume_position_to_db(c.position), c.db, 1e-9) << "position " << c.position;
    EXPECT_TRUE(std::isnan(volume_position_to_db(kNaN)));
}

// Every value the entry can take with one decimal comes back as itself once stored as a 32-bit position and read
// out again to one decimal: what the user types is what the strip then shows.
TEST(VolumeLaw, EveryOneDecimalEntryReadsBackAsTyped)
{
    for (int tenths = -599; tenths <= 60; ++tenths) {
        const double typed = tenths / 10.0;
        const float stored = volume_db_to_position(typed);
        const double shown = volume_position_to_db(static_cast<double>(stored));
        char want[16];
        char got[16];
        std::snprintf(want, sizeof want, "%.1f", typed);
        std::snprintf(got, sizeof got, "%.1f", shown);
        EXPECT_STREQ(got, want) << "typed " << typed << " stored " << stored;
    }
}

TEST(VolumeLaw, GainIsTheDecibelsTheStripShows)
{
    struct Case {
        float position;
        float gain;
    };
    const Case cases[] = {
        {0.75f, 1.0f},          {0.6f, 0.251188643f},  // -12 dB
        {0.675f, 0.501187234f},                        // -6 dB
        {1.0f, 1.99526231f},                           // +6 dB
        {0.0001f, 0.00100184f},                        // just above the floor: -59.992 dB
        {0.0f, 0.0f},                                  // the bottom is silence
        {-1.0f, 0.0f},          {2.0f, 1.99526231f},
    };
    for (const Case& c : cases) EXPECT_NEAR(volume_position_to_gain(c.position), c.gain, 1e-6f) << c.position;
    EXPECT_EQ(volume_position_to_gain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // -12 dB below unity in the gain itself, as a capture would measure it.
    EXPECT_NEAR(20.0 * std::log10(volume_position_to_gain(volume_db_to_position(-12.0))), -12.0, 1e-5);
}

// The fader's scale marks stand where the law puts their levels on a 142 px travel (top = position 1).
TEST(VolumeLaw, ScaleMarksSitAtTheirLevels)
{
    struct Case {
        double db;
        double y;
    };
    const Case cases[] = {{6.0, 0.0},    {3.0, 17.75},  {0.0, 35.5},   {-6.0, 46.15},
                          {-12.0, 56.8}, {-24.0, 78.1}, {-60.0, 142.0}};
    for (const Case& c : cases)
        EXPECT_NEAR((1.0 - static_cast<double>(volume_db_to_position(c.db))) * 142.0, c.y, 1e-4) << c.db << " dB";
}

}  // namespace
}  // namespace daw
