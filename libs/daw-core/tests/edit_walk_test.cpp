// A seeded random walk of edits of every kind, valid and invalid, mixed with undo and redo. It checks that a
// refused edit changes nothing, that every undo and redo gives back the song of that depth of the history,
// that undoing everything gives back the default song, that redoing everything gives back the final song, and
// that every observer heard every record in the order it moved. After every step the lookups and the placement
// queries, which read the song through its clip index, answer what a scan of the clips answers.
//
// Replay a failing walk with ZORVI_SEED=<seed> (the failure message names it).
#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>

namespace daw {
namespace {

constexpr int kSteps = 400;
constexpr std::uint64_t kFixedSeed = 20240917;
constexpr int kUndo = 15;
constexpr int kRedo = 16;

struct Told {
    ChangeRecord record;
    bool reverse;
    friend bool operator==(const Told&, const Told&) = default;
};

// Undo puts a removed clip back at the end of the list, so a song reached through undo can list its clips in
// another order than the one it was first in; everything else must match exactly.
Project in_id_order(const Project& project)
{
    Project song = song_of(project);
    std::sort(song.clips.begin(), song.clips.end(), [](const Clip& a, const Clip& b) { return a.id < b.id; });
    return song;
}

class Walk {
public:
    explicit Walk(std::uint64_t seed) : rng_(seed)
    {
        for (std::size_t slot = 0; slot < 2; ++slot) {
            subscribe(project_, [this, slot](const ChangeRecord& r, bool reverse) {
                told_[slot].push_back({r, reverse});
            });
        }
        states_.push_back(song_of(project_));
    }

    void step(int index)
    {
        const std::size_t depth = project_.undo_list.size();
        const Project before = project_;
        const std::size_t told_before = told_[0].size();
        const int kind = std::min(pick(0, 18), kRedo);  // undo and redo come up more often than any one edit
        std::string what;
        const bool done = apply(kind, what);
        SCOPED_TRACE("step " + std::to_string(index) + ": " + what);
        expect_lookups_as_by_scan();

        if (kind == kUndo || kind == kRedo) {
            check_history_step(kind == kUndo, done, depth, before);
            return;
        }
        if (!done) {
            EXPECT_EQ(project_, before) << "a refused edit changed the project";
            EXPECT_EQ(told_[0].size(), told_before) << "a refused edit told the observers";
            return;
        }
        ASSERT_EQ(project_.undo_list.size(), depth + 1) << "a successful edit must make exactly one record";
        expect_fades_as_paste_holds_them();
        EXPECT_TRUE(project_.redo_list.empty());
        expected_.push_back({project_.undo_list.back(), false});
        states_.resize(depth + 1);
        states_.push_back(song_of(project_));
    }

    void finish()
    {
        const Project final_song = song_of(project_);
        const ChangeHistory history = project_.undo_list;
        // Records undone late in the walk may still wait on the redo list; they stay below the ones undone now.
        const std::size_t pending = project_.redo_list.size();

        const auto undo_all = [&] {
            for (std::size_t i = 0; i < history.size(); ++i) ASSERT_TRUE(undo(project_));
            EXPECT_FALSE(undo(project_));
            EXPECT_EQ(song_of(project_), project_new()) << "undoing everything must give back the default song";
        };
        const auto redo_all = [&] {
            for (std::size_t i = 0; i < history.size(); ++i) ASSERT_TRUE(redo(project_));
            EXPECT_EQ(project_.undo_list, history);
            EXPECT_EQ(project_.redo_list.size(), pending);
        };

        undo_all();
        redo_all();
        EXPECT_EQ(in_id_order(project_), in_id_order(final_song)) << "redoing everything must give back the final song";

        // A second round from the default song replays the same records, so now even the clip order matches.
        const Project replayed = song_of(project_);
        undo_all();
        redo_all();
        EXPECT_EQ(song_of(project_), replayed);

        for (int round = 0; round < 2; ++round) {
            for (auto it = history.rbegin(); it != history.rend(); ++it) expected_.push_back({*it, true});
            for (const ChangeRecord& record : history) expected_.push_back({record, false});
        }
        EXPECT_EQ(told_[0].size(), expected_.size());
        EXPECT_TRUE(told_[0] == expected_) << "the observers must hear every record in the order it moved";
        EXPECT_TRUE(told_[1] == expected_) << "every observer must hear the same";
    }

    std::size_t successes(int kind) const { return successes_[kind]; }
    const Project& project() const { return project_; }

private:
    // Every clip's fades are within what a paste of it keeps (0 … half its length): a copy sounds like its
    // original.
    void expect_fades_as_paste_holds_them() const
    {
        for (const Clip& c : project_.clips) {
            const float half = std::fmax(c.length * 0.5f, 0.0f);
            EXPECT_EQ(c.fade_in, std::fmin(half, std::fmax(0.0f, c.fade_in))) << "clip " << c.id;
            EXPECT_EQ(c.fade_out, std::fmin(half, std::fmax(0.0f, c.fade_out))) << "clip " << c.id;
        }
    }

    void expect_lookups_as_by_scan()
    {
        for (const Clip& c : project_.clips) EXPECT_EQ(find_clip(project_, c.id), clip_with(c.id)) << "clip " << c.id;
        EXPECT_EQ(find_clip(project_, 9000), nullptr);
        EXPECT_LE(project_.clip_index.rebuilds, 1u) << "the edits, undo and redo keep the index in step themselves";
        for (int q = 0; q < 4; ++q) {
            const TrackId track = some_track();
            const float start = between(-2, 44), length = between(0.0005f, 8);
            EXPECT_EQ(find_free_start(project_, track, start, length),
                      free_start_by_rounds(project_, track, start, length))
                << "track " << track << " from " << start << " for " << length;
            EXPECT_EQ(any_track_has_room(project_, track, start, length),
                      track_with_room_by_scan(project_, track, start, length))
                << "track " << track << " at " << start << " for " << length;
        }
    }

    void check_history_step(bool is_undo, bool done, std::size_t depth, const Project& before)
    {
        if (!done) {
            EXPECT_EQ(project_, before);
            return;
        }
        ++successes_[is_undo ? kUndo : kRedo];
        const ChangeRecord& moved = is_undo ? project_.redo_list.back() : project_.undo_list.back();
        expected_.push_back({moved, is_undo});
        const std::size_t now = is_undo ? depth - 1 : depth + 1;
        ASSERT_LT(now, states_.size());
        EXPECT_EQ(in_id_order(project_), in_id_order(states_[now]))
            << (is_undo ? "undo" : "redo") << " did not restore the song of depth " << now;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(int percent) { return pick(0, 99) < percent; }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

    // Mostly ordinary values, sometimes the edges and the numbers that must be refused.
    float number(float low, float high)
    {
        switch (pick(0, 19)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        case 3: return 0.0f;
        case 4: return 0.001f;
        default: return between(low, high);
        }
    }

    template <typename Item>
    const Item& any_of(const std::vector<Item>& items)
    {
        return items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
    }

    ClipId some_clip()
    {
        if (project_.clips.empty() || chance(8)) return 9000 + static_cast<ClipId>(pick(0, 9));
        return any_of(project_.clips).id;
    }

    // A clip that another clip on its track starts right after, such as the left part of a split.
    ClipId gluable_clip()
    {
        std::vector<ClipId> candidates;
        for (const Clip& a : project_.clips) {
            for (const Clip& b : project_.clips) {
                const bool same_stretch =
                    a.kind == ClipKind::Midi || (a.source_path == b.source_path &&
                                                 std::fabs(b.source_offset - (a.source_offset + a.length)) < 0.001f);
                if (a.id != b.id && a.track_id == b.track_id && a.kind == b.kind && same_stretch &&
                    std::fabs(b.start - (a.start + a.length)) < 0.001f) {
                    candidates.push_back(a.id);
                }
            }
        }
        return candidates.empty() ? some_clip() : any_of(candidates);
    }

    TrackId some_track()
    {
        if (chance(8)) return 500 + static_cast<TrackId>(pick(0, 9));
        return any_of(project_.tracks).id;
    }

    const Clip* clip_with(ClipId id) const
    {
        const auto it =
            std::find_if(project_.clips.begin(), project_.clips.end(), [&](const Clip& c) { return c.id == id; });
        return it == project_.clips.end() ? nullptr : &*it;
    }

    std::optional<std::string> some_path()
    {
        static const std::vector<std::string> paths = {"/s/Kick.wav", "/s/kick.WAV", "/s/Água.flac", "/s/ΟΔΟΣ.ogg", ""};
        if (chance(30)) return std::nullopt;
        return any_of(paths);
    }

    std::vector<Note> some_notes()
    {
        std::vector<Note> notes;
        const int count = pick(0, 5);
        for (int i = 0; i < count; ++i) {
            const float start = chance(5) ? std::numeric_limits<float>::quiet_NaN() : between(0, 8);
            notes.push_back({i + 1, pick(0, 127), start, between(0.1f, 2.0f), pick(0, 127)});
        }
        return notes;
    }

    // Applies one randomly chosen operation; `what` describes it for the failure message.
    bool apply(int kind, std::string& what)
    {
        Project& p = project_;
        const bool done = apply_edit(p, kind, what);
        if (done) ++successes_[kind];
        return done;
    }

    bool apply_edit(Project& p, int kind, std::string& what)
    {
        switch (kind) {
        case 0: {
            const auto k = static_cast<TrackKind>(pick(0, 6));
            what = "add_track";
            add_track(p, k, "T" + std::to_string(p.tracks.size()));
            return true;
        }
        case 1:
        case 2: {  // adding clips twice as often keeps the song busy
            const TrackId track = some_track();
            const ClipKind k = chance(50) ? ClipKind::Audio : ClipKind::Midi;
            const float start = number(-2, 40), length = number(-1, 8), offset = number(-1, 10);
            what = "add_clip track " + std::to_string(track) + " start " + std::to_string(start) + " length " +
                   std::to_string(length);
            return add_clip(p, track, k, "clip", start, length, offset, some_path()).has_value();
        }
        case 3: {
            const ClipId id = some_clip();
            const Clip* source = clip_with(id);
            if (source == nullptr) {
                what = "paste of a missing clip";
                return false;
            }
            const Clip copy = *source;
            const TrackId track = some_track();
            const float start = chance(40) ? copy.start + copy.length : number(-2, 40);
            what = "paste_clip " + std::to_string(id) + " at " + std::to_string(start);
            return paste_clip(p, copy, track, start).has_value();
        }
        case 4: {
            const ClipId id = some_clip();
            const Clip* clip = clip_with(id);
            const float cut =
                clip != nullptr && chance(80) ? clip->start + clip->length * between(-0.1f, 1.1f) : number(-2, 40);
            what = "split_clip " + std::to_string(id) + " at " + std::to_string(cut);
            return split_clip(p, id, cut).has_value();
        }
        case 5: {
            const ClipId id = some_clip();
            what = "delete_clip " + std::to_string(id);
            return delete_clip(p, id);
        }
        case 6: {
            const ClipId id = some_clip();
            const float start = number(-2, 40), length = number(-1, 8);
            what =
                "resize_clip " + std::to_string(id) + " to " + std::to_string(start) + " + " + std::to_string(length);
            return resize_clip(p, id, start, length);
        }
        case 7: {
            const ClipId id = some_clip();
            const TrackId track = some_track();
            what = "move_clip " + std::to_string(id) + " to track " + std::to_string(track);
            return move_clip(p, id, track, number(-2, 40));
        }
        case 8: {
            const ClipId id = chance(70) ? gluable_clip() : some_clip();
            what = "glue_clip " + std::to_string(id);
            return glue_clip(p, id).has_value();
        }
        case 9: {
            const ClipId id = some_clip();
            what = "rename_clip " + std::to_string(id);
            return rename_clip(p, id, chance(20) ? "" : "name " + std::to_string(pick(0, 99)));
        }
        case 10: {
            const ClipId id = some_clip();
            what = "set_clip_color " + std::to_string(id);
            return set_clip_color(p, id, static_cast<std::uint8_t>(pick(0, 255)));
        }
        case 11: {
            const ClipId id = some_clip();
            what = "set_clip_fades " + std::to_string(id);
            return set_clip_fades(p, id, number(-1, 5), number(-1, 5));
        }
        case 12: {
            const ClipId id = some_clip();
            what = "set_clip_gain " + std::to_string(id);
            return set_clip_gain(p, id, number(-40, 20));
        }
        case 13: {
            const ClipId id = some_clip();
            what = "set_clip_notes " + std::to_string(id);
            return set_clip_notes(p, id, some_notes());
        }
        case 14: {
            // The queries change nothing, which the refused-edit check then confirms.
            what = "find_free_start and any_track_has_room";
            find_free_start(p, some_track(), number(-2, 40), number(-1, 8));
            any_track_has_room(p, some_track(), number(-2, 40), number(-1, 8));
            return false;
        }
        case kUndo: what = "undo"; return undo(p);
        default: what = "redo"; return redo(p);
        }
    }

    std::mt19937_64 rng_;
    Project project_ = project_new();
    std::vector<Told> told_[2];
    std::vector<Told> expected_;   // what the observers must have heard so far
    std::vector<Project> states_;  // the song at each depth of the history
    std::size_t successes_[kRedo + 1] = {};
};

std::vector<std::uint64_t> seeds()
{
    if (const char* text = std::getenv("ZORVI_SEED"); text != nullptr && *text != '\0') {
        return {std::strtoull(text, nullptr, 10)};
    }
    // One walk that is the same on every run, and a fresh one.
    return {kFixedSeed, std::random_device{}()};
}

TEST(EditWalk, UndoRedoAndObserversStayConsistent)
{
    for (const std::uint64_t seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (replay with ZORVI_SEED=" + std::to_string(seed) + ")");
        Walk walk(seed);
        for (int i = 0; i < kSteps && !testing::Test::HasFailure(); ++i) walk.step(i);
        if (!testing::Test::HasFailure()) walk.finish();
        if (testing::Test::HasFailure()) {
            std::cerr << "edit walk failed with seed " << seed << "; replay with ZORVI_SEED=" << seed << "\n";
            return;
        }
        // The fixed walk must get an edit of every kind through, or it would prove little about that kind.
        for (int kind = 0; kind <= kRedo && seed == kFixedSeed; ++kind) {
            if (kind != 14) {
                EXPECT_GT(walk.successes(kind), 0u) << "no successful operation of kind " << kind;
            }
        }
    }
}

}  // namespace
}  // namespace daw
