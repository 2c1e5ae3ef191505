/*
 * Checks the conversions between numbers and display text: rounding, whole, shortest and
 * fixed-decimal forms, and the reading of typed input. Each test loops over its own table of
 * values and expected results, and some add single checks for what a table cannot show, such as a
 * NaN result or another decimal separator.
 */
#include "widgets/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zorvi {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A float property widened to double, the way the readouts' formulas see it.
double widened(float value) { return static_cast<double>(value); }

TEST(NumberText, RoundsHalvesAwayFromZero)
{
    struct Case {
        double value, away;
    };
    // Two values catch rounding done by adding 0.5 and cutting off. 0.49999999999999994 is the
    // double just below one half, and the addition would lift it to 1. 4503599627370497 is 2^52 +
    // 1, where doubles are 1 apart, and the addition would move it to the next even number.
    const std::vector<Case> cases = {
        {2.5, 3},
        {3.5, 4},
        {-2.5, -3},
        {0.5, 1},
        {1.5, 2},
        {2.4999999, 2},
        {-1.5, -2},
        {0.49999999999999994, 0},
        {1e300, 1e300},
        {-7.25, -7},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) EXPECT_EQ(round_half_away(c.value), c.away) << c.value;
    // A negative value that rounds to zero is −0.
    EXPECT_TRUE(std::signbit(round_half_away(-0.3)));
    // NaN never compares equal, even to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(round_half_away(nan)));
}

TEST(NumberText, WritesWholeNumbersWithOrWithoutTheSignOfZero)
{
    struct Case {
        double value;
        const char* keep;
        const char* drop;
    };
    // The sign of zero matters only after rounding: 0.745 × 48 − 36 is about −0.24 and becomes −0,
    // while −0.5 rounds to −1 and keeps its sign in both modes. −2147483649 is one below the
    // 32-bit integer range.
    const std::vector<Case> cases = {
        {12, "12", "12"},
        {-36, "-36", "-36"},
        {2.5, "3", "3"},
        {-2.5, "-3", "-3"},
        {0.48, "0", "0"},
        {-0.3, "-0", "0"},
        {-0.0, "-0", "0"},
        {-0.5, "-1", "-1"},
        // A gain of volume × 48 − 36 dB just below the centre: a negative product that rounds to zero.
        {widened(0.745f) * 48 - 36, "-0", "0"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {-2147483649.0, "-2147483649", "-2147483649"},
        {nan, "NaN", "NaN"},
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole_text(c.value, NegativeZero::Keep), c.keep) << c.value;
        EXPECT_EQ(whole_text(c.value, NegativeZero::Drop), c.drop) << c.value;
    }
}

TEST(NumberText, WritesTheShortestFormThatReadsBackAsTheStoredFloat)
{
    struct Case {
        double value;
        const char* text;
    };
    // Below 2^24 the value is first narrowed to a float, so 0.30000000000000004 prints as 0.3.
    // There 16777215.5 lies midway between two floats and goes to the even one, 16777216.
    const std::vector<Case> cases = {
        {4, "4"},
        {-3.5, "-3.5"},
        {6, "6"},
        {round_half_away(2.25 * 10) / 10, "2.3"},  // a clip length of 2.25 beats to one decimal
        {0.1 + 0.2, "0.3"},                        // as a float it is 0.3's float
        {0.1, "0.1"},
        {0.7, "0.7"},
        {1e-7, "0.0000001"},  // never an exponent
        {1e-50, "0"},         // below the smallest float
        {-0.0, "-0"},
        {16777215.5, "16777216"},    // the nearest float
        {16777216.5, "16777216.5"},  // from 2^24 on, the double's own digits
        {123456789.125, "123456789.125"},
        {1e20, "100000000000000000000"},
        {nan, "NaN"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortest_text(c.value), c.text) << c.value;
    EXPECT_EQ(shortest_text(-3.5, ","), "-3,5");
    EXPECT_EQ(shortest_text(7, ","), "7");
}

TEST(NumberText, WritesFixedDecimalsRoundedFromTheExactValue)
{
    struct Case {
        double value;
        int decimals;
        const char* even;
        const char* away;
    };
    // The two modes differ only on exact ties whose lower digit is even: 0.0625 gives 0.062 or
    // 0.063, but 0.375 gives 0.38 both ways. The volume 0.5625 is exact in binary, so its −26.25
    // dB is a true tie. A negative value rounded to zero keeps its minus sign.
    const std::vector<Case> cases = {
        {0.0625, 3, "0.062", "0.063"},  // exact ties
        {0.125, 2, "0.12", "0.13"},
        {0.375, 2, "0.38", "0.38"},
        {2.5, 0, "2", "3"},
        {3.5, 0, "4", "4"},
        {-2.5, 0, "-2", "-3"},
        {99.5, 0, "100", "100"},
        {9.75, 1, "9.8", "9.8"},
        {-0.5, 0, "-0", "-1"},
        {2.675, 2, "2.67", "2.67"},  // stored just below the half: no tie
        {1.005, 2, "1.00", "1.00"},
        {0.3, 1, "0.3", "0.3"},
        // The mixer's dB readout, volume × 60 − 60 from the float volume.
        {widened(0.5625f) * 60 - 60, 1, "-26.2", "-26.3"},
        {widened(0.9375f) * 60 - 60, 1, "-3.8", "-3.8"},
        {widened(0.9995f) * 60 - 60, 1, "-0.0", "-0.0"},
        {widened(0.8f) * 60 - 60, 1, "-12.0", "-12.0"},
        {widened(1.0f) * 60 - 60, 1, "0.0", "0.0"},
        // The mixer's pan, (0.5 − pan) × 100 to a whole number.
        {(0.5 - widened(0.375f)) * 100, 0, "12", "13"},
        {(0.5 - widened(0.125f)) * 100, 0, "38", "38"},
        {-0.0, 1, "-0.0", "-0.0"},
        {1e20, 2, "100000000000000000000.00", "100000000000000000000.00"},
        {1.5, -3, "2", "2"},  // decimals held within 0 … 20
        {0.1, 50, "0.10000000000000000555", "0.10000000000000000555"},
        {nan, 1, "NaN", "NaN"},
        {-inf, 2, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixed_text(c.value, c.decimals, Ties::Even), c.even) << c.value << " to " << c.decimals;
        EXPECT_EQ(fixed_text(c.value, c.decimals, Ties::AwayFromZero), c.away) << c.value << " to " << c.decimals;
    }
    EXPECT_EQ(fixed_text(-3.75, 1, Ties::Even, ","), "-3,8");
    EXPECT_EQ(fixed_text(4, 0, Ties::Even, ","), "4");
    // 1e300 has 301 digits before the point, and the text must hold them all.
    EXPECT_EQ(fixed_text(1e300, 0, Ties::Even).size(), 301u);
}

TEST(NumberText, ReadsTypedNumbersInDecimalWithEitherSeparator)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Has to outlive the table, which keeps only the pointer from c_str().
    const std::string huge(400, '9');  // beyond every finite double
    // An empty optional means the whole text is refused. Outer white space, one sign and one
    // separator at either end of the digits are accepted; exponents, hex, grouping and inner
    // spaces are not. Zero and −0 compare equal, so the "-0" case does not check the sign.
    const std::vector<Case> cases = {
        {"95", 95},  {"95,5", 95.5},     {"95.5", 95.5},   {" -6,5 ", -6.5}, {"+3", 3},       {"12.", 12},
        {",5", 0.5}, {"-0", -0.0},       {"007", 7},       {"\t120\n", 120}, {"", {}},        {"  ", {}},
        {"-", {}},   {".", {}},          {"0x20", {}},     {"1e2", {}},      {"1.000,5", {}}, {"9 5", {}},
        {"inf", {}}, {"nan", {}},        {"Infinity", {}}, {"--1", {}},      {"1-", {}},      {"abc", {}},
        {"½", {}},   {huge.c_str(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(typed_number(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace zorvi
