// The beat sequencer's handlers with a fake window and a fake engine: structural edits shown again and
// knob edits not, a step switched on sounding its row, samples dropped on a row or on the sampler going
// through the background loader into the right row, and the sampler texts of the selected row.
#include "beatsequencer/beat_session.hpp"

#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zorvi {
namespace {

struct FakeView final : BeatView {
    bool gone = false;
    int models = 0;
    BeatModel last;
    std::int32_t selected = 0;
    std::vector<std::string> shown;  // a sample's name, or "" for cleared texts
    int opened = 0;

    bool alive() const override { return !gone; }
    void show_model(const BeatModel& model) override
    {
        ++models;
        last = model;
    }
    std::int32_t selected_row() const override { return selected; }
    void set_selected_row(std::int32_t row) override { selected = row; }
    void show_sample(const SampleInfo* info, const std::string&) override { shown.push_back(info ? info->name : ""); }
    void open_sampler() override { ++opened; }
};

struct Played {
    std::string path;
    float gain, pan;
    bool operator==(const Played&) const = default;
};

struct SessionRig {
    test::TempTree tree;
    test::ManualClock clock;
    DecodeStore store;  // outlives the session's loader, which joins its threads
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<BeatSession> session = std::make_shared<BeatSession>();
    std::map<std::string, bool> cache;  // the fake engine's
    std::vector<Played> played;
    std::vector<std::pair<std::string, std::function<void(const SampleInfo&)>>> described;
    std::ostringstream log;

    explicit SessionRig(bool engine = true)
    {
        session->project = std::make_shared<daw::Project>(daw::project_new());
        session->dirty = std::make_shared<DirtyFlag>(false);
        session->view = view;
        session->loader = std::make_shared<SampleLoaderState>();
        session->loader->make_timer = clock.factory();
        session->loader->log = &log;
        session->loader->store = &store;
        session->log = &log;
        session->describe = [this](const std::string& path, std::function<void(const SampleInfo&)> shown) {
            described.emplace_back(path, std::move(shown));
        };
        if (!engine) return;
        session->sound.rate = 48000;
        session->sound.cached = [this](const std::string& p) -> std::optional<bool> {
            const auto found = cache.find(p);
            return found == cache.end() ? std::nullopt : std::optional<bool>(found->second);
        };
        session->sound.adopt = [this](const std::string& p, daw::SampleHandle s) {
            if (s) cache.emplace(p, true);
        };
        session->sound.trigger = [this](const std::string& p, float g, float pan) { played.push_back({p, g, pan}); };
    }
    daw::BeatPattern& pattern() { return session->project->patterns[session->project->current_pattern]; }
    std::string wav(const std::string& name)
    {
        return test::write_audio(tree.path(name), std::vector<float>(441, 0.25f), 1, 44100);
    }
    bool settle()
    {
        return clock.tick_until([&] { return session->loader->queue.empty(); });
    }
    // Load threads held back, to be run by hand in any order: a slow decode without a slow file.
    std::vector<std::function<void()>> held;
    void hold_threads()
    {
        session->loader->start_thread = [this](std::function<void()> body) {
            held.push_back(std::move(body));
            return true;
        };
    }
    // Runs held load `i` and ticks until its answer has been taken.
    bool finish(std::size_t i)
    {
        const std::size_t before = session->loader->queue.size();
        held.at(i)();
        return clock.tick_until([&] { return session->loader->queue.size() < before; });
    }
    // Answers description `i` as the decode worker does: into the description cache, then shown.
    void answer(std::size_t i, const SampleInfo& info)
    {
        sample_info_cache_store(store, described.at(i).first, std::make_shared<const SampleInfo>(info));
        described.at(i).second(info);
    }
};

TEST(BeatSession, StructuralEditsShowTheModelAgainAndKnobEditsDoNot)
{
    SessionRig rig;
    using Edit = std::function<void(const std::shared_ptr<BeatSession>&)>;
    const struct {
        const char* what;
        Edit edit;
        bool rebuilds;
    } cases[] = {
        {"toggle", [](const auto& s) { on_toggle_step(s, 37, true); }, true},
        {"clear pattern", [](const auto& s) { on_clear_pattern(*s); }, true},
        {"insert", [](const auto& s) { on_insert_steps(*s, 2); }, true},
        {"step count", [](const auto& s) { on_set_step_count(*s, 32); }, true},
        {"duplicate row", [](const auto& s) { on_duplicate_row(*s, 1); }, true},
        {"remove row", [](const auto& s) { on_remove_row(*s, 8); }, true},
        {"duplicate pattern", [](const auto& s) { on_duplicate_pattern(*s); }, true},
        {"select pattern", [](const auto& s) { on_select_pattern(*s, 0); }, true},
        {"delete pattern", [](const auto& s) { on_delete_pattern(*s); }, true},
        {"humanize", [](const auto& s) { on_humanize_changed(*s, 1.4f); }, false},
        {"swing", [](const auto& s) { on_swing_changed(*s, 0.3f); }, false},
        {"row param", [](const auto& s) { on_row_param_changed(*s, "volume", 0, 2.0f); }, false},
    };
    for (const auto& c : cases) {
        *rig.session->dirty = false;
        const int before = rig.view->models;
        c.edit(rig.session);
        EXPECT_EQ(rig.view->models, before + (c.rebuilds ? 1 : 0)) << c.what;
        EXPECT_TRUE(*rig.session->dirty) << c.what;
    }
    EXPECT_EQ(rig.pattern().humanize, 1.0f);
    EXPECT_EQ(rig.pattern().rows[0].volume, 1.5f);
    EXPECT_EQ(rig.pattern().step_count, 32u);
    EXPECT_EQ(rig.view->last.pattern_names.size(), 1u);  // duplicated, then the copy deleted

    // Refused and ignored requests leave the song as it is.
    const daw::Project before = *rig.session->project;
    on_set_step_count(*rig.session, 0);
    on_set_step_count(*rig.session, 257);
    on_insert_steps(*rig.session, 0);
    on_clear_row(*rig.session, -1);
    on_select_pattern(*rig.session, -1);
    EXPECT_EQ(rig.session->project->patterns, before.patterns);
    // The copy slots take what they copy and give nothing back to the song.
    on_copy_row(*rig.session, -1);
    on_copy_pattern(*rig.session);
    ASSERT_TRUE(rig.session->row_clipboard && rig.session->pattern_clipboard);
    EXPECT_EQ(rig.session->row_clipboard->row.name, "Kick");
    EXPECT_EQ(*rig.session->pattern_clipboard, rig.pattern());
}

TEST(BeatSession, AStepSwitchedOnSoundsItsRowOnceTheSampleIsIn)
{
    SessionRig rig;
    const std::string path = rig.wav("snare.wav");
    rig.pattern().rows[1].sample_path = path;
    rig.pattern().rows[1].volume = 0.5f;
    rig.pattern().rows[1].pan = -0.25f;
    on_toggle_step(rig.session, 16 + 4, true);  // not cached yet: loaded in the background first
    EXPECT_EQ(rig.pattern().steps[1][4], 1);
    EXPECT_TRUE(rig.played.empty());
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.played, (std::vector<Played>{{path, 0.5f, -0.25f}}));
    on_toggle_step(rig.session, 16 + 4, true);   // cached now: at once, even though the step was on
    on_toggle_step(rig.session, 16 + 4, false);  // off is silent
    on_toggle_step(rig.session, 4, true);        // a row without a sample is silent
    EXPECT_EQ(rig.played.size(), 2u);
    rig.cache["/gone.wav"] = false;
    rig.pattern().rows[2].sample_path = "/gone.wav";
    on_toggle_step(rig.session, 32, true);  // a file that failed once is not tried again
    EXPECT_EQ(rig.played.size(), 2u);
    EXPECT_TRUE(rig.session->loader->queue.empty());
}

TEST(BeatSession, AFileThatDoesNotDecodeIsAskedForOnceWhateverTheStepsAndEdits)
{
    SessionRig rig;
    const std::string broken = rig.tree.path("broken.wav");
    std::ofstream(broken) << "RIFF, but not audio";
    rig.pattern().rows[2].sample_path = broken;
    rig.view->selected = 2;
    on_toggle_step(rig.session, 32, true);
    on_toggle_step(rig.session, 33, true);  // while the first load runs: no second decode
    EXPECT_EQ(rig.session->loader->queue.size(), 1u);
    ASSERT_TRUE(rig.settle());
    on_toggle_step(rig.session, 34, true);  // after it failed: silent, nothing decoded again
    preview_beat_row(rig.session, 2);
    EXPECT_TRUE(rig.session->loader->queue.empty());
    EXPECT_TRUE(rig.played.empty());
    // Every structural edit shows the selected row again; its description is asked for once.
    EXPECT_EQ(rig.described.size(), 1u);
    EXPECT_EQ(rig.described.front().first, broken);
}

TEST(BeatSession, AFileDroppedOnARowBecomesItsSampleOnceDecoded)
{
    SessionRig rig;
    const std::string path = rig.wav("snare 02.wav");
    rig.pattern().rows[1].volume = 0.8f;
    on_beat_sample_dropped(rig.session, 1, path);
    EXPECT_EQ(rig.log.str(), "[drop] beat-sample-dropped track=1 path=" + path + "\n");
    EXPECT_EQ(rig.view->selected, 1);
    EXPECT_FALSE(rig.pattern().rows[1].sample_path);  // nothing decodes on the main thread
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.pattern().rows[1].sample_path, path);
    EXPECT_EQ(rig.pattern().rows[1].name, "snare 02");
    EXPECT_EQ(rig.view->last.rows->sample_names[1], "snare 02");
    EXPECT_TRUE(*rig.session->dirty);
    EXPECT_EQ(rig.played, (std::vector<Played>{{path, 0.8f, 0.0f}}));

    // An empty path clears the sample at once and keeps the name; a negative track only logs.
    on_beat_sample_dropped(rig.session, 1, "");
    EXPECT_FALSE(rig.pattern().rows[1].sample_path);
    EXPECT_EQ(rig.pattern().rows[1].name, "snare 02");
    on_beat_sample_dropped(rig.session, -1, path);
    EXPECT_EQ(rig.view->selected, 1);
    EXPECT_TRUE(rig.session->loader->queue.empty());

    // A file that does not decode changes no row.
    *rig.session->dirty = false;
    std::ofstream(rig.tree.path("bad.wav")) << "no";
    on_beat_sample_dropped(rig.session, 2, rig.tree.path("bad.wav"));
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(rig.pattern().rows[2].sample_path);
    EXPECT_FALSE(*rig.session->dirty);
}

TEST(BeatSession, ASamplerDropGoesToTheRowSelectedWhenItIsReady)
{
    struct Case {
        std::string given;
        std::int32_t selected_at_start, selected_at_end;
        std::size_t row;
        std::string name;
    };
    for (const Case& c : {Case{"", 2, 2, 2, "clap"}, Case{"Big Clap", 2, 2, 2, "Big Clap"}, Case{"", 3, -1, 0, "clap"},
                          Case{"", 0, 5, 5, "clap"}}) {
        SessionRig rig;
        const std::string path = rig.wav("clap.wav");
        rig.pattern().rows[c.row].volume = 0.3f;
        rig.pattern().rows[c.row].pan = 1.0f;
        rig.view->selected = c.selected_at_start;
        on_sampler_sample_dropped(rig.session, c.given, path);
        rig.view->selected = c.selected_at_end;
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.pattern().rows[c.row].sample_path, path) << c.given;
        EXPECT_EQ(rig.pattern().rows[c.row].name, c.name) << c.given;
        EXPECT_EQ(rig.played, (std::vector<Played>{{path, 0.9f, 0.0f}})) << c.given;  // not the row's own
        EXPECT_TRUE(*rig.session->dirty);
    }
    SessionRig rig;
    on_sampler_sample_dropped(rig.session, "x", "");
    EXPECT_EQ(rig.log.str(), "[drop] sampler-sample-dropped name=x path=\n");
    EXPECT_TRUE(rig.session->loader->queue.empty());
}

TEST(BeatSession, WithoutAnEngineRowsStillTakeTheirSamples)
{
    SessionRig rig(false);
    const std::string path = rig.wav("kick.wav");
    on_sampler_file_chosen(rig.session, 4, path);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.pattern().rows[4].sample_path, path);
    on_sampler_file_chosen(rig.session, 4, path);  // already this row's sample: nothing to load
    EXPECT_TRUE(rig.session->loader->queue.empty());
    on_toggle_step(rig.session, 4 * 16, true);
    preview_beat_row(rig.session, 4);
    EXPECT_TRUE(rig.played.empty());
}

TEST(BeatSession, EachRowTakesTheNewestLoadGivenToIt)
{
    // Two loads, the second decoding first: a large file given to a row first never lands over a small
    // one given to the same row later, and loads for different rows both land.
    using Start = std::function<void(SessionRig&, const std::string& path)>;
    const Start load_row_0 = [](SessionRig& rig, const std::string& p) { on_sampler_file_chosen(rig.session, 0, p); };
    const Start load_row_1 = [](SessionRig& rig, const std::string& p) { on_sampler_file_chosen(rig.session, 1, p); };
    const Start drop_row_0 = [](SessionRig& rig, const std::string& p) { on_beat_sample_dropped(rig.session, 0, p); };
    const Start drop_row_1 = [](SessionRig& rig, const std::string& p) { on_beat_sample_dropped(rig.session, 1, p); };
    const Start sampler_drop = [](SessionRig& rig, const std::string& p) {
        rig.view->selected = 0;
        on_sampler_sample_dropped(rig.session, "", p);
    };
    const struct {
        const char* what;
        Start first, second;
        const char* row_0;  // the file row 0 ends with, "" for none
        const char* row_1;
    } cases[] = {
        {"LOAD twice for one row", load_row_0, load_row_0, "small.wav", ""},
        {"LOAD for two rows", load_row_0, load_row_1, "large.wav", "small.wav"},
        {"two drops on one row", drop_row_0, drop_row_0, "small.wav", ""},
        {"drops on two rows", drop_row_0, drop_row_1, "large.wav", "small.wav"},
        {"a sampler drop, then LOAD for its row", sampler_drop, load_row_0, "small.wav", ""},
        {"LOAD, then a drop on another row", load_row_0, drop_row_1, "large.wav", "small.wav"},
    };
    for (const auto& c : cases) {
        SessionRig rig;
        rig.hold_threads();
        const std::string large = rig.wav("large.wav");
        const std::string small = rig.wav("small.wav");
        c.first(rig, large);
        c.second(rig, small);
        ASSERT_EQ(rig.held.size(), 2u) << c.what;
        ASSERT_TRUE(rig.finish(1)) << c.what;
        ASSERT_TRUE(rig.finish(0)) << c.what;
        const auto file = [&](std::size_t row) {
            const auto& path = rig.pattern().rows[row].sample_path;
            return path ? std::filesystem::path(*path).filename().string() : std::string();
        };
        EXPECT_EQ(file(0), c.row_0) << c.what;
        EXPECT_EQ(file(1), c.row_1) << c.what;
    }
}

TEST(BeatSession, ADropLandsOnTheRowAndPatternItWasDroppedOn)
{
    // Row 5 of pattern 0 gets a file while the song changes around it; the file decodes afterwards.
    const struct {
        const char* what;
        std::function<void(BeatSession&)> meanwhile;
        std::optional<BeatRowPlace> lands;  // where the file ends, nowhere for none
    } cases[] = {
        {"nothing changes", [](BeatSession&) {}, BeatRowPlace{0, 5}},
        {"another pattern is made current",
         [](BeatSession& s) {
             on_duplicate_pattern(s);
             ASSERT_EQ(s.project->current_pattern, 1u);
         },
         BeatRowPlace{0, 5}},
        {"a row above it is removed", [](BeatSession& s) { on_remove_row(s, 1); }, BeatRowPlace{0, 4}},
        {"a row below it is removed", [](BeatSession& s) { on_remove_row(s, 7); }, BeatRowPlace{0, 5}},
        {"its row is duplicated", [](BeatSession& s) { on_duplicate_row(s, 5); }, BeatRowPlace{0, 5}},
        {"its row is removed", [](BeatSession& s) { on_remove_row(s, 5); }, std::nullopt},
        {"its pattern is deleted",
         [](BeatSession& s) {
             on_duplicate_pattern(s);
             on_select_pattern(s, 0);
             on_delete_pattern(s);
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SessionRig rig;
        rig.hold_threads();
        const std::string path = rig.wav("clap.wav");
        on_beat_sample_dropped(rig.session, 5, path);
        c.meanwhile(*rig.session);
        // At the next poll a load that can no longer land is given up: its decode stops and keeps nothing.
        rig.clock.state->tick();
        ASSERT_EQ(rig.session->loader->queue.size(), 1u) << c.what;
        EXPECT_EQ(rig.session->loader->queue.front().stop->load(), !c.lands.has_value()) << c.what;
        const daw::Project before = *rig.session->project;
        rig.played.clear();
        ASSERT_TRUE(rig.finish(0)) << c.what;
        std::vector<BeatRowPlace> holding;
        for (std::size_t p = 0; p < rig.session->project->patterns.size(); ++p)
            for (std::size_t r = 0; r < rig.session->project->patterns[p].rows.size(); ++r)
                if (rig.session->project->patterns[p].rows[r].sample_path == path) holding.push_back({p, r});
        if (c.lands) {
            EXPECT_EQ(holding, std::vector<BeatRowPlace>{*c.lands}) << c.what;
            EXPECT_EQ(rig.session->project->patterns[c.lands->pattern].rows[c.lands->row].name, "clap") << c.what;
            EXPECT_EQ(rig.played.size(), 1u) << c.what;
        } else {
            EXPECT_TRUE(holding.empty()) << c.what;
            EXPECT_EQ(rig.session->project->patterns, before.patterns) << c.what;
            EXPECT_TRUE(rig.played.empty()) << c.what;
        }
    }
}

TEST(BeatSession, WithNoRowSelectedTheChosenFileLoadsIntoRowZeroEvenWhenItHoldsIt)
{
    SessionRig rig;
    const std::string path = rig.wav("kick.wav");
    rig.pattern().rows[0].sample_path = path;
    rig.pattern().rows[0].name = "Old";
    on_sampler_file_chosen(rig.session, -1, path);  // nothing to compare with: loaded
    EXPECT_EQ(rig.session->loader->queue.size(), 1u);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.pattern().rows[0].name, "kick");
    EXPECT_EQ(rig.played, (std::vector<Played>{{path, 0.9f, 0.0f}}));
}

TEST(BeatSession, ChoosingTheRowsOwnFileAgainShowsItsTextsAgain)
{
    SessionRig rig;
    const std::string path = rig.wav("kick.wav");
    rig.view->selected = 4;
    on_sampler_file_chosen(rig.session, 4, path);
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.described.empty());  // the load's own decode describes the file
    ASSERT_FALSE(rig.view->shown.empty());
    EXPECT_EQ(rig.view->shown.back(), "kick");
    rig.view->shown.clear();  // the sampler's CLEAR takes the texts away; the row keeps its file
    rig.played.clear();
    on_sampler_file_chosen(rig.session, 4, path);
    EXPECT_TRUE(rig.session->loader->queue.empty());
    EXPECT_TRUE(rig.described.empty());  // shown from the description cache, not asked for
    ASSERT_FALSE(rig.view->shown.empty());
    EXPECT_EQ(rig.view->shown.back(), "kick");
    EXPECT_EQ(rig.pattern().rows[4].sample_path, path);
    EXPECT_TRUE(rig.played.empty());
}

TEST(BeatSession, TheSamplerShowsTheSelectedRowAndALateAnswerOnlyItsOwn)
{
    SessionRig rig;
    rig.pattern().rows[0].sample_path = "/late/kick.wav";
    rig.pattern().rows[1].sample_path = "/late/snare.wav";
    on_select_row(*rig.session, -1);  // −1 is stored and row 0 shown
    EXPECT_EQ(rig.view->selected, -1);
    ASSERT_EQ(rig.described.size(), 1u);
    EXPECT_EQ(rig.described[0].first, "/late/kick.wav");
    on_open_row_in_sampler(*rig.session, 1);
    EXPECT_EQ(rig.view->opened, 1);
    ASSERT_EQ(rig.described.size(), 2u);
    rig.view->shown.clear();
    // Row 0's answer comes after row 1 was selected: it must not show kick over snare's texts.
    rig.described[0].second(SampleInfo{"kick", "WAV", "1.00s"});
    EXPECT_TRUE(rig.view->shown.empty());
    rig.described[1].second(SampleInfo{"snare", "WAV", "0.50s"});
    EXPECT_EQ(rig.view->shown, std::vector<std::string>{"snare"});
    // A row without a sample clears the texts; a gone window takes nothing.
    on_select_row(*rig.session, 6);
    EXPECT_EQ(rig.view->shown.back(), "");
    rig.view->gone = true;
    rig.described[1].second(SampleInfo{"snare", "WAV", "0.50s"});
    EXPECT_EQ(rig.view->shown.size(), 2u);
}

}  // namespace
}  // namespace zorvi
