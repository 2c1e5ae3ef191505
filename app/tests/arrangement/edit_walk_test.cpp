// A seeded walk of edits over a song: moves, both edges, splits, deletes, added clips, drops of several
// files at once, beat step counts, mixer settings, notes drawn in an open piano roll, undos and redos in a
// random order. After every step each view the window has shows the song: the lanes' clip rows, the
// pool's rows and texts, the track rows, the mixer's strips, the piano roll's notes and the beat grid's
// steps, also while every edit is undone and then redone; each undo and redo gives back the song as it
// stood with that many edits, no mixer setting is lost to an undo, and the steps set before any change of
// count are all there once the count is back. The views are read from the models they show, never from
// the items a list view makes for the rows in sight. A failure names the seed: ZORVI_SEED=<seed> replays
// the walk.
#include "beatsequencer/beat_edits.hpp"
#include "beatsequencer/beat_model.hpp"
#include "clippool/clip_pool_text.hpp"
#include "mixer/mixer_wiring.hpp"
#include "pianoroll/note_list_model.hpp"
#include "pianoroll/piano_roll_wiring.hpp"
#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"
#include "support/walk_seed.hpp"
#include "timeline_fixture.hpp"
#include "window/callbacks.hpp"
#include "window/shared_globals.hpp"
#include "window/window_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Row `row` of `model` under the role a delegate reads as `role`.
QVariant role_value(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role));
}

// What the pool writes for each clip row of the model it lists, in its order: the title and the info text.
std::vector<std::string> pool_rows_shown(const ClipListModel& model)
{
    const ClipPoolTextFormatter text;
    std::vector<std::string> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows.push_back(role_value(model, r, "name").toString().toStdString() + " | " +
                       text.info(text.number(role_value(model, r, "start").toDouble()),
                                 text.number(role_value(model, r, "length").toDouble()))
                           .toStdString());
    return rows;
}

// What the pool must write for the same rows: each row's clip of the song, by id.
std::vector<std::string> pool_rows_of_song(const ClipListModel& model, const daw::Project& project)
{
    std::vector<std::string> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        const auto id = role_value(model, r, "id").toUInt();
        const auto clip =
            std::find_if(project.clips.begin(), project.clips.end(), [&](const daw::Clip& c) { return c.id == id; });
        rows.push_back(clip == project.clips.end()
                           ? "no clip " + std::to_string(id)
                           : clip->name + " | " +
                                 pool_info_text(pool_number_text(clip->start), pool_number_text(clip->length)));
    }
    return rows;
}

// A mixer list as its strips read it, and the same list from the song, as text per channel.
std::vector<std::string> strips_shown(const ListModel& list)
{
    std::vector<std::string> values;
    for (int c = 0; c < list.count(); ++c) values.push_back(list.value(c).toString().toStdString());
    return values;
}
template <typename T>
std::vector<std::string> strips_of_song(const std::vector<T>& values)
{
    std::vector<std::string> texts;
    for (const T v : values) texts.push_back(QVariant(v).toString().toStdString());
    return texts;
}

// The main window's views beside the lanes: the mixer's models with their handlers' context, the piano
// roll on a window engine of its own, and the audio files a drop brings, already decoded once.
struct OtherViews {
    explicit OtherViews(test::Song& song)
        : piano_roll(std::make_shared<PianoRollHub>(song.context.project, std::make_shared<ProjectEditing>()))
    {
        mixer.project = song.context.project;
        mixer.models = std::make_shared<MixerModels>();
        mixer.dirty = std::make_shared<DirtyFlag>(false);
        mixer.refresh = [this, project = song.context.project] { assign_mixer_inserts(*mixer.models, *project); };
        assign_mixer_channels(*mixer.models, song.project());
        assign_mixer_inserts(*mixer.models, song.project());
        daw::subscribe(song.project(),
                       [hub = piano_roll](const daw::ChangeRecord& r, bool reverse) { hub->follow(r, reverse); });
        piano_roll->attach(globals);
    }

    const NoteListModel& notes_shown() const
    {
        return *qobject_cast<NoteListModel*>(globals.piano_roll_state().property("notes").value<QObject*>());
    }

    MixerContext mixer;
    std::shared_ptr<PianoRollHub> piano_roll;
    std::unique_ptr<QQmlEngine> engine = make_window_engine();
    SharedGlobals globals{*engine};
};

// Every view against the song, and the mixer against the settings the walk made (no undo takes them).
void expect_views_show_the_song(test::Song& song, const OtherViews& views, const MixerChannelLists& mix)
{
    song.expect_rows_match_project();
    const daw::Project& project = song.project();
    EXPECT_EQ(pool_rows_shown(song.clips()), pool_rows_of_song(song.clips(), project)) << "the pool's clip rows";
    const BeatModel beat = beat_model_of(project);
    EXPECT_EQ(pattern_length_text(beat.pattern_lengths.empty() ? std::nullopt
                                                               : std::optional<float>(beat.pattern_lengths[0])),
              pattern_length_text(project.patterns[0].step_count / 4.0f))
        << "the pool's pattern row";

    ASSERT_EQ(song.names().count(), static_cast<int>(project.tracks.size()));
    for (std::size_t t = 0; t < project.tracks.size(); ++t) {
        const int row = static_cast<int>(t);
        EXPECT_EQ(song.names().value(row).toString().toStdString(), project.tracks[t].name) << "track row " << t;
        EXPECT_EQ(song.colours().value(row).toInt(), project.tracks[t].color) << "track row " << t;
    }

    const MixerChannelLists now = build_mixer_channel_models(project);
    EXPECT_EQ(strips_of_song(now.volumes), strips_of_song(mix.volumes)) << "a mixer volume lost";
    EXPECT_EQ(strips_of_song(now.pans), strips_of_song(mix.pans)) << "a mixer pan lost";
    EXPECT_EQ(now.muted, mix.muted) << "a mute lost";
    EXPECT_EQ(now.soloed, mix.soloed) << "a solo lost";
    const MixerModels& strips = *views.mixer.models;
    EXPECT_EQ(strips_shown(strips.volumes), strips_of_song(now.volumes)) << "the mixer strips' volumes";
    EXPECT_EQ(strips_shown(strips.pans), strips_of_song(now.pans)) << "the mixer strips' pans";
    EXPECT_EQ(strips_shown(strips.muted), strips_of_song(now.muted)) << "the mixer strips' mutes";
    EXPECT_EQ(strips_shown(strips.soloed), strips_of_song(now.soloed)) << "the mixer strips' solos";
    std::vector<std::string> names = strips_shown(song.names());
    names.push_back("Master");
    EXPECT_EQ(names, now.names) << "the mixer strips' names";

    // The piano roll shows the open clip's notes, and with its clip gone no notes at all.
    const auto& session = views.piano_roll->session();
    std::vector<daw::Note> expected;
    if (session.open_clip) {
        const auto clip = std::find_if(project.clips.begin(), project.clips.end(),
                                       [&](const daw::Clip& c) { return c.id == *session.open_clip; });
        ASSERT_NE(clip, project.clips.end())
            << "the piano roll is open on clip " << *session.open_clip << ", which the song no longer has";
        expected = clip->notes;
    }
    const auto without_ids = [](std::vector<daw::Note> notes) {
        for (daw::Note& n : notes) n.id = 0;
        return notes;
    };
    EXPECT_EQ(without_ids(views.notes_shown().rows()), without_ids(expected)) << "the piano roll's notes";
}

TEST(EditWalk, EveryViewShowsTheSongAndNothingIsLost)
{
    const unsigned seed = test::walk_seed();
    std::cerr << "edit walk seed " << seed << " (ZORVI_SEED replays it)\n";
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    test::Song song;
    OtherViews views(song);

    // Three short files, decoded and placed once, so that the walk's drops are placed from the clip cache
    // at once, as a drop of files placed before is.
    test::TempTree folder;
    test::ManualClock clock;
    song.context.import_context =
        std::make_shared<ImportContext>(new_import_context(clock.factory(), *song.context.clip_cache->store));
    std::vector<std::string> files;
    for (int f = 0; f < 3; ++f) {
        const std::string path = folder.path("take" + std::to_string(f) + ".wav");
        files.push_back(test::write_audio(path, test::tone_with_silence(0, 0.5 + f * 0.25, 0, 1, 44100), 1, 44100));
        handle_timeline_drop(song.context, "take" + std::to_string(f), 4 + f, 20, false, files.back());
    }
    ASSERT_TRUE(clock.tick_until([&] { return song.project().clips.size() == 3; }));

    for (int t = 0; t < 4; ++t) song.add(static_cast<daw::TrackId>(t), 4.0f * t, 4);
    daw::BeatPattern& pattern = song.project().patterns[0];
    for (std::size_t row = 0; row < pattern.steps.size(); ++row) pattern.steps[row][(row * 5 + 3) % 16] = 1;
    const std::vector<std::vector<std::uint8_t>> set_steps = pattern.steps;
    song.project().undo_list.clear();  // the walk's first song: its clips are no edit to undo
    // The song after the latest step that left `n` edits on the undo list: what undoing or redoing to
    // that many edits must give back.
    std::map<std::size_t, std::vector<daw::Clip>> at_depth{{0, by_id(song.project().clips)}};
    MixerChannelLists mix = build_mixer_channel_models(song.project());

    const auto check = [&] {
        expect_views_show_the_song(song, views, mix);
        const std::size_t count = song.project().patterns[0].step_count;
        for (std::size_t row = 0; row < set_steps.size(); ++row) {
            std::vector<bool> expected(count, false);
            for (std::size_t c = 0; c < count && c < set_steps[row].size(); ++c) expected[c] = set_steps[row][c] == 1;
            ASSERT_EQ(shown_row(song.project(), row), expected) << "beat row " << row << " at " << count << " steps";
        }
    };

    for (int step = 0; step < 300; ++step) {
        const std::vector<daw::Clip>& clips = song.project().clips;
        const int id =
            clips.empty() ? -1 : static_cast<int>(clips[static_cast<std::size_t>(pick(int(clips.size())))].id);
        const float beat = static_cast<float>(pick(64)) * 0.5f;
        const std::size_t depth_before = song.project().undo_list.size();
        std::string what;
        switch (pick(id < 0 ? 4 : 13)) {
        case 0:
            what = "add";
            handle_add_midi_clip(song.context, beat, pick(10), 1.0f + pick(8));
            break;
        case 1:
            what = "count";
            set_beat_step_count(song.project(), 1 + pick(64));
            break;
        case 2: {
            what = "drop of files";
            const int track = pick(10);
            for (int f = pick(3); f < 3; ++f)
                handle_timeline_drop(song.context, "take" + std::to_string(f), track, beat, false, files[f]);
            break;
        }
        case 3: {
            what = "mixer";
            static constexpr std::array<const char*, 4> keys{"volume", "pan", "muted", "soloed"};
            mixer_channel_changed(views.mixer, keys[static_cast<std::size_t>(pick(4))], pick(11), pick(11) / 10.0f);
            mix = build_mixer_channel_models(song.project());
            break;
        }
        case 4:
            what = "move";
            handle_clip_moved(song.context, id, pick(10), beat);
            break;
        case 5:
            what = "right edge";
            handle_clip_resized(song.context, id, 1, 0.5f + pick(16) * 0.5f, 0);
            break;
        case 6:
            what = "left edge";
            handle_clip_resized(song.context, id, -1, 0.5f + pick(8) * 0.5f, beat);
            break;
        case 7:
            what = "split";
            handle_split_clip(song.context, id, 0.5f + pick(6) * 0.5f);
            break;
        case 8:
            what = "delete";
            handle_delete_clip(song.context, id);
            break;
        case 9:
            what = "open in the piano roll";
            views.piano_roll->open_clip(id);
            break;
        case 10:
            what = "note drawn";
            invoke_callback(views.globals.piano_roll_actions(), "addNote",
                            {36 + pick(48), pick(16) * 0.25, 0.25 + pick(8) * 0.25, 100});
            break;
        case 11:
            what = "undo";
            handle_undo(song.context);
            break;
        default:
            what = "redo";
            handle_redo(song.context);
            break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        check();
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        // A drop of several files is an edit a file: the songs between its edits were never seen.
        const std::size_t depth = song.project().undo_list.size();
        if (song.project().redo_list.empty()) at_depth.erase(at_depth.upper_bound(depth), at_depth.end());
        for (std::size_t d = depth_before + 1; d < depth; ++d) at_depth.erase(d);
        at_depth[depth] = by_id(song.project().clips);
    }

    // Every edit undone and then redone, one by one: each step gives back the song that had as many edits.
    for (const bool undoing : {true, false}) {
        while (!(undoing ? song.project().undo_list.empty() : song.project().redo_list.empty())) {
            undoing ? handle_undo(song.context) : handle_redo(song.context);
            const std::size_t depth = song.project().undo_list.size();
            SCOPED_TRACE((undoing ? "undone to " : "redone to ") + std::to_string(depth) + " edits");
            check();
            if (const auto seen = at_depth.find(depth); seen != at_depth.end()) {
                ASSERT_TRUE(by_id(song.project().clips) == seen->second) << "not the song it was";
            }
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
    }
    ASSERT_TRUE(set_beat_step_count(song.project(), 16));
    for (std::size_t row = 0; row < set_steps.size(); ++row)
        EXPECT_EQ(shown_row(song.project(), row), std::vector<bool>(set_steps[row].begin(), set_steps[row].end()))
            << "beat row " << row << " has every step it was given";
}

}  // namespace
}  // namespace zorvi
