// The clip pool's row texts: numbers rounded from the interface's floats to one decimal, halves away
// from zero, the two forms of the info line, and the length a pattern without an entry reads.
#include "clippool/clip_pool_text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace zorvi {
namespace {

TEST(ClipPoolText, NumbersFromFloatsToOneDecimal)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {4.0f, "4"},
        {8.0f, "8"},
        {2.25f, "2.3"},  // an exact half goes up
        {1.25f, "1.3"},
        {2.04f, "2"},
        {2.5f, "2.5"},
        {3.0f, "3"},
        {0.15f, "0.2"},    // the float is just above 0.15 (the double 0.15 is just below and would give 0.1)
        {0.35f, "0.3"},    // and this float just below 0.35
        {-1.25f, "-1.3"},  // halves go away from zero on the negative side too
        {-0.04f, "0"},
        {123456.78f, "123456.8"},
        {1e-7f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(pool_number_text(c.value), c.text) << c.value;
    EXPECT_EQ(pool_number_text(2.25f, ","), "2,3");
}

TEST(ClipPoolText, InfoLineWithAndWithoutAPosition)
{
    EXPECT_EQ(pool_info_text("8", "2.3"), "Pos 8  \u00b7  Len 2.3");
    EXPECT_EQ(pool_info_text("0", "4"), "Pos 0  \u00b7  Len 4");
    EXPECT_EQ(pool_info_text("", "3"), "Len 3");
}

TEST(ClipPoolText, PatternLengthsAndTheFallback)
{
    struct Case {
        std::optional<float> length;
        const char* text;
    };
    const Case cases[] = {
        {16 * 0.25f, "4"}, {10 * 0.25f, "2.5"}, {12 * 0.25f, "3"}, {std::nullopt, "4"}, {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(pattern_length_text(c.length), c.text);
}

TEST(ClipPoolText, TheMarkupsCalls)
{
    const ClipPoolTextFormatter text;
    // A double from the markup is taken to single precision first: 0.15 becomes the float above it.
    EXPECT_EQ(text.number(0.15), QStringLiteral("0.2"));
    EXPECT_EQ(text.number(1.25, QStringLiteral(",")), QStringLiteral("1,3"));
    EXPECT_EQ(text.info(QStringLiteral("1.3"), QStringLiteral("4")), QStringLiteral("Pos 1.3  \u00b7  Len 4"));
    struct Case {
        int count, index;
        QVariant value;
        const char* text;
    };
    const Case cases[] = {
        {3, 0, QVariant(4.0), "4"},
        {3, 2, QVariant(2.5f), "2.5"},
        {2, 2, QVariant(), "4"},  // the lengths list is shorter than the names
        {2, -1, QVariant(8.0), "4"},
        {1, 0, QVariant(), "0"},  // a missing value counts as 0
        {1, 0, QVariant(QStringLiteral("x")), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.patternLength(c.count, c.index, c.value), QString::fromUtf8(c.text))
            << c.count << ' ' << c.index;
}

}  // namespace
}  // namespace zorvi
