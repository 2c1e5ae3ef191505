// The beat sequencer's edits of the current pattern: the grid's flat step index at every step and row
// count, inserting steps, the row controls' clamps, deleting and duplicating patterns, the step-count
// range, and the stem that names a row after its sample.
#include "beatsequencer/beat_edits.hpp"
#include "beatsequencer/beat_model.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace zorvi {
namespace {

// Checks the edits of beat patterns on plain projects, without a window. A test starts from a new
// project, whose pattern has eight rows of 16 steps, makes an edit and compares the rows, the
// stored steps or the model built from them. Two step sizes matter throughout: the pattern's step
// count, which sets what is shown and how a flat index is read, and the length of a stored row,
// which may be greater. Many edits also report whether they took effect, and refused input must
// leave the project as it was.
daw::Project project_with_steps(std::uint32_t steps)
{
    daw::Project project = daw::project_new();
    EXPECT_TRUE(set_beat_step_count(project, steps));
    return project;
}

// Each step of the pattern numbered r × 1000 + c, then matched against the flat index that reaches it.
std::vector<std::uint8_t> on_steps(const daw::BeatPattern& pattern, std::size_t row)
{
    std::vector<std::uint8_t> on;
    // This reads the whole stored row, including steps past the pattern's step count, which the
    // tests of hidden steps depend on. Step numbers fit in a byte because a pattern has at most
    // 256 steps.
    for (std::size_t c = 0; c < pattern.steps[row].size(); ++c)
        if (pattern.steps[row][c]) on.push_back(static_cast<std::uint8_t>(c));
    return on;
}

TEST(BeatFlatStep, DecodesByThePatternsStepCount)
{
    struct Case {
        std::int32_t flat;
        std::uint32_t step_count;
        std::uint64_t row, step;
    };
    // The same index means another place at another step count: 37 is 2 × 16 + 5 at 16 steps but 1
    // × 32 + 5 at 32. A count of 0 is read as 1, so 7 gives row 7 and nothing is divided by zero.
    const Case cases[] = {
        {37, 16, 2, 5}, {0, 16, 0, 0},    {15, 16, 0, 15}, {16, 16, 1, 0}, {37, 32, 1, 5},    {63, 32, 1, 31},
        {64, 64, 1, 0}, {255, 64, 3, 63}, {7, 1, 7, 0},    {7, 0, 7, 0},   {300, 256, 1, 44},
    };
    for (const Case& c : cases) {
        const FlatStep at = decode_flat_step(c.flat, c.step_count);
        EXPECT_EQ(at.row, c.row) << c.flat << " at " << c.step_count;
        EXPECT_EQ(at.step, c.step) << c.flat << " at " << c.step_count;
    }
    // A negative index must come out as a row past the end, so that the check of the row refuses
    // it. Wrapped to 64 bits, −1 / 16 is about 2^60; wrapped to 32 bits it would be about 2^28,
    // under this bound.
    EXPECT_GT(decode_flat_step(-1, 16).row, 1u << 30);  // far past every row
}

// The grid sends row × step count + step; whatever the step count and however many rows, the press
// lands on exactly that row's step, and no other row changes.
TEST(BeatToggleStep, LandsOnItsOwnRowAtEveryStepCountAndRowCount)
{
    for (const std::uint32_t steps : {8u, 16u, 32u, 64u}) {
        for (const int edit : {0, 1, 2}) {  // as made, after a duplicate, after a removal
            daw::Project project = project_with_steps(steps);
            if (edit == 1) duplicate_current_beat_row(project, 2);
            if (edit == 2) {
                ASSERT_TRUE(remove_current_beat_row(project, 0));
            }
            const daw::BeatPattern& pattern = project.patterns[0];
            // Counted after the edit: eight rows as made, nine after the duplicate, seven after
            // the removal.
            const std::size_t rows = pattern.rows.size();
            for (std::size_t r = 0; r < rows; ++r) {
                // Neighbouring rows get different columns, so a press that lands one row off is
                // seen. Row 2 at 16 steps gets column 13, which is flat index 45.
                const std::size_t c = (r * 5 + 3) % steps;
                const auto flat = static_cast<std::int32_t>(r * steps + c);
                EXPECT_EQ(toggle_beat_step(project, flat, true), static_cast<std::int64_t>(r));
            }
            // The rows are compared once every press has been made, so a press that also changed
            // an earlier or later row shows up here.
            for (std::size_t r = 0; r < rows; ++r)
                EXPECT_EQ(on_steps(pattern, r),
                          std::vector<std::uint8_t>{static_cast<std::uint8_t>((r * 5 + 3) % steps)})
                    << "row " << r << " of " << rows << " at " << steps << " steps, edit " << edit;
            // Off is silent and clears only that step.
            EXPECT_EQ(toggle_beat_step(project, static_cast<std::int32_t>(steps + (5 + 3) % steps), false),
                      std::nullopt);
            // The cleared step is the one row 1 was given, column 8 % steps: index 8 at 8 steps,
            // 24 at 16.
            EXPECT_TRUE(on_steps(pattern, 1).empty());
            EXPECT_EQ(on_steps(pattern, 0).size(), 1u);
        }
    }
}

TEST(BeatToggleStep, AnIndexPastTheRowsChangesNothingAndSoundsNothing)
{
    daw::Project project = daw::project_new();
    const daw::Project before = project;
    // The results differ: −1 gives no row at all, while 128 gives row 8 though nothing is stored.
    // A returned row is therefore no proof that a step was set.
    EXPECT_EQ(toggle_beat_step(project, -1, true), std::nullopt);
    EXPECT_EQ(toggle_beat_step(project, 8 * 16, true), 8);  // row 8 does not exist: the sound finds no row
    EXPECT_EQ(project.patterns, before.patterns);
}

TEST(BeatInsertSteps, ShiftsEveryRowAndDropsTheTail)
{
    daw::Project project = daw::project_new();
    auto& steps = project.patterns[0].steps;
    steps[0] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    steps[5] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // In row 0 the steps 0, 4 and 8 move to 4, 8 and 12, while 12 and 15 would pass the end and
    // are dropped. In row 5 the steps 1 and 2 move to 5 and 6.
    insert_beat_steps(project, 4);
    EXPECT_EQ(steps[0], (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(steps[5], (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A count of zero or less leaves the rows as they are.
    insert_beat_steps(project, 0);
    insert_beat_steps(project, -3);
    EXPECT_EQ(steps[5][5], 1);
    insert_beat_steps(project, 32);  // more than the row holds: every step goes
    for (const auto& row : steps) EXPECT_EQ(row, std::vector<std::uint8_t>(16, 0));
}

// A count made smaller hides the steps past it and a count made larger again gives them back: nothing
// the user set is lost to a change of count, and the model shows (and the grid indexes) only the count.
TEST(BeatStepCount, KeepsTheStepsPastAShorterCount)
{
    daw::Project project = daw::project_new();
    // With 7, 12 and 14 set, the counts 8, 13 and 16 each show one step more than the one before.
    project.patterns[0].steps[3][7] = 1;
    project.patterns[0].steps[3][12] = 1;
    project.patterns[0].steps[3][14] = 1;
    const std::vector<std::uint8_t> set{7, 12, 14};
    struct Case {
        std::int64_t count;
        std::vector<bool> shown;  // row 3 as the model shows it
    };
    const auto shown = [](std::size_t count, std::vector<std::size_t> on) {
        std::vector<bool> row(count, false);
        for (const std::size_t c : on) row[c] = true;
        return row;
    };
    const Case cases[] = {
        {8, shown(8, {7})},
        {16, shown(16, {7, 12, 14})},
        {4, shown(4, {})},
        {13, shown(13, {7, 12})},
        {32, shown(32, {7, 12, 14})},
        {1, shown(1, {})},
        {256, shown(256, {7, 12, 14})},
    };
    // The cases share one project and their order matters: each longer count has to bring back
    // what a shorter one before it hid.
    for (const Case& c : cases) {
        ASSERT_TRUE(set_beat_step_count(project, c.count)) << c.count;
        EXPECT_EQ(project.patterns[0].step_count, static_cast<std::uint32_t>(c.count));
        EXPECT_EQ(on_steps(project.patterns[0], 3), set) << "after " << c.count << " steps";
        // Stored rows may be longer than the count but not shorter, or an index within the count
        // would run past their end.
        for (const auto& row : project.patterns[0].steps) EXPECT_GE(row.size(), static_cast<std::size_t>(c.count));
        const BeatModel model = beat_model_of(project);
        const std::vector<bool>& flat = model.pattern_steps[0];
        ASSERT_EQ(flat.size(), 8 * static_cast<std::size_t>(c.count)) << c.count;
        // The model packs the rows by the count, not by their stored length. At 13 steps row 3
        // starts at 39 although 16 steps are stored, so its step 12 is at 51.
        const auto begin = flat.begin() + 3 * c.count;
        EXPECT_EQ(std::vector<bool>(begin, begin + c.count), c.shown) << "shown at " << c.count;
    }
    // The range is 1 to 256, and a refused count leaves the 256 of the last case in place.
    for (const std::int64_t refused : {0LL, -1LL, 257LL, 1LL << 40}) {
        EXPECT_FALSE(set_beat_step_count(project, refused)) << refused;
        EXPECT_EQ(project.patterns[0].step_count, 256u);
    }
}

// Steps inserted at a shorter count shift only what is shown; the hidden steps stay where they were.
TEST(BeatInsertSteps, LeavesTheStepsPastTheCount)
{
    daw::Project project = daw::project_new();
    auto& steps = project.patterns[0].steps;
    steps[0] = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_TRUE(set_beat_step_count(project, 8));
    // Within the eight shown steps, step 0 moves to 2. Step 7 would move to 9 and is dropped
    // instead of being pushed among the hidden steps, and the hidden step 12 does not move.
    insert_beat_steps(project, 2);
    EXPECT_EQ(steps[0], (std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(BeatRowParam, StoresClampedValuesByExactKey)
{
    struct Case {
        const char* key;
        float value;
        float pan, volume;
        std::int32_t channel;
        bool enabled, soloed;
        bool changed;
    };
    // Channels are rounded and then held to 0 … 15: 3.5 gives 4, 2.49 gives 2, and 15.6 rounds to
    // 16 and is held at 15. Volume is held to 0 … 1.5 and pan to −1 … 1. The two switches are on
    // from 0.5 upwards. Keys are matched by case, so "Volume" changes nothing.
    const Case cases[] = {
        {"channel", 3.5f, 0, 1, 4, true, false, true},   {"channel", 15.6f, 0, 1, 15, true, false, true},
        {"channel", -2.0f, 0, 1, 0, true, false, true},  {"channel", 2.49f, 0, 1, 2, true, false, true},
        {"volume", 2.0f, 0, 1.5f, 0, true, false, true}, {"volume", -1.0f, 0, 0, 0, true, false, true},
        {"volume", 0.7f, 0, 0.7f, 0, true, false, true}, {"pan", -3.0f, -1, 1, 0, true, false, true},
        {"pan", 0.25f, 0.25f, 1, 0, true, false, true},  {"active", 0.4f, 0, 1, 0, false, false, true},
        {"active", 0.5f, 0, 1, 0, true, false, true},    {"solo", 0.5f, 0, 1, 0, true, true, true},
        {"solo", 0.49f, 0, 1, 0, true, false, true},     {"Volume", 0.2f, 0, 1, 0, true, false, false},
        {"", 0.2f, 0, 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        // A new project for each case leaves the other fields at their defaults, so a key that
        // wrote to the wrong field would show.
        daw::Project project = daw::project_new();
        EXPECT_EQ(set_beat_row_param(project, c.key, 2, c.value), c.changed) << c.key << " " << c.value;
        const daw::BeatRow& row = project.patterns[0].rows[2];
        EXPECT_FLOAT_EQ(row.pan, c.pan) << c.key << " " << c.value;
        EXPECT_FLOAT_EQ(row.volume, c.volume) << c.key << " " << c.value;
        EXPECT_EQ(row.channel, c.channel) << c.key << " " << c.value;
        EXPECT_EQ(row.enabled, c.enabled) << c.key << " " << c.value;
        EXPECT_EQ(row.soloed, c.soloed) << c.key << " " << c.value;
    }
    daw::Project project = daw::project_new();
    EXPECT_FALSE(set_beat_row_param(project, "volume", -1, 0.5f));
    EXPECT_FALSE(set_beat_row_param(project, "volume", 8, 0.5f));
    // Both amounts are held to 0 … 1 and belong to the pattern, not to a row.
    set_beat_humanize(project, 1.4f);
    set_beat_swing(project, -0.5f);
    EXPECT_EQ(project.patterns[0].humanize, 1.0f);
    EXPECT_EQ(project.patterns[0].swing, 0.0f);
}

std::vector<std::string> names_of(const daw::Project& project)
{
    std::vector<std::string> names;
    for (const auto& pattern : project.patterns) names.push_back(pattern.name);
    return names;
}

TEST(BeatPatterns, DeleteKeepsTheNextOrTheNewLastCurrent)
{
    daw::Project project = daw::project_new();
    project.patterns = {daw::beat_pattern_new("A", 8, 16), daw::beat_pattern_new("B", 4, 32),
                        daw::beat_pattern_new("C", 1, 8)};
    struct Case {
        std::uint64_t current;
        std::vector<std::string> left;
        std::uint64_t now;
    };
    // The index stays and the next pattern moves into it: without B, index 1 is C. It steps back
    // only when the last pattern goes, from 2 to 1.
    for (const Case& c : {Case{2, {"A", "B"}, 1}, Case{1, {"A", "C"}, 1}, Case{0, {"B", "C"}, 0}}) {
        daw::Project p = project;
        p.current_pattern = c.current;
        EXPECT_TRUE(delete_current_beat_pattern(p));
        EXPECT_EQ(names_of(p), c.left);
        EXPECT_EQ(p.current_pattern, c.now);
    }
    daw::Project single = daw::project_new();
    // A project keeps at least one pattern, so the last one is refused.
    EXPECT_FALSE(delete_current_beat_pattern(single));
    EXPECT_EQ(single.patterns.size(), 1u);
}

TEST(BeatPatterns, DuplicatesAreNumberedAndListedOncePerPattern)
{
    daw::Project project = daw::project_new();
    project.patterns[0].steps[1][3] = 1;
    daw::duplicate_current_pattern(project.patterns, project.current_pattern);
    // The copy becomes the current pattern, so this second call copies the first copy, and the
    // step set in the original has to survive both.
    daw::duplicate_current_pattern(project.patterns, project.current_pattern);
    EXPECT_EQ(names_of(project), (std::vector<std::string>{"BEAT SEQUENCER", "Pattern 2", "Pattern 3"}));
    EXPECT_EQ(project.current_pattern, 2u);
    EXPECT_EQ(project.patterns[2].steps, project.patterns[0].steps);
    // The pattern list has a row for each, so the first can be chosen again.
    const BeatModel model = beat_model_of(project);
    EXPECT_EQ(model.pattern_names.size(), 3u);
    EXPECT_TRUE(select_beat_pattern(project, 0));
    // A refused choice leaves the current pattern alone, which the last line checks.
    EXPECT_FALSE(select_beat_pattern(project, 3));
    EXPECT_FALSE(select_beat_pattern(project, -1));
    EXPECT_EQ(project.current_pattern, 0u);
}

TEST(BeatModel, FlattensEveryPatternAndListsTheCurrentRows)
{
    daw::Project project = daw::project_new();
    project.patterns = {daw::beat_pattern_new("A", 8, 16), daw::beat_pattern_new("B", 4, 32),
                        daw::beat_pattern_new("C", 1, 12)};
    project.patterns[1].steps[2][31] = 1;
    project.patterns[1].rows[3].sample_path = "D:/x/snare.WAV";
    project.current_pattern = 1;
    const BeatModel model = beat_model_of(project);
    ASSERT_EQ(model.pattern_steps.size(), 3u);
    // Patterns A and B both flatten to 128 values, as 8 × 16 and 4 × 32, so the size does not tell
    // how to read them: the step count is needed as well.
    EXPECT_EQ(model.pattern_steps[0].size(), 128u);
    EXPECT_EQ(model.pattern_steps[1].size(), 128u);
    EXPECT_EQ(model.pattern_steps[2].size(), 12u);
    // Row 2, step 31 of B is at 2 × 32 + 31 = 95.
    EXPECT_TRUE(model.pattern_steps[1][2 * 32 + 31]);
    EXPECT_EQ(std::count(model.pattern_steps[1].begin(), model.pattern_steps[1].end(), true), 1);
    // Lengths are in beats of four steps: 16, 32 and 12 steps give 4, 8 and 3.
    EXPECT_EQ(model.pattern_lengths, (std::vector<float>{4.0f, 8.0f, 3.0f}));
    ASSERT_TRUE(model.rows);
    EXPECT_EQ(model.rows->current_pattern, 1);
    EXPECT_EQ(model.rows->step_count, 32);
    EXPECT_EQ(model.rows->names, (std::vector<std::string>{"Kick", "Snare", "Clap", "Closed Hat"}));
    EXPECT_EQ(model.rows->sample_names, (std::vector<std::string>{"", "", "", "snare"}));
    project.current_pattern = 7;
    // With a current pattern past the end the model has no rows, and a caller must check for that
    // before reading them.
    EXPECT_FALSE(beat_model_of(project).rows);
}

// The stem is the media library's one rule (tested there); without one the row shows the whole path.
TEST(BeatSampleName, TheStemOrThePath)
{
    // Just the last extension goes; a dot inside the name stays.
    EXPECT_EQ(beat_sample_name("/s/loop.take2.wav"), "loop.take2");
    EXPECT_EQ(beat_sample_name("/home/.."), "/home/..");
}

TEST(BeatRowSample, StoresThePathAndRenamesTheRow)
{
    daw::Project project = daw::project_new();
    project.patterns.push_back(daw::beat_pattern_new("B", 2, 16));
    // The pair is the pattern and then the row. Without a name of its own the row is named after
    // the file.
    EXPECT_TRUE(set_beat_row_sample(project, {0, 1}, "/s/snare 02.wav"));
    EXPECT_EQ(project.patterns[0].rows[1].name, "snare 02");
    EXPECT_EQ(project.patterns[0].rows[1].sample_path, "/s/snare 02.wav");
    EXPECT_TRUE(set_beat_row_sample(project, {0, 1}, "/s/clap.wav", "Big Clap"));
    EXPECT_EQ(project.patterns[0].rows[1].name, "Big Clap");
    // An empty path takes the sample away, so the field holds no value rather than an empty
    // string, and the row keeps its name.
    EXPECT_TRUE(set_beat_row_sample(project, {0, 1}, ""));
    EXPECT_FALSE(project.patterns[0].rows[1].sample_path);
    EXPECT_EQ(project.patterns[0].rows[1].name, "Big Clap");
    // A pattern that is not the current one takes its own row's sample.
    EXPECT_TRUE(set_beat_row_sample(project, {1, 1}, "/s/hat.wav"));
    EXPECT_EQ(project.patterns[1].rows[1].sample_path, "/s/hat.wav");
    EXPECT_FALSE(project.patterns[0].rows[1].sample_path);
    EXPECT_FALSE(set_beat_row_sample(project, {0, 8}, "/s/x.wav"));
    // The row is checked against its own pattern: B has two rows, so row 2 is refused here though
    // the first pattern has one.
    EXPECT_FALSE(set_beat_row_sample(project, {1, 2}, "/s/x.wav"));
    EXPECT_FALSE(set_beat_row_sample(project, {2, 0}, "/s/x.wav"));
}

TEST(BeatRows, CopyClearAndRemoveKeepStepListsBesideRows)
{
    daw::Project project = daw::project_new();
    project.patterns[0].steps[0][4] = 1;
    const auto copied = copy_beat_row(project, -1);  // −1 copies row 0
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->row.name, "Kick");
    // A copied row brings its steps along, since they are stored beside the rows and not in them.
    EXPECT_EQ(copied->steps[4], 1);
    EXPECT_FALSE(copy_beat_row(project, 8));
    clear_beat_row(project, 0);
    EXPECT_TRUE(on_steps(project.patterns[0], 0).empty());
    daw::Project one = daw::project_new();
    one.patterns[0] = daw::beat_pattern_new("solo", 1, 16);
    // A pattern keeps at least one row, as a project keeps one pattern.
    EXPECT_FALSE(remove_current_beat_row(one, 0));
    EXPECT_EQ(one.patterns[0].rows.size(), 1u);
}

}  // namespace
}  // namespace zorvi
