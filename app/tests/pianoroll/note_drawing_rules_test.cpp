// Where notes are drawn on the grid and in the velocity lane, and which note a point falls on.
#include "pianoroll/note_drawing_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorvi {
namespace {

daw::Note note(std::int32_t id, std::int32_t pitch, float start, float length, std::int32_t velocity = 100)
{
    return {id, pitch, start, length, velocity};
}

void expect_box(const Box& got, const Box& want, const char* what)
{
    EXPECT_DOUBLE_EQ(got.x, want.x) << what;
    EXPECT_DOUBLE_EQ(got.y, want.y) << what;
    EXPECT_DOUBLE_EQ(got.width, want.width) << what;
    EXPECT_DOUBLE_EQ(got.height, want.height) << what;
}

TEST(NoteDrawingRules, BlocksStandOnTheirBeatAndRowAsScrolledAndZoomed)
{
    struct Case {
        const char* what;
        daw::Note note;
        GridView view;
        Box box;
    };
    const Case cases[] = {
        {"at the start", note(1, 120, 1, 1), {80, 20, 0, 0, 127}, {80, 140, 80, 20}},
        {"scrolled", note(1, 120, 1, 1), {80, 20, 30, 100, 127}, {50, 40, 80, 20}},
        {"zoomed", note(1, 60, 2, 0.5f), {88, 22, 0, 0, 127}, {176, 67 * 22, 44, 22}},
        {"a very short note stays 6 px wide", note(1, 127, 0, 0.05f), {80, 20, 0, 0, 127}, {0, 0, 6, 20}},
    };
    for (const Case& c : cases) expect_box(block_box(c.note, c.view), c.box, c.what);
}

TEST(NoteDrawingRules, APointFallsOnTheLastBlockDrawnThereAndTheRightEdgeResizes)
{
    const GridView view{80, 20, 0, 0, 127};
    // Two notes overlapping on one row, a third on the row below.
    const std::vector<daw::Note> notes = {note(1, 120, 1, 2), note(2, 120, 2, 0.5f), note(3, 119, 1, 1)};
    struct Case {
        double x, y;
        int row;
    };
    const Case cases[] = {
        {85, 145, 0},                                 // the first note alone
        {165, 145, 1},                                // where both lie: the later, drawn over it
        {199, 159, 1},                                // right and bottom edges in the block's last pixels
        {200, 145, 0},                                // past the second note's end, the first goes on
        {239, 145, 0}, {240, 145, -1}, {85, 160, 2},  // the row below is another pitch
        {79, 145, -1},                                // left of every note
        {85, 139, -1},                                // the row above
    };
    for (const Case& c : cases) EXPECT_EQ(block_at(notes, view, c.x, c.y), c.row) << c.x << ", " << c.y;

    const Box block = block_box(notes[0], view);  // 80 … 240
    EXPECT_FALSE(on_resize_edge(block, 233.9));
    EXPECT_TRUE(on_resize_edge(block, 234));
    EXPECT_EQ(block_at({}, view, 85, 145), -1);
}

TEST(NoteDrawingRules, OpacityFollowsVelocityAndLabelsNeedThirtyPixels)
{
    EXPECT_DOUBLE_EQ(block_opacity(127), 1.0);
    EXPECT_DOUBLE_EQ(block_opacity(0), 0.65);
    EXPECT_NEAR(block_opacity(64), 0.65 + 0.35 * 64 / 127, 1e-12);
    EXPECT_DOUBLE_EQ(block_opacity(500), 1.0);
    EXPECT_TRUE(block_label_shown({0, 0, 30, 20}));
    EXPECT_FALSE(block_label_shown({0, 0, 29.9, 20}));
}

TEST(NoteDrawingRules, BarsStandOnTheBaselineAndAreGrabbedAlittleAbove)
{
    const LaneView lane{80, 0, 58};
    struct Case {
        const char* what;
        daw::Note note;
        LaneView lane;
        Box box;
    };
    const Case cases[] = {
        {"loudest", note(1, 60, 4, 0.25f, 127), lane, {320, 20, 20, 58}},
        {"scrolled", note(1, 60, 4, 0.25f, 127), {80, 300, 58}, {20, 20, 20, 58}},
        {"half", note(1, 60, 1, 1, 64), lane, {80, 78 - 58.0 * 64 / 127, 80, 58.0 * 64 / 127}},
        {"the least bar", note(1, 60, 0, 0, 1), lane, {0, 76, 3, 2}},
        {"silent", note(1, 60, 0, 1, 0), lane, {0, 76, 80, 2}},
    };
    for (const Case& c : cases) expect_box(bar_box(c.note, c.lane), c.box, c.what);

    // A loud bar and a quiet one over it, on the same beat.
    const std::vector<daw::Note> notes = {note(1, 60, 1, 1, 127), note(2, 62, 1, 1, 1)};
    EXPECT_EQ(bar_at(notes, lane, 100, 30), 0);
    EXPECT_EQ(bar_at(notes, lane, 100, 16), 0) << "4 px above its top";
    EXPECT_EQ(bar_at(notes, lane, 100, 15.9), -1);
    EXPECT_EQ(bar_at(notes, lane, 100, 73), 1) << "the quiet bar's reach lies over the loud bar";
    EXPECT_EQ(bar_at(notes, lane, 100, 78), -1) << "the baseline is under every bar";
    EXPECT_EQ(bar_at(notes, lane, 170, 30), -1);
}

TEST(NoteDrawingRules, VelocityBands)
{
    EXPECT_EQ(velocity_band(127), VelocityBand::Loud);
    EXPECT_EQ(velocity_band(96), VelocityBand::Loud);
    EXPECT_EQ(velocity_band(95), VelocityBand::Plain);
    EXPECT_EQ(velocity_band(64), VelocityBand::Plain);
    EXPECT_EQ(velocity_band(63), VelocityBand::Quiet);
    EXPECT_EQ(velocity_band(-5), VelocityBand::Quiet);
}

}  // namespace
}  // namespace zorvi
