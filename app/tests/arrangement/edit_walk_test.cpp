// A seeded walk of edits over a song: moves, both edges, splits, deletes, added clips, beat step counts,
// undos and redos in a random order. After every step the lanes' clip rows are the song's clips, and the
// beat grid's steps the pattern's, also while every edit is undone and then redone; each undo and redo
// gives back the song as it stood with that many edits, and the steps set before any change of count are
// all there once the count is back. A failure
// names the seed: ZORVI_SEED=<seed> replays the walk.
#include "beatsequencer/beat_edits.hpp"
#include "beatsequencer/beat_model.hpp"
#include "support/walk_seed.hpp"
#include "timeline_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <string>

namespace zorvi {
namespace {

// What the grid shows of row `row`: its steps within the count, from the model the panel is given.
std::vector<bool> shown_row(const daw::Project& project, std::size_t row)
{
    const BeatModel model = beat_model_of(project);
    const std::size_t count = project.patterns[0].step_count;
    const auto begin = model.pattern_steps[0].begin() + static_cast<std::ptrdiff_t>(row * count);
    return {begin, begin + static_cast<std::ptrdiff_t>(count)};
}

// The song's clips in the order of their ids: an undone delete puts a clip back at the end of the list.
std::vector<daw::Clip> by_id(std::vector<daw::Clip> clips)
{
    std::sort(clips.begin(), clips.end(), [](const daw::Clip& a, const daw::Clip& b) { return a.id < b.id; });
    return clips;
}

TEST(EditWalk, EveryViewShowsTheSongAndNothingIsLost)
{
    const unsigned seed = test::walk_seed();
    std::cerr << "edit walk seed " << seed << " (ZORVI_SEED replays it)\n";
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    test::Song song;
    for (int t = 0; t < 4; ++t) song.add(static_cast<daw::TrackId>(t), 4.0f * t, 4);
    daw::BeatPattern& pattern = song.project().patterns[0];
    for (std::size_t row = 0; row < pattern.steps.size(); ++row) pattern.steps[row][(row * 5 + 3) % 16] = 1;
    const std::vector<std::vector<std::uint8_t>> set_steps = pattern.steps;
    song.project().undo_list.clear();  // the walk's first song: its clips are no edit to undo
    // The song after the latest step that left `n` edits on the undo list: what undoing or redoing to
    // that many edits must give back.
    std::map<std::size_t, std::vector<daw::Clip>> at_depth{{0, by_id(song.project().clips)}};

    for (int step = 0; step < 200; ++step) {
        const std::vector<daw::Clip>& clips = song.project().clips;
        const int id =
            clips.empty() ? -1 : static_cast<int>(clips[static_cast<std::size_t>(pick(int(clips.size())))].id);
        const float beat = static_cast<float>(pick(64)) * 0.5f;
        std::string what;
        switch (pick(id < 0 ? 2 : 9)) {
        case 0:
            what = "add";
            handle_add_midi_clip(song.context, beat, pick(10), 1.0f + pick(8));
            break;
        case 1:
            what = "count";
            set_beat_step_count(song.project(), 1 + pick(64));
            break;
        case 2:
            what = "move";
            handle_clip_moved(song.context, id, pick(10), beat);
            break;
        case 3:
            what = "right edge";
            handle_clip_resized(song.context, id, 1, 0.5f + pick(16) * 0.5f, 0);
            break;
        case 4:
            what = "left edge";
            handle_clip_resized(song.context, id, -1, 0.5f + pick(8) * 0.5f, beat);
            break;
        case 5:
            what = "split";
            handle_split_clip(song.context, id, 0.5f + pick(6) * 0.5f);
            break;
        case 6:
            what = "delete";
            handle_delete_clip(song.context, id);
            break;
        case 7:
            what = "undo";
            handle_undo(song.context);
            break;
        default:
            what = "redo";
            handle_redo(song.context);
            break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        song.expect_rows_match_project();
        const std::size_t count = song.project().patterns[0].step_count;
        for (std::size_t row = 0; row < set_steps.size(); ++row) {
            std::vector<bool> expected(count, false);
            for (std::size_t c = 0; c < count && c < set_steps[row].size(); ++c) expected[c] = set_steps[row][c] == 1;
            ASSERT_EQ(shown_row(song.project(), row), expected) << "beat row " << row << " at " << count << " steps";
        }
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        at_depth[song.project().undo_list.size()] = by_id(song.project().clips);
    }

    // Every edit undone and then redone, one by one: each step gives back the song that had as many edits.
    for (const bool undoing : {true, false}) {
        while (!(undoing ? song.project().undo_list.empty() : song.project().redo_list.empty())) {
            undoing ? handle_undo(song.context) : handle_redo(song.context);
            song.expect_rows_match_project();
            const std::size_t depth = song.project().undo_list.size();
            ASSERT_TRUE(by_id(song.project().clips) == at_depth[depth])
                << (undoing ? "undone" : "redone") << " to " << depth << " edits: not the song it was";
        }
    }
    ASSERT_TRUE(set_beat_step_count(song.project(), 16));
    for (std::size_t row = 0; row < set_steps.size(); ++row)
        EXPECT_EQ(shown_row(song.project(), row), std::vector<bool>(set_steps[row].begin(), set_steps[row].end()))
            << "beat row " << row << " has every step it was given";
}

}  // namespace
}  // namespace zorvi
