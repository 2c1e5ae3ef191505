// The browser row's size text, as the size column shows it: by range, and "Drive" for a drive without
// a size. (The rows' layouts are tested on the markup itself, tst_browser_row.qml and the browsers'.)
#include "explorer/file_size_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zorvi {
namespace {

TEST(FileSizeText, ByRangeAndDrive)
{
    struct Case {
        std::int64_t bytes;
        bool drive;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "Drive"},
        {0, false, "\u2014"},
        {-1, true, "Drive"},
        {-7, false, "\u2014"},
        {1, false, "1 B"},
        {1023, true, "1023 B"},
        {1024, false, "1 KB"},
        {1535, false, "1 KB"},
        {1048575, false, "1023 KB"},
        {1048576, false, "1 MB"},
        {3221225472, false, "3072 MB"},
        {5368709120, false, "5120 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_size_text(c.bytes, c.drive), c.text) << c.bytes;
}

TEST(FileSizeText, TheMarkupsNumbers)
{
    const FileSizeTextFormatter format;
    EXPECT_EQ(format.of(3221225472.0, false), QStringLiteral("3072 MB"));
    EXPECT_EQ(format.of(std::numeric_limits<double>::quiet_NaN(), true), QStringLiteral("Drive"));
    EXPECT_EQ(format.of(1e300, false), QStringLiteral("8796093022207 MB"));  // the largest 64-bit size
}

}  // namespace
}  // namespace zorvi
