// The explorer browsers' texts and layouts as their markup asks for them: the size column's text, and
// the box layouts of the browser row, the file table's toolbar and the chip bands at the widths the
// panel gives them (288 at its default width, 300 and the bands' own thresholds).
#include "markup/file_size_text.hpp"
#include "widgets/box_layout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace zorvi {
namespace {

// A size above zero is written out whatever the drive flag says, so 1023 with the flag set reads
// "1023 B"; at zero and below the flag chooses between "Drive" and a dash.
TEST(FileSizeText, ByRangeAndDrive) {
    struct Case {
        std::int64_t bytes;
        bool drive;
        const char* text;
    };
    // Remainders are dropped, not rounded: 1535 bytes read "1 KB" and 1048575 read "1023 KB".
    // Sizes past 1024 MB stay in MB.
    const Case cases[] = {
        {0, true, "Drive"},          {0, false, "\u2014"},         {-1, true, "Drive"},
        {-7, false, "\u2014"},       {1, false, "1 B"},            {1023, true, "1023 B"},
        {1024, false, "1 KB"},       {1535, false, "1 KB"},        {1048575, false, "1023 KB"},
        {1048576, false, "1 MB"},    {3221225472, false, "3072 MB"}, {5368709120, false, "5120 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_size_text(c.bytes, c.drive), c.text) << c.bytes;
}

// Sizes arrive here as doubles, so values no integer can hold still need a text. NaN falls in with
// the sizes that are not positive, and 1e300 is held to 2^63 - 1.
TEST(FileSizeText, TheMarkupsNumbers) {
    const FileSizeTextFormatter format;
    EXPECT_EQ(format.of(3221225472.0, false), QStringLiteral("3072 MB"));
    EXPECT_EQ(format.of(std::numeric_limits<double>::quiet_NaN(), true), QStringLiteral("Drive"));
    EXPECT_EQ(format.of(1e300, false), QStringLiteral("8796093022207 MB"));  // the largest 64-bit size
}

struct Placed {
    float pos;
    float size;
};

void expect_spans(const std::vector<BoxSpan>& got, const std::vector<Placed>& want, const char* what) {
    // Stops before the loop could index past a shorter result. A failed ASSERT leaves only this
    // helper, so the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].pos, want[i].pos, 0.01) << what << ", cell " << i;
        EXPECT_NEAR(got[i].size, want[i].size, 0.01) << what << ", cell " << i;
    }
}

// A browser row whose name is 60 px of text (82 with the icon), type 20, extension 14, size 26 and
// date 60: 250 px with the padding and gaps, the rest shared 4 : 1 : 1 : 1.5 : 2.
TEST(BrowserLayouts, RowColumnsShareTheSpareWidthByStretch) {
    const std::vector<BoxCell> row{{22, 82, kBoxUnbounded, 4},
                                   {0, 20, kBoxUnbounded, 1},
                                   {0, 14, kBoxUnbounded, 1},
                                   {0, 26, kBoxUnbounded, 1.5f},
                                   {0, 60, kBoxUnbounded, 2}};
    struct Case {
        float width;
        std::vector<Placed> spans;
    };
    // At 288 the spare 38 px over a stretch total of 9.5 gives 4 px a unit, so the name grows by
    // 16 to 98. At 200 the missing 50 px is taken back by the same weights, about 5.263 a unit,
    // and the name drops to 60.947.
    const Case cases[] = {
        {288, {{8, 98}, {114, 24}, {146, 18}, {172, 32}, {212, 68}}},
        {300, {{8, 103.053f}, {119.053f, 25.263f}, {152.316f, 19.263f}, {179.579f, 33.895f}, {221.474f, 70.526f}}},
        {200, {{8, 60.947f}, {76.947f, 14.737f}, {99.684f, 8.737f}, {116.421f, 18.105f}, {142.526f, 49.474f}}},
    };
    for (const Case& c : cases)
        expect_spans(solve_box_layout(row, c.width, 8, 8, 8, BoxAlignment::Stretch), c.spans, "row");
}

TEST(BrowserLayouts, TheToolbarsPathTakesTheRest) {
    const std::vector<BoxCell> toolbar{fixed_box_cell(28), fixed_box_cell(28), fixed_box_cell(28), fixed_box_cell(28),
                                       fixed_box_cell(1),  {0, 40, kBoxUnbounded, 1}};
    // Padding of 4 at each end, five gaps of 2 and 113 px of fixed cells leave 300 - 8 - 10 - 113
    // = 169 for the path.
    expect_spans(solve_box_layout(toolbar, 300, 2, 4, 4, BoxAlignment::Stretch),
                 {{4, 28}, {34, 28}, {64, 28}, {94, 28}, {124, 1}, {127, 169}}, "toolbar 300");
    expect_spans(solve_box_layout(toolbar, 288, 2, 4, 4, BoxAlignment::Stretch),
                 {{4, 28}, {34, 28}, {64, 28}, {94, 28}, {124, 1}, {127, 157}}, "toolbar 288");
}

TEST(BrowserLayouts, ChipBandsSpreadWhenWideAndOverflowWhenNarrow) {
    const std::vector<BoxCell> plugin{fixed_box_cell(45), fixed_box_cell(55), fixed_box_cell(48), fixed_box_cell(48)};
    const std::vector<BoxCell> media(5, fixed_box_cell(48));
    struct Case {
        const std::vector<BoxCell>* chips;
        float width;
        std::vector<float> xs;
    };
    // The plugin chips total 196 px, so 300 leaves 104 for three gaps of 34.667. At 205 the gaps
    // are exactly the 3 px minimum; at 180 they stay there and the last chip runs past the edge.
    // The media chips reach that minimum at 252.
    const Case cases[] = {
        {&plugin, 300, {0, 79.667f, 169.333f, 252}},
        {&plugin, 205, {0, 48, 106, 157}},
        {&plugin, 180, {0, 48, 106, 157}},
        {&media, 288, {0, 60, 120, 180, 240}},
        {&media, 252, {0, 51, 102, 153, 204}},
        {&media, 200, {0, 51, 102, 153, 204}},
    };
    for (const Case& c : cases) {
        const std::vector<BoxSpan> spans = solve_box_layout(*c.chips, c.width, 3, 0, 0, BoxAlignment::SpaceBetween);
        ASSERT_EQ(spans.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(spans[i].pos, c.xs[i], 0.001) << c.width << " wide, chip " << i;
    }
}

}  // namespace
}  // namespace zorvi
