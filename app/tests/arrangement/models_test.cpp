// The view models follow the project: every kind of change record, made, undone and redone, and the
// bar-count rule.
#include "timeline_fixture.hpp"

#include "arrangement/clip_track.hpp"
#include "arrangement/track_clips_model.hpp"

#include <QIdentityProxyModel>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

namespace zorvi {
namespace {

using test::Song;

// Edits a project through the daw functions and checks that the lists fed by its change records
// stay in step: clip rows, track names, colours and kinds, and the window's bar count. Further
// tests cover the single-track lane laid over the clip rows, which filters by track and view, and
// the object that follows one clip's track. Undo and redo travel the same path as edits, so many
// tests check after each of them. The random walks compare the result with a slow but simple
// calculation and take their seed from the environment when one is set.
TEST(ClipToRow, CopiesTheClipsFieldsAndNeverSelects)
{
    daw::Clip clip;
    clip.name = "Bass";
    clip.id = (std::uint64_t{7} << 32) | 5;  // only the low 32 bits reach the row
    clip.track_id = 3;
    clip.start = 2.5f;
    clip.length = 4;
    clip.fade_in = 0.5f;
    clip.fade_out = 0.25f;
    clip.gain_db = -6;
    clip.kind = daw::ClipKind::Midi;
    clip.color = 200;
    const ClipRow row = clip_to_row(clip, WaveformImages{});
    // The fields are given by position: after the start of 2.5 come colour 200, the fades 0.5 and
    // 0.25, gain -6, id 5, length 4 and track 3, then true for a MIDI clip and false for not
    // selected. Id 5 is what remains once the upper 32 bits are dropped.
    EXPECT_EQ(row, (ClipRow{"Bass", "", 2.5f, 200, 0.5f, 0.25f, -6, 5, 4, 3, true, false}));
}

// Rows come, go and change ids in any order, ids repeating (the ids cross as their low 32 bits): finding a row by
// its id gives the first row with it, as reading the rows from the top does. Replay with ZORVI_SEED=<seed>.
TEST(ClipListModel, FindsTheFirstRowOfAnIdThroughEveryChange)
{
    const char* fixed = std::getenv("ZORVI_SEED");
    const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    // Gives 0 to n - 1 and needs n to be at least 1, which is why callers check for an empty list
    // first.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto row_of = [](int id) {
        ClipRow row;
        row.id = id;
        return row;
    };
    ClipListModel clips;
    QAbstractItemModelTester tester(&clips, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int step = 0; step < 600; ++step) {
        const int id = pick(12);
        // An empty list can only be appended to, since pick(0) has no valid range. Otherwise
        // appending is twice as likely as removing, so the list grows and the 12 ids soon repeat.
        switch (clips.count() == 0 ? 0 : pick(5)) {
        case 0:
        case 1: clips.append(row_of(id)); break;
        case 2: clips.remove(pick(clips.count())); break;
        case 3: clips.replace(pick(clips.count()), row_of(id)); break;
        default:
            if (pick(20) == 0) {
                // A reset that holds the same id at rows 0 and 2, so the lookup has to settle on
                // row 0. Here id + 1 can reach 12, which is why the search below tries ids up to
                // 12.
                clips.reset({row_of(id), row_of(id + 1), row_of(id)});
            } else {
                // The copy usually lands on a different row, so it also plants a second row with
                // an id already in use. When both picks agree, only the start changes and the
                // lookup must stay as it was.
                ClipRow moved = clips.row(pick(clips.count()));  // the same id, another field
                moved.start += 1;
                clips.replace(pick(clips.count()), moved);
            }
            break;
        }
        // The expected answer is a plain scan from the top. An id that no row has leaves it empty,
        // and find must then return an empty optional too.
        for (int wanted = 0; wanted < 13; ++wanted) {
            std::optional<int> first;
            for (int i = 0; i < clips.count() && !first; ++i) {
                if (clips.row(i).id == wanted) first = i;
            }
            ASSERT_EQ(clips.find(wanted), first) << "id " << wanted << " after step " << step;
        }
    }
}

TEST(ViewModels, StartWithEveryTrackAndClip)
{
    Song song;
    EXPECT_EQ(song.names().count(), 10);
    EXPECT_EQ(song.names().value(9).toString(), QStringLiteral("Track 10"));
    EXPECT_EQ(song.colours().count(), 10);
    EXPECT_EQ(song.colours().value(0).toInt(), 1);
    EXPECT_EQ(song.clips().count(), 0);
    // Without clips the count is the minimum of 32 bars.
    EXPECT_EQ(initial_bar_count(song.project(), 4), 32);
    // This clip ends at beat 200, and at 4 beats a bar that gives 200 / 4 + 8 = 58 bars.
    song.add(0, 196, 4);
    EXPECT_EQ(initial_bar_count(song.project(), 4), 58);

    // A song that already has clips: one row each, in project order, and the tracks as they are.
    song.add(3, 0, 2, daw::ClipKind::Midi, "riff");
    daw::add_track(song.project(), daw::TrackKind::Bus, "Bus 11");
    // These models are filled in one go from a finished project, unlike those of the fixture,
    // which grew record by record. Both ways must give the same rows.
    ViewModels fresh;
    fill_view_models(fresh, song.project());
    ASSERT_EQ(fresh.clips.count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(fresh.clips.row(i), clip_to_row(song.project().clips[static_cast<std::size_t>(i)], *fresh.images));
    ASSERT_EQ(fresh.track_names.count(), 11);
    EXPECT_EQ(fresh.track_names.value(10).toString(), QStringLiteral("Bus 11"));
    EXPECT_EQ(fresh.track_colors.value(10).toInt(), song.project().tracks.back().color);
}

// Each edit, then its undo, then its redo: the rows always show exactly the project's clips.
TEST(ViewModels, FollowEveryKindOfEditUndoneAndRedone)
{
    // An edit gets the ids of an audio clip and a MIDI clip and uses the one it needs. An ASSERT
    // inside such a lambda leaves only the lambda, so the checks after it still run.
    struct Case {
        const char* name;
        std::function<void(Song&, daw::ClipId a, daw::ClipId b)> edit;
    };
    const std::vector<Case> cases{
        {"added", [](Song& s, auto, auto) { s.add(2, 20, 3); }},
        {"split", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::split_clip(s.project(), a, 1.5f)); }},
        {"moved", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::move_clip(s.project(), a, 4, 9)); }},
        {"removed", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::delete_clip(s.project(), a)); }},
        {"glued", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::glue_clip(s.project(), a)); }},
        {"resized", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::resize_clip(s.project(), a, 0, 2)); }},
        {"renamed", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::rename_clip(s.project(), a, "Lead")); }},
        {"recoloured", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::set_clip_color(s.project(), a, 9)); }},
        {"fades", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::set_clip_fades(s.project(), a, 0.5f, 1)); }},
        {"gain", [](Song& s, auto a, auto) { ASSERT_TRUE(daw::set_clip_gain(s.project(), a, -3)); }},
        {"notes",
         [](Song& s, auto, auto b) {
             ASSERT_TRUE(daw::set_clip_notes(s.project(), b, {daw::Note{1, 60, 0, 1, 100}}));
         }},
        {"track added", [](Song& s, auto, auto) { daw::add_track(s.project(), daw::TrackKind::Drums, "Drums 11"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        const daw::ClipId a = song.add(1, 0, 4, daw::ClipKind::Audio, "a", "/s/loop.wav");
        // The file's next four beats, so the two glue.
        ASSERT_TRUE(daw::add_clip(song.project(), 1, daw::ClipKind::Audio, "a2", 4, 4, 4, "/s/loop.wav"));
        // The notes case needs a MIDI clip. It sits on track 3, apart from the two audio clips on
        // track 1.
        const daw::ClipId b = song.add(3, 8, 4, daw::ClipKind::Midi, "b");
        c.edit(song, a, b);
        song.expect_rows_match_project();
        // Counted against the project because one case adds a track: it gives 11 here, 10 after
        // the undo and 11 again after the redo. In the other cases the count stays at 10.
        EXPECT_EQ(song.names().count(), static_cast<int>(song.project().tracks.size()));
        ASSERT_TRUE(daw::undo(song.project()));
        song.expect_rows_match_project();
        EXPECT_EQ(song.names().count(), 10);
        EXPECT_EQ(song.colours().count(), 10);
        ASSERT_TRUE(daw::redo(song.project()));
        song.expect_rows_match_project();
        EXPECT_EQ(song.names().count(), static_cast<int>(song.project().tracks.size()));
        EXPECT_EQ(song.colours().count(), static_cast<int>(song.project().tracks.size()));
    }
}

// The restored clip goes to the end, so the order is b, a and not a, b. A row index remembered
// from before the deletion may therefore point at another clip; look rows up by id.
TEST(ViewModels, UndoingADeletionBringsTheRowBackLast)
{
    Song song;
    const daw::ClipId a = song.add(0, 0, 4);
    const daw::ClipId b = song.add(1, 0, 4);
    daw::delete_clip(song.project(), a);
    daw::undo(song.project());
    EXPECT_EQ(song.row_ids(), (std::vector<int>{static_cast<int>(b), static_cast<int>(a)}));
}

TEST(ViewModels, ATrackTakenBackTakesItsRowsNameAndColour)
{
    Song song;
    const daw::TrackId added = daw::add_track(song.project(), daw::TrackKind::Audio, "Audio 11");
    EXPECT_EQ(song.names().count(), 11);
    ASSERT_EQ(song.colours().count(), 11);
    EXPECT_EQ(song.colours().value(10).toInt(), song.project().tracks.back().color) << "the track's own colour";
    song.add(added, 0, 4);
    song.add(added, 8, 4);
    song.add(2, 0, 4);
    // Undo goes back one step at a time, so the three clip adds must be taken back before the
    // track's own add is next in line.
    daw::undo(song.project());  // the second clip
    daw::undo(song.project());
    daw::undo(song.project());
    // Rows on the new track taken back with it, whatever put them there.
    song.clips().append(
        clip_to_row(daw::Clip{.name = "stray", .id = 90, .track_id = added, .length = 1}, *song.models->images));
    song.clips().append(
        clip_to_row(daw::Clip{.name = "stray", .id = 91, .track_id = added, .length = 1}, *song.models->images));
    // Undoing the track's add must clear out both stray rows, though the project has no clips for
    // them. Stopping after the first match would leave one behind.
    daw::undo(song.project());  // the track
    EXPECT_EQ(song.names().count(), 10);
    EXPECT_EQ(song.colours().count(), 10);
    EXPECT_EQ(song.clips().count(), 0);
    // Only the track's add is redone here; the three clips remain undone.
    daw::redo(song.project());
    EXPECT_EQ(song.names().value(10).toString(), QStringLiteral("Audio 11"));
    EXPECT_EQ(song.colours().count(), 11);
}

// The track list's badges: one kind per track, in track order, from the start and through added tracks
// made, undone and redone.
TEST(ViewModels, TrackKindsFollowTheTracks)
{
    Song song;
    // A reference to the live list, so the counts below show what the change records did to it
    // without fetching it again.
    ListModel& kinds = song.context.models->track_kinds;
    ASSERT_EQ(kinds.count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kinds.value(i).toInt(), static_cast<int>(song.project().tracks[static_cast<std::size_t>(i)].kind));
    daw::add_track(song.project(), daw::TrackKind::Drums, "Drums 11");
    daw::add_track(song.project(), daw::TrackKind::Master, "Master 12");
    ASSERT_EQ(kinds.count(), 12);
    // The list stores the kind as the enum's integer, 3 for Drums and 6 for Master. Reordering the
    // enum would change what the views receive.
    EXPECT_EQ(kinds.value(10).toInt(), 3);
    EXPECT_EQ(kinds.value(11).toInt(), 6);
    daw::undo(song.project());
    ASSERT_EQ(kinds.count(), 11);
    EXPECT_EQ(kinds.value(10).toInt(), 3);
    daw::redo(song.project());
    ASSERT_EQ(kinds.count(), 12);
    EXPECT_EQ(kinds.value(11).toInt(), 6);
}

// An edit writes the whole row afresh from the clip, and the project's clip knows nothing of
// selection, so the flag comes back false. Code that needs the selection after an edit has to set
// it again.
TEST(ViewModels, AnEditOfASelectedClipClearsItsSelection)
{
    Song song;
    const daw::ClipId a = song.add(0, 0, 4);
    song.clips().set_selected(0, true);
    daw::rename_clip(song.project(), a, "x");
    EXPECT_FALSE(song.row_of(a).selected);
}

TEST(ViewModels, ARecordWhoseRowIsMissingStillRunsItsOtherSteps)
{
    Song song;
    const daw::ClipId a = song.add(0, 0, 4, daw::ClipKind::Midi);
    const daw::ClipId b = song.add(0, 4, 4, daw::ClipKind::Midi);
    // The model now lacks a row that the project still has a clip for. The split cannot update
    // that row but must still append one for the right part, which gives b and then the right
    // part.
    song.clips().remove(0);  // a's row
    const auto right = daw::split_clip(song.project(), a, 2);
    ASSERT_TRUE(right);
    EXPECT_EQ(song.row_ids(), (std::vector<int>{static_cast<int>(b), static_cast<int>(*right)}));

    // Row 1 is the right part, so b is the only row left. Gluing must remove b's row even though
    // the clip that absorbs it has no row to update.
    song.clips().remove(1);                               // the right part's row
    ASSERT_TRUE(daw::glue_clip(song.project(), *right));  // the right part absorbs b
    EXPECT_TRUE(song.row_ids().empty()) << "b's row removed though the merged clip has none";
}

// In the signal, argument 2 is the list of changed roles. A rename must name just the name role,
// so views do not redo work for fields that stayed the same.
TEST(ViewModels, ARowWriteTellsTheViewsOnlyTheRolesThatChanged)
{
    Song song;
    const daw::ClipId a = song.add(0, 0, 4);
    QSignalSpy changes(&song.clips(), &QAbstractItemModel::dataChanged);
    daw::rename_clip(song.project(), a, "x");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{ClipListModel::NameRole});
    // Writing a row over itself changes no role, and the count must stay at 1.
    song.clips().replace(0, song.clips().row(0));
    EXPECT_EQ(changes.count(), 1) << "an unchanged row tells nobody";
}

// The rule is the furthest end divided by 4, rounded up, plus 8, and at least 32. An end at 64
// gives 16 + 8 = 24 and so 32; an end at 200.5 gives 51 + 8 = 59. Taking edits back does not lower
// the count.
TEST(BarCount, RisesToEightBarsPastTheFurthestEndAndNeverShrinks)
{
    struct Case {
        const char* name;
        float start, length;
        int bars_per_4;
    };
    const std::vector<Case> cases{
        {"end at 64: 16 + 8 is below the minimum", 60, 4, 32},
        {"end at 200: ceil(200 / 4) + 8", 196, 4, 58},
        {"end at 200.5", 196.5f, 4, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        const daw::ClipId a = song.add(0, 0, 4);
        daw::move_clip(song.project(), a, 0, c.start);
        daw::resize_clip(song.project(), a, c.start, c.length);
        EXPECT_EQ(song.window->bar_count_, c.bars_per_4);
        daw::undo(song.project());
        daw::undo(song.project());
        EXPECT_EQ(song.window->bar_count_, c.bars_per_4) << "undo leaves it";
    }
}

TEST(BarCount, OnlyEditsThatCanLengthenTheSongCount)
{
    Song song;
    // A counted edit gives at least 32, so a count that stays at 10 proves that the edit did not
    // touch it. Adding a clip does count, which is why the value is set back to 10 before the
    // others are tried.
    song.window->bar_count_ = 10;  // below what any counted edit would give
    const daw::ClipId a = song.add(0, 0, 4);
    EXPECT_EQ(song.window->bar_count_, 32);
    song.window->bar_count_ = 10;
    daw::rename_clip(song.project(), a, "x");
    daw::set_clip_color(song.project(), a, 3);
    daw::set_clip_fades(song.project(), a, 1, 1);
    daw::set_clip_gain(song.project(), a, 2);
    daw::add_track(song.project(), daw::TrackKind::Audio, "t");
    daw::delete_clip(song.project(), a);
    EXPECT_EQ(song.window->bar_count_, 10);
}

// The arguments are the end in beats and the beats per bar: 100 / 4 + 8 = 33. NaN and 0 beats per
// bar fall back to the minimum of 32, and a result too large for an int stops at its maximum
// instead of overflowing.
TEST(BarCount, TheRuleItself)
{
    EXPECT_EQ(bars_to_show(200, 4), 58);
    EXPECT_EQ(bars_to_show(64, 4), 32);
    EXPECT_EQ(bars_to_show(100, 4), 33);
    EXPECT_EQ(bars_to_show(std::nan(""), 4), 32);
    EXPECT_EQ(bars_to_show(1e30, 4), 2147483647) << "saturates";
    EXPECT_EQ(bars_to_show(100, 0), 32) << "no bars to count in";
}

// With a window this clip would ask for 404 / 4 + 8 = 109 bars. Without one there is nowhere to
// store the count, and the row must be added all the same.
TEST(BarCount, AGoneWindowLeavesTheModelsStillInStep)
{
    Song song;
    song.window.reset();
    song.add(0, 400, 4);
    EXPECT_EQ(song.clips().count(), 1);
}

// A random walk of edits, undos and redos; after each step the rows are the project's clips. Replay a
// failing walk with ZORVI_SEED=<seed>.
TEST(ViewModels, RandomEditWalkKeepsRowsAndSongInStep)
{
    const char* fixed = std::getenv("ZORVI_SEED");
    const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    Song song;
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Half-beat steps from 0 to 31.5, so clips often overlap or meet exactly.
    const auto beat = [&] { return static_cast<float>(pick(64)) / 2.0f; };
    // Gives nothing for an empty song, because pick needs at least one clip to choose from. The
    // cases that edit a clip test for this.
    const auto some_clip = [&]() -> std::optional<daw::ClipId> {
        if (song.project().clips.empty()) return std::nullopt;
        return song.project().clips[static_cast<std::size_t>(pick(static_cast<int>(song.project().clips.size())))].id;
    };
    for (int step = 0; step < 300; ++step) {
        daw::Project& p = song.project();
        const auto tracks = static_cast<int>(p.tracks.size());
        const auto clip = some_clip();
        switch (pick(12)) {
        case 0:
            daw::add_clip(p, static_cast<daw::TrackId>(pick(tracks)), daw::ClipKind::Audio, "c", beat(), 1 + beat(), 0,
                          std::nullopt);
            break;
        case 1:
            // The results of the edits are ignored on purpose: a refused one, such as a split at a
            // beat outside the clip, must leave the rows matching too.
            if (clip) daw::split_clip(p, *clip, beat());
            break;
        case 2:
            if (clip) daw::glue_clip(p, *clip);
            break;
        case 3:
            if (clip) daw::move_clip(p, *clip, static_cast<daw::TrackId>(pick(tracks)), beat());
            break;
        case 4:
            if (clip) daw::resize_clip(p, *clip, beat(), 0.5f + beat());
            break;
        case 5:
            if (clip) daw::delete_clip(p, *clip);
            break;
        case 6:
            if (clip) daw::set_clip_color(p, *clip, static_cast<std::uint8_t>(pick(256)));
            break;
        case 7:
            if (clip) daw::paste_clip(p, song.clip(*clip), static_cast<daw::TrackId>(pick(tracks)), beat());
            break;
        case 8:
            // Reached about once in 12 * 8 = 96 steps, so a walk of 300 adds around three tracks
            // and the list stays small.
            if (pick(8) == 0) daw::add_track(p, daw::TrackKind::Midi, "t");
            break;
        case 9:
        // Undo has two of the twelve cases and redo one, so the walk goes back over older edits
        // more often than forward.
        case 10: daw::undo(p); break;
        default: daw::redo(p); break;
        }
        song.expect_rows_match_project();
        ASSERT_EQ(song.names().count(), static_cast<int>(p.tracks.size())) << "step " << step;
        ASSERT_EQ(song.colours().count(), static_cast<int>(p.tracks.size())) << "step " << step;
        // A failed check inside the fixture's helper does not end this test, so the walk stops
        // here at the first bad step instead of repeating the failure in later ones.
        if (testing::Test::HasFailure()) FAIL() << "at step " << step;
    }
}

}  // namespace
}  // namespace zorvi

namespace zorvi {
namespace {

// One track's lane over the song's clip rows, under a tester.
struct Lane {
    // The body runs after the tester is attached, so setting the source and the track is checked
    // by it as well.
    explicit Lane(int track)
    {
        lane.setSource(&song.clips());
        lane.setTrack(track);
    }
    // The order of the members counts: they are destroyed from the last to the first, so the
    // tester goes before the lane and the lane before the song whose rows it reads.
    test::Song song;
    TrackClipsModel lane;
    QAbstractItemModelTester tester{&lane, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(TrackClipsModel, ShowsOneTracksRowsAndFollowsMovesAndUndo)
{
    Lane fixture(2);
    test::Song& song = fixture.song;
    TrackClipsModel& lane = fixture.lane;
    const daw::ClipId a = song.add(2, 0, 4);
    song.add(3, 0, 4);
    const daw::ClipId c = song.add(2, 8, 4);
    ASSERT_EQ(lane.count(), 2);
    // Lane rows count only this track's clips: c is the song's third clip but the lane's row 1.
    EXPECT_EQ(lane.data(lane.index(1, 0), ClipListModel::IdRole).toInt(), static_cast<int>(c));
    // A move to another track must take the row out of the lane, and the undo must bring it back.
    daw::move_clip(song.project(), a, 5, 0);
    EXPECT_EQ(lane.count(), 1);
    daw::undo(song.project());
    EXPECT_EQ(lane.count(), 2);
    lane.setTrack(3);
    EXPECT_EQ(lane.count(), 1);
}

TEST(TrackClipsModel, KeepsItsRoleIdsWhenItsSourceNumbersThemOtherwise)
{
    // A view keeps the role ids it first read: the workspace's placeholder rows (numbered by a QML
    // ListModel) give way to the application's clip model under the same lane.
    Lane fixture(1);
    fixture.song.add(1, 8, 4);
    // This model numbers its roles in its own way, so the lane has to match them by name and hand
    // them out under the clip model's numbers. Passing the source's numbers through would mix up
    // the fields.
    ListModel placeholder({"track", "start", "length", "id", "name"});
    placeholder.append_row({1, 0.0f, 4.0f, 2, "Vocal Verse"});
    fixture.lane.setSource(&placeholder);
    const QHash<int, QByteArray> own = fixture.lane.roleNames();
    const QHash<int, QByteArray> clips = fixture.song.clips().roleNames();
    // Only the clip model's roles are compared, since the lane adds some of its own, such as clipX
    // and inView.
    for (auto it = clips.begin(); it != clips.end(); ++it) EXPECT_EQ(own.value(it.key()), it.value()) << it.key();
    ASSERT_EQ(fixture.lane.count(), 1);
    EXPECT_EQ(fixture.lane.data(fixture.lane.index(0, 0), ClipListModel::NameRole), "Vocal Verse");
    EXPECT_FALSE(fixture.lane.data(fixture.lane.index(0, 0), ClipListModel::ImageRole).isValid())
        << "a role the source lacks";
    // Start 8 can only come from the song's clip, as the placeholder starts at 0. The placeholder
    // is declared after the fixture and destroyed before it, so by then it must no longer be the
    // source.
    fixture.lane.setSource(&fixture.song.clips());
    ASSERT_EQ(fixture.lane.count(), 1);
    EXPECT_EQ(fixture.lane.data(fixture.lane.index(0, 0), ClipListModel::StartRole).toFloat(), 8);
}

TEST(TrackClipsModel, KeepsTheClipsInOrNearTheViewAndTheSelectedOne)
{
    Lane fixture(0);
    test::Song& song = fixture.song;
    TrackClipsModel& lane = fixture.lane;
    for (int i = 0; i < 10; ++i) song.add(0, static_cast<float>(i * 10), 4);  // 0 … 4, 10 … 14, …
    // 400 px at 40 px a beat: beats 20 … 30, with 2.5 beats of margin on each side.
    lane.setViewWidth(400);
    // 800 px is beat 20. With the margins the lane covers beats 17.5 to 32.5, so the clip ending
    // at 14 is out and the one starting at 30 is in.
    lane.setViewLeft(800);
    const auto starts = [&] {
        std::vector<float> out;
        for (int i = 0; i < lane.count(); ++i)
            out.push_back(lane.data(lane.index(i, 0), ClipListModel::StartRole).toFloat());
        return out;
    };
    EXPECT_EQ(starts(), (std::vector<float>{20, 30}));
    QSignalSpy counted(&lane, &TrackClipsModel::countChanged);
    // The left edge stays at 800 px, which is now beat 40. The margin is 100 px or 5 beats, so the
    // range is 35 to 65: the clip ending at 34 drops out and the one starting at 60 comes in.
    lane.setPixelsPerBeat(20);  // zoomed out: beats 40 … 60 and their margins
    EXPECT_EQ(starts(), (std::vector<float>{40, 50, 60}));
    EXPECT_GE(counted.count(), 1) << "the markup hears of the new count";
    lane.setKeepClip(1);  // the selected clip at beat 0 stays, wherever the view is
    EXPECT_EQ(starts(), (std::vector<float>{0, 40, 50, 60}));
    // A width of 0 turns the view filter off instead of hiding the clips, so a lane shows its
    // whole track until it has a width.
    lane.setViewWidth(0);
    EXPECT_EQ(lane.count(), 10) << "no view: every clip of the track";
}

TEST(TrackClipsModel, ALaneAwayFromTheViewShowsOnlyTheSelectedClip)
{
    Lane fixture(0);
    test::Song& song = fixture.song;
    TrackClipsModel& lane = fixture.lane;
    for (int i = 0; i < 10; ++i) song.add(0, static_cast<float>(i * 10), 4);
    lane.setViewWidth(400);
    lane.setKeepClip(3);
    // The lane supplies this role itself, so its number is looked up by name; -1 would mean that
    // it is missing.
    const int in_view = lane.roleNames().key("inView", -1);
    ASSERT_EQ(lane.count(), 3) << "beats 0 … 10 and their margin, and the kept clip at beat 20";
    QSignalSpy counted(&lane, &TrackClipsModel::countChanged);
    // The lane's own switch overrides the view range: the clips at beats 0 and 10 go though the
    // range still covers them. Two rows leave, yet countChanged must be sent only once.
    lane.setLaneInView(false);
    ASSERT_EQ(lane.count(), 1) << "scrolled away: the kept clip alone";
    EXPECT_EQ(lane.data(lane.index(0, 0), ClipListModel::IdRole).toInt(), 3);
    EXPECT_FALSE(lane.data(lane.index(0, 0), in_view).toBool()) << "and it is not drawn";
    EXPECT_EQ(counted.count(), 1);
    song.add(0, 2, 1);
    EXPECT_EQ(lane.count(), 1) << "a clip added meanwhile waits for the lane to come back";
    // The rows are worked out afresh from the song: the clips at beats 0, 10 and 2, the last of
    // them added while the lane was away, and the kept one at beat 20.
    lane.setLaneInView(true);
    EXPECT_EQ(lane.count(), 4) << "back in view: its clips near the view, and the kept one";
}

TEST(TrackClipsModel, GivesEachRowItsPixelPlaceAndWidthAndTellsTheViewsWhenTheyChange)
{
    Lane fixture(0);
    test::Song& song = fixture.song;
    TrackClipsModel& lane = fixture.lane;
    const daw::ClipId a = song.add(0, 1.1f, 0.05f);
    song.add(0, 3, 2.3f);
    const int x = lane.roleNames().key("clipX", -1), width = lane.roleNames().key("clipWidth", -1);
    ASSERT_GE(x, 0);
    ASSERT_GE(width, 0);
    ASSERT_EQ(lane.count(), 2);
    const auto pixels = [&](int row, int role) { return lane.data(lane.index(row, 0), role).toDouble(); };
    // 32-bit figures, as the views store them, and never narrower than 4 px.
    const auto stored = [](double ppb, float beats) { return static_cast<double>(static_cast<float>(ppb * beats)); };
    QSignalSpy changed(&lane, &QAbstractItemModel::dataChanged);
    struct Case {
        double ppb;
        int row;
        float start, length;
    };
    // At 40 px a beat a clip of 0.05 beats would be 2 px wide and at 54.8 about 2.7 px, so both
    // are raised to 4. At 2000 it is 100 px and the minimum no longer applies.
    for (const Case c :
         {Case{40, 0, 1.1f, 0.05f}, Case{54.8, 1, 3, 2.3f}, Case{54.8, 0, 1.1f, 0.05f}, Case{2000, 0, 1.1f, 0.05f}}) {
        lane.setPixelsPerBeat(c.ppb);
        EXPECT_EQ(pixels(c.row, x), stored(c.ppb, c.start)) << c.ppb;
        EXPECT_EQ(pixels(c.row, width), std::max(stored(c.ppb, c.length), 4.0)) << c.ppb;
    }
    EXPECT_NE(stored(54.8, 2.3f), 54.8 * 2.3f) << "the case shows the rounding";
    // True if some signal covers the row and names the role. Qt also allows an empty role list
    // that stands for all roles, but this helper does not accept one.
    const auto told = [&](int row, int role) {
        for (const QList<QVariant>& signal : changed) {
            const auto first = signal[0].value<QModelIndex>(), last = signal[1].value<QModelIndex>();
            if (first.row() <= row && row <= last.row() && signal[2].value<QList<int>>().contains(role)) return true;
        }
        return false;
    };
    EXPECT_TRUE(told(0, x) && told(1, x) && told(0, width) && told(1, width)) << "a zoom step tells every shown row";
    // Cleared so that the next check cannot be met by a signal left over from the zoom steps.
    changed.clear();
    daw::move_clip(song.project(), a, 0, 2);
    EXPECT_TRUE(told(0, x)) << "a moved clip's place";
    EXPECT_EQ(pixels(0, x), stored(2000, 2));
}

// The rows a lane must show, worked out the slow way over every row of the source: its track's clips
// in or near the view (a quarter of the view's width beyond each edge) and the kept one, in source order.
std::vector<int> rows_expected(const ClipListModel& clips, int track, double left, double width, double ppb, int keep,
                               bool lane_in_view = true)
{
    std::vector<int> ids;
    for (const ClipRow& row : clips.rows()) {
        if (row.track != track) continue;
        const double start = row.start * ppb, end = start + row.length * ppb;
        // Both comparisons are strict, so a clip that only touches the edge of the margin is out.
        // With left 800, width 400 and 40 px a beat the range is 700 to 1300 px: a clip over beats
        // 10 to 14 ends at 560 and is out, one starting at beat 30 is at 1200 and in.
        const bool near = lane_in_view && (width <= 0 || (start < left + width + width / 4 && end > left - width / 4));
        // A kept id below 0 means none. The kept clip still has to be on the lane's track, because
        // the track test comes first.
        if (near || (keep >= 0 && row.id == keep)) ids.push_back(row.id);
    }
    return ids;
}

// A random walk of edits and view changes (scrolls, zooms, a long clip, the kept clip going far off);
// after each step the lane shows what the slow filter gives, and `inView` is false only for a kept
// clip away from the view. Replay a failing walk with ZORVI_SEED=<seed>.
TEST(TrackClipsModel, RandomWalkShowsWhatTheWholeSongFilterShows)
{
    const char* fixed = std::getenv("ZORVI_SEED");
    const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Quarter-beat steps from 0 to 199.75.
    const auto beat = [&] { return static_cast<float>(pick(800)) / 4.0f; };
    Lane fixture(1);
    test::Song& song = fixture.song;
    TrackClipsModel& lane = fixture.lane;
    // Spread over three tracks, so about a third belong to the lane. Lengths run from 0.25 to just
    // over 10 beats, short beside the long clip added next.
    for (int i = 0; i < 60; ++i) song.add(static_cast<daw::TrackId>(pick(3)), beat(), 0.25f + beat() / 20);
    song.add(1, 2, 150);  // one clip long enough to reach into views far from its start
    lane.setViewWidth(400);
    const int in_view = lane.roleNames().key("inView", -1);
    ASSERT_GE(in_view, 0);
    for (int step = 0; step < 400; ++step) {
        daw::Project& p = song.project();
        const bool some = !p.clips.empty();
        // The 0 only fills the variable when there are no clips; the cases below test the flag
        // before they use the id.
        const daw::ClipId clip =
            some ? p.clips[static_cast<std::size_t>(pick(static_cast<int>(p.clips.size())))].id : 0;
        switch (pick(12)) {
        case 11: lane.setLaneInView(pick(3) != 0); break;
        // Runs from -200 to 7799 px, so the view can also begin before the start of the song.
        case 0: lane.setViewLeft(pick(8000) - 200.0); break;
        // One time in ten the width is 0, which switches the view filter off.
        case 1: lane.setViewWidth(pick(10) == 0 ? 0 : 100.0 + pick(1600)); break;
        case 2:
        // The exponent runs from -1 to 2.99, which gives about 3.7 to 199 px a beat. Picking the
        // exponent makes narrow zooms come up as often as wide ones.
        case 3: lane.setPixelsPerBeat(std::exp(pick(400) / 100.0 - 1) * 10); break;
        // One time in four, or when the song is empty, no clip is kept. The chosen clip may be on
        // another track, and then it must not appear in this lane.
        case 4: lane.setKeepClip(pick(4) == 0 || !some ? -1 : static_cast<int>(clip)); break;
        case 5:
            daw::add_clip(p, static_cast<daw::TrackId>(pick(3)), daw::ClipKind::Audio, "c", beat(), 0.5f + beat() / 10,
                          0, std::nullopt);
            break;
        case 6:
            if (some) daw::move_clip(p, clip, static_cast<daw::TrackId>(pick(3)), beat());
            break;
        case 7:
            if (some) daw::resize_clip(p, clip, beat(), 0.25f + beat() / 4);
            break;
        case 8:
            if (some) daw::delete_clip(p, clip);
            break;
        case 9: daw::undo(p); break;
        default: daw::redo(p); break;
        }
        std::vector<int> shown;
        for (int i = 0; i < lane.count(); ++i) {
            const QModelIndex at = lane.index(i, 0);
            const int id = lane.data(at, ClipListModel::IdRole).toInt();
            shown.push_back(id);
            const double start = lane.data(at, ClipListModel::StartRole).toDouble() * lane.pixelsPerBeat();
            const double end = start + lane.data(at, ClipListModel::LengthRole).toDouble() * lane.pixelsPerBeat();
            const double left = lane.viewLeft(), width = lane.viewWidth();
            // Worked out from the lane's own settings and data. A row may be shown without being
            // near, but only as the kept clip, and inView has to tell the two apart.
            const bool near =
                lane.laneInView() && (width <= 0 || (start < left + width + width / 4 && end > left - width / 4));
            ASSERT_EQ(lane.data(at, in_view).toBool(), near) << "clip " << id << " at step " << step;
        }
        // The order is compared as well as the ids, so a row put in the wrong place fails even
        // when the set of clips is right.
        ASSERT_EQ(shown, rows_expected(song.clips(), 1, lane.viewLeft(), lane.viewWidth(), lane.pixelsPerBeat(),
                                       lane.keepClip(), lane.laneInView()))
            << "step " << step;
    }
}

// Counts the reads of the rows it passes on.
struct CountingSource : QIdentityProxyModel {
    // Mutable because data() is const in Qt's interface and still has to count.
    mutable int reads = 0;
    QVariant data(const QModelIndex& index, int role) const override
    {
        ++reads;
        return QIdentityProxyModel::data(index, role);
    }
};

TEST(TrackClipsModel, AViewChangeReadsNoRowOfTheSong)
{
    // A zoom step or a scroll costs the rows near the view, not the song: the lane finds them in what it
    // keeps of the rows, without asking the source again for each one.
    test::Song song;
    // Clips begin one beat apart and go to the four tracks in turn, so the lane's track holds 100
    // of them, at beats 0, 4, 8 and so on.
    for (int i = 0; i < 400; ++i) song.add(static_cast<daw::TrackId>(i % 4), static_cast<float>(i), 3);
    CountingSource source;
    source.setSourceModel(&song.clips());
    TrackClipsModel lane;
    lane.setSource(&source);
    lane.setViewWidth(800);
    const int before = lane.count();
    // Set to 0 after the lane has read the rows once; only reads caused by the zoom and the scroll
    // are to be counted.
    source.reads = 0;
    lane.setPixelsPerBeat(20);
    // At 20 px a beat this is beat 200. The view spans 40 beats with a margin of 10 on each side,
    // so the first shown clip cannot be the one at beat 0.
    lane.setViewLeft(4000);
    EXPECT_EQ(source.reads, 0);
    EXPECT_NE(lane.count(), 0);
    EXPECT_NE(lane.data(lane.index(0, 0), ClipListModel::StartRole).toFloat(), 0)
        << "the rows followed the view (from " << before << ")";
    const int in_view = lane.roleNames().key("inView", -1);
    lane.setKeepClip(1);  // the first clip, at beat 0, far to the left of the view
    ASSERT_EQ(lane.data(lane.index(0, 0), ClipListModel::IdRole).toInt(), 1);
    EXPECT_FALSE(lane.data(lane.index(0, 0), in_view).toBool()) << "kept, but not in view";
    // The kept clip already has a row, so coming into view inserts nothing. The change of its
    // inView value must therefore be reported by dataChanged, or its view would stay hidden.
    QSignalSpy told(&lane, &QAbstractItemModel::dataChanged);
    lane.setViewLeft(0);
    EXPECT_TRUE(lane.data(lane.index(0, 0), in_view).toBool());
    const bool heard = std::any_of(told.begin(), told.end(), [&](const QList<QVariant>& signal) {
        return signal[0].value<QModelIndex>().row() == 0 && signal[2].value<QList<int>>().contains(in_view);
    });
    EXPECT_TRUE(heard) << "the kept clip's view hears that it came into view";
}

// The followed clip's track through every kind of change a clip model reports, each one starting from
// clips 10, 11 and 12 on tracks 0, 1 and 2 with clip 11 followed.
TEST(ClipTrack, FollowsTheClipsTrackThroughEveryKindOfChange)
{
    // The role numbers are this test's own, and the model gets their names further down; the
    // follower is given only the model and a clip id.
    constexpr int id_role = Qt::UserRole + 1, track_role = Qt::UserRole + 2;
    // The caller hands the new item to a model, which takes ownership of it, so nothing here
    // deletes it.
    const auto row = [](int id, int track) {
        auto* item = new QStandardItem;
        item->setData(id, id_role);
        item->setData(track, track_role);
        return item;
    };
    struct Case {
        const char* change;
        std::function<void(QStandardItemModel&)> apply;
        int clip_id;  // followed after the change
        int track;
    };
    const Case cases[] = {
        {"nothing", [](QStandardItemModel&) {}, 11, 1},
        {"its track set", [](QStandardItemModel& m) { m.item(1)->setData(5, track_role); }, 11, 5},
        {"another clip's track set", [](QStandardItemModel& m) { m.item(0)->setData(5, track_role); }, 11, 1},
        {"a row inserted before it", [&](QStandardItemModel& m) { m.insertRow(0, row(20, 7)); }, 11, 1},
        {"a row removed before it", [](QStandardItemModel& m) { m.removeRow(0); }, 11, 1},
        {"its row removed", [](QStandardItemModel& m) { m.removeRow(1); }, 11, -1},
        {"the rows sorted so it comes first, then its track set",
         [](QStandardItemModel& m) {
             // The tracks become 0, 9 and 2, so a descending sort brings clip 11 from row 1 to row
             // 0. Setting its track to 8 afterwards shows whether the follower moved with the row;
             // one that still watched row 1 would miss it.
             m.item(1)->setData(9, track_role);
             m.setSortRole(track_role);
             m.sort(0, Qt::DescendingOrder);
             m.item(0)->setData(8, track_role);
         },
         11, 8},
        {"every row replaced",
         [&](QStandardItemModel& m) {
             m.clear();
             m.setItemRoleNames({{id_role, "id"}, {track_role, "track"}});
             m.appendRow(row(11, 4));
         },
         11, 4},
        {"its row added back after removal",
         [&](QStandardItemModel& m) {
             // The clip returns as the last row and on another track, so the follower must go on
             // looking for its id after the row has gone.
             m.removeRow(1);
             m.appendRow(row(11, 6));
         },
         11, 6},
        {"another clip followed", [](QStandardItemModel&) {}, 12, 2},
        {"a clip the model lacks followed", [](QStandardItemModel&) {}, 99, -1},
        {"no clip followed", [](QStandardItemModel&) {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QStandardItemModel model;
        model.setItemRoleNames({{id_role, "id"}, {track_role, "track"}});
        for (int at = 0; at < 3; ++at) model.appendRow(row(10 + at, at));
        ClipTrack followed;
        followed.setSource(&model);
        followed.setClipId(11);
        // Makes sure the clip is really followed before the change, so a later match cannot come
        // from a follower that had not started.
        ASSERT_EQ(followed.track(), 1);
        c.apply(model);
        followed.setClipId(c.clip_id);
        EXPECT_EQ(followed.track(), c.track);
    }
}

}  // namespace
}  // namespace zorvi
