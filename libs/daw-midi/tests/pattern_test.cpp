// Beat patterns: the default rows and the sequencer's row and pattern operations.
#include <daw/midi/pattern.hpp>

#include <gtest/gtest.h>

namespace daw {
namespace {

std::vector<std::string> names_of(const std::vector<BeatRow>& rows)
{
    std::vector<std::string> names;
    for (const BeatRow& row : rows) names.push_back(row.name);
    return names;
}

// A pattern whose step lists encode their row: row i has step i on, so a moved row shows where it came from.
BeatPattern marked_pattern(std::size_t rows)
{
    BeatPattern pattern = beat_pattern_new("P", rows, 16);
    // The row number doubles as a step index, so rows must not exceed the 16 steps.
    for (std::size_t i = 0; i < rows; ++i) pattern.steps[i][i] = 1;
    return pattern;
}

// The two arguments are the first row index and the index past the last one. Rows beyond the eight
// drum names are numbered by index plus one, so index 8 is "Track 9".
TEST(DefaultBeatRows, DrumNamesThenNumberedTracks)
{
    EXPECT_EQ(names_of(default_beat_rows(0, 10)),
              (std::vector<std::string>{"Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Tom", "Cymbal", "Perc",
                                        "Track 9", "Track 10"}));
    EXPECT_EQ(names_of(default_beat_rows(8, 10)), (std::vector<std::string>{"Track 9", "Track 10"}));
    // An equal or reversed range gives an empty list, not an error.
    EXPECT_TRUE(default_beat_rows(3, 3).empty());
    EXPECT_TRUE(default_beat_rows(5, 2).empty());
    const BeatRow expected{.name = "Tom",
                           .sample_path = std::nullopt,
                           .pan = 0.0f,
                           .volume = 1.0f,
                           .channel = 0,
                           .enabled = true,
                           .soloed = false};
    EXPECT_EQ(default_beat_rows(5, 6).front(), expected);
}

TEST(BeatPatternNew, ShapesStepsAndRowsAlike)
{
    const BeatPattern pattern = beat_pattern_new("Groove", 3, 32);
    EXPECT_EQ(pattern.name, "Groove");
    EXPECT_EQ(pattern.step_count, 32u);
    // One step list for each row, each as long as step_count and all off. Rows and steps are
    // parallel lists, so every row operation has to change both.
    EXPECT_EQ(pattern.steps, std::vector<std::vector<std::uint8_t>>(3, std::vector<std::uint8_t>(32, 0)));
    EXPECT_EQ(pattern.rows, default_beat_rows(0, 3));
    EXPECT_EQ(pattern.swing, 0.0f);
    EXPECT_EQ(pattern.humanize, 0.0f);

    const BeatPattern empty = beat_pattern_new("Empty", 0, 16);
    EXPECT_TRUE(empty.steps.empty());
    EXPECT_TRUE(empty.rows.empty());
}

TEST(RemoveBeatRow, LaterRowsMoveUp)
{
    BeatPattern pattern = marked_pattern(8);
    // Copied before the removal, as the call edits the pattern in place.
    const BeatPattern original = pattern;
    ASSERT_TRUE(remove_beat_row(pattern, 2));
    ASSERT_EQ(pattern.rows.size(), 7u);
    ASSERT_EQ(pattern.steps.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        // Rows before the removed one keep their index, later ones come from one further on: new
        // row 2 is old row 3. Steps are checked with the same mapping, so a row cannot part from
        // its pattern.
        const std::size_t from = i < 2 ? i : i + 1;
        EXPECT_EQ(pattern.rows[i], original.rows[from]) << i;
        EXPECT_EQ(pattern.steps[i], original.steps[from]) << i;
    }
}

TEST(RemoveBeatRow, RefusesTheLastRowAndIndicesPastTheEnd)
{
    BeatPattern single = marked_pattern(1);
    // Index 0 is valid here; the refusal comes from it being the only row left.
    EXPECT_FALSE(remove_beat_row(single, 0));
    EXPECT_EQ(single, marked_pattern(1));

    BeatPattern pattern = marked_pattern(3);
    // Three rows end at index 2, so 3 is the first index out of range.
    EXPECT_FALSE(remove_beat_row(pattern, 3));
    EXPECT_EQ(pattern, marked_pattern(3));
}

TEST(DuplicateBeatRow, AppendsACopyAtTheEnd)
{
    BeatPattern pattern = marked_pattern(8);
    // Values that differ from the defaults tell a true copy from a freshly made "Kick" row.
    pattern.rows[0].sample_path = "/s/kick.wav";
    pattern.rows[0].pan = -0.5f;
    pattern.rows[0].soloed = true;
    const BeatPattern original = pattern;
    duplicate_beat_row(pattern, 0);
    ASSERT_EQ(pattern.rows.size(), 9u);
    ASSERT_EQ(pattern.steps.size(), 9u);
    EXPECT_EQ(pattern.rows[8], original.rows[0]);
    EXPECT_EQ(pattern.rows[8].name, "Kick");
    EXPECT_EQ(pattern.steps[8], original.steps[0]);
    EXPECT_EQ(pattern.rows[1], original.rows[1]);  // not inserted beside its source

    // The pattern now has nine rows, 0 to 8, so index 9 names none and nothing is added.
    duplicate_beat_row(pattern, 9);
    EXPECT_EQ(pattern.rows.size(), 9u);
}

// The index is passed by reference and moves to the copy, so the caller goes on editing the new
// pattern and not its source.
TEST(DuplicateCurrentPattern, AppendsANamedCopyAndMakesItCurrent)
{
    std::vector<BeatPattern> patterns = {beat_pattern_new("BEAT SEQUENCER", 8, 16)};
    patterns[0].swing = 0.3f;
    patterns[0].humanize = 0.1f;
    patterns[0].steps[1][4] = 1;
    std::uint64_t current = 0;
    duplicate_current_pattern(patterns, current);
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(current, 1u);
    EXPECT_EQ(patterns[1].name, "Pattern 2");
    // The name is the one field meant to differ. Levelling it lets a single comparison cover
    // swing, humanize, rows and steps.
    BeatPattern renamed = patterns[1];
    renamed.name = patterns[0].name;
    EXPECT_EQ(renamed, patterns[0]);

    patterns[1].steps[1][4] = 0;  // the copy's steps are its own
    EXPECT_EQ(patterns[0].steps[1][4], 1);
}

TEST(DuplicateCurrentPattern, CopiesOfCopiesAreNumberedAndNeverTakeANameInUse)
{
    std::vector<BeatPattern> patterns = {beat_pattern_new("BEAT SEQUENCER", 8, 16)};
    std::uint64_t current = 0;
    // Each call copies the pattern made current by the one before, giving "Pattern 2" and then
    // "Pattern 3".
    duplicate_current_pattern(patterns, current);
    duplicate_current_pattern(patterns, current);
    patterns.erase(patterns.begin() + 1);  // "Pattern 2" deleted: the next copy is the third, and "Pattern 3" is taken
    // After the erase "Pattern 3" sits at index 1; the old index 2 would be past the end.
    current = 1;
    duplicate_current_pattern(patterns, current);
    std::vector<std::string> names;
    for (const BeatPattern& p : patterns) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BEAT SEQUENCER", "Pattern 3", "Pattern 4"}));
}

// An index equal to the size is the nearest invalid one. Both the list and the index must stay as
// they were.
TEST(DuplicateCurrentPattern, NothingWhenTheCurrentIndexNamesNoPattern)
{
    std::vector<BeatPattern> patterns = {beat_pattern_new("A", 1, 16)};
    std::uint64_t current = 1;
    duplicate_current_pattern(patterns, current);
    EXPECT_EQ(patterns.size(), 1u);
    EXPECT_EQ(current, 1u);
}

}  // namespace
}  // namespace daw
