// The arrangement's simpler handlers: colours, names, moves, the selection, hit-testing, drawn clips,
// tracks and the transport settings.
#include "timeline_fixture.hpp"

#include "mixer/mixer_wiring.hpp"

#include <cmath>
#include <limits>

namespace zorvi {
namespace {

using test::Song;

// Calls the arrangement's handlers on a fresh Song and checks where the result shows up: in the
// project, the rows the views read, the undo list, the window's selected clip, the transport or
// the log. The handlers take plain numbers, such as a track of 99 or a start of -5, and the tests
// pin down how these are brought into range or refused. Edits reach the rows through the project's
// change records, so checking a row also checks that path. The helper here narrows a clip id to
// the int that the handlers and rows use.
int id32(daw::ClipId id) { return static_cast<int>(id); }

// The palette wraps after 20 colours, so 19 goes back to 0. 255 must give 0 as well, where a plain
// (255 + 1) % 20 in int would give 16; a rewrite that keeps only the remainder fails on that case.
TEST(RecolorClip, StepsToTheNextPaletteColour)
{
    struct Case {
        int from;
        std::uint8_t to;
    };
    for (const Case c : {Case{3, 4}, Case{19, 0}, Case{255, 0}}) {
        SCOPED_TRACE(c.from);
        Song song;
        const daw::ClipId id = song.add(0, 0, 4);
        daw::set_clip_color(song.project(), id, static_cast<std::uint8_t>(c.from));
        handle_recolor_clip(song.context, id32(id));
        EXPECT_EQ(song.clip(id).color, c.to);
        EXPECT_EQ(song.row_of(id).color, c.to);
    }
    // A song without clips: the id 77 matches nothing, and the handler must not leave an undo step
    // behind for it.
    Song song;
    handle_recolor_clip(song.context, 77);
    EXPECT_TRUE(song.project().undo_list.empty()) << "no clip: the project ignores colour 1";
}

// Spaces at both ends survive and an empty name is accepted, so trimming the text or putting in a
// fallback name would break this.
TEST(RenameClip, KeepsTheTextAsItCame)
{
    Song song;
    const daw::ClipId id = song.add(0, 0, 4);
    handle_rename_clip(song.context, id32(id), "  Vocal  ");
    EXPECT_EQ(song.row_of(id).name, QStringLiteral("  Vocal  "));
    handle_rename_clip(song.context, id32(id), "");
    EXPECT_EQ(song.clip(id).name, "");
}

TEST(ClipMoved, ClampsTheTrackAndStartAndTheRowFollows)
{
    struct Case {
        const char* name;
        int track;
        float start;
        daw::TrackId expect_track;
        float expect_start;
    };
    // The song has ten tracks with ids 0 to 9, so 99 lands on 9 and -2 on 0, while a start of -5
    // becomes 0.
    for (const Case& c : {Case{"track 99 of ten", 99, 3, 9, 3}, Case{"below the first track", -2, 1, 0, 1},
                          Case{"before the song", 2, -5, 2, 0}}) {
        SCOPED_TRACE(c.name);
        Song song;
        // Track 1 at beat 8 is a place that none of the cases expects, so a move that did nothing
        // would fail.
        const daw::ClipId id = song.add(1, 8, 4);
        // Selected beforehand so that the last check has something to clear: the row written after
        // the move comes back unselected.
        song.clips().set_selected(0, true);
        handle_clip_moved(song.context, id32(id), c.track, c.start);
        EXPECT_EQ(song.clip(id).track_id, c.expect_track);
        EXPECT_FLOAT_EQ(song.clip(id).start, c.expect_start);
        song.expect_rows_match_project();
        EXPECT_FALSE(song.row_of(id).selected);
    }
}

TEST(ClipMoved, ARowWithoutAClipIsPutBackAndNothingMoves)
{
    // The row goes straight into the model, so the project has no clip 40 to move. The handler
    // must then restore track 1 and start 2 in the row instead of leaving it at 3 and 9.
    Song song;
    song.clips().append(clip_to_row(daw::Clip{.name = "ghost", .id = 40, .track_id = 1, .start = 2, .length = 1},
                                    *song.models->images));
    handle_clip_moved(song.context, 40, 3, 9);
    EXPECT_EQ(song.row_of(40).track, 1) << "the project refused: the row is as it was";
    EXPECT_EQ(song.row_of(40).start, 2.0f);
    handle_clip_moved(song.context, 41, 3, 9);  // no row: nothing
    EXPECT_TRUE(song.project().undo_list.empty());
}

// On a clip of 4 beats a fade-in of 3 comes back as 2, half the length, and a fade-out of -1 as 0.
// A gain of 40 dB comes back as 12. The checks read the row, so the limited values must have
// reached the views too.
TEST(FadesAndGain, PassThroughToTheProjectsClamps)
{
    Song song;
    const daw::ClipId id = song.add(0, 0, 4);
    handle_clip_fades_changed(song.context, id32(id), 3, -1);
    EXPECT_EQ(song.row_of(id).fade_in, 2.0f);
    EXPECT_EQ(song.row_of(id).fade_out, 0.0f);
    handle_clip_gain_changed(song.context, id32(id), 40);
    EXPECT_EQ(song.row_of(id).gain_db, 12.0f);
}

TEST(DeleteSelectedClips, DeletesTheSelectedRowsAndTheSelectedClip)
{
    Song song;
    const daw::ClipId a = song.add(0, 0, 4);
    const daw::ClipId b = song.add(1, 0, 4);
    const daw::ClipId c = song.add(2, 0, 4);
    const daw::ClipId kept = song.add(3, 0, 4);
    song.clips().set_selected(0, true);
    song.clips().set_selected(1, true);
    // The third clip is selected only through the window, not in its row, so the handler has to
    // join both kinds of selection.
    song.window->selected_clip_ = id32(c);
    handle_delete_selected_clips(song.context);
    EXPECT_EQ(song.row_ids(), (std::vector<int>{id32(kept)}));
    EXPECT_EQ(song.window->selected_clip_, -1);
    EXPECT_EQ(song.project().undo_list.size(), 7u) << "four adds and three deletions";
    (void)a, (void)b;

    handle_delete_selected_clips(song.context);  // nothing selected
    EXPECT_EQ(song.project().undo_list.size(), 7u);
    // Row 0 is now the kept clip. It is selected, yet without a window the handler must leave it
    // alone.
    song.window.reset();
    song.clips().set_selected(0, true);
    handle_delete_selected_clips(song.context);
    EXPECT_EQ(song.clips().count(), 1) << "no window, nothing deleted";
}

// The point's beat is (x + scroll) / ppb, and a clip covers its start but not its end. The first
// clip covers beats 1 to 3 and the second 3 to 4, so x = 120 at 40 px a beat is beat 3 and belongs
// to the second.
TEST(ClipAt, FindsTheClipUnderAPoint)
{
    Song song;
    const daw::ClipId a = song.add(2, 1, 2);
    const daw::ClipId b = song.add(2, 3, 1);
    struct Case {
        const char* name;
        float track, x, scroll, ppb;
        int expect;
    };
    // The scrolled case is (20 + 40) / 40 = beat 1.5, the same beat as the plain one, and 170 / 40
    // = 4.25 lies past both clips. A track of 2.9 counts as row 2. A zoom of 0 must give -1 and
    // not a division result.
    const std::vector<Case> cases{
        {"inside", 2, 60, 0, 40, id32(a)},
        {"scrolled", 2, 20, 40, 40, id32(a)},
        {"exactly at the end belongs to the next", 2, 120, 0, 40, id32(b)},
        {"past both", 2, 170, 0, 40, -1},
        {"a fractional track row", 2.9f, 60, 0, 40, id32(a)},
        {"another track", 3, 60, 0, 40, -1},
        {"no zoom", 2, 60, 0, 0, -1},
        {"not a number is row 0", std::nanf(""), 60, 0, 40, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(clip_at(song.project(), c.track, c.x, c.scroll, c.ppb), c.expect) << c.name;
}

// The arguments are start, track and length. Track -5 becomes 0 and a length of 0.1 is raised to
// the shortest one, 0.25.
TEST(AddMidiClip, ClampsAndFindsAFreeStart)
{
    Song song;
    handle_add_midi_clip(song.context, 2, -5, 0.1f);
    ASSERT_EQ(song.project().clips.size(), 1u);
    const daw::Clip first = song.project().clips[0];
    EXPECT_EQ(first.name, "MIDI");
    EXPECT_EQ(first.kind, daw::ClipKind::Midi);
    EXPECT_EQ(first.track_id, 0u);
    EXPECT_FLOAT_EQ(first.length, 0.25f);
    // The first clip covers beats 2 to 2.25 on track 0, so a new one asked for at beat 2 slides to
    // 2.25.
    handle_add_midi_clip(song.context, 2, 0, 4);
    EXPECT_FLOAT_EQ(song.project().clips[1].start, 2.25f) << "after the clip in the way";
}

// The number in the name is the track count after the add, 10 + 1 = 11, whatever the kind. Keys
// match by exact case, so "drum" falls back to a MIDI track just as an empty key does.
TEST(AddTrack, NamesTheTrackByKindAndCount)
{
    struct Case {
        const char* key;
        daw::TrackKind kind;
        const char* name;
    };
    const std::vector<Case> cases{
        {"DRUM", daw::TrackKind::Drums, "Drums 11"},
        {"drum", daw::TrackKind::Midi, "MIDI 11"},
        {"AUDIO", daw::TrackKind::Audio, "Audio 11"},
        {"INSTRUMENT", daw::TrackKind::Instrument, "Instrument 11"},
        {"FX", daw::TrackKind::Fx, "FX 11"},
        {"BUS", daw::TrackKind::Bus, "Bus 11"},
        {"MASTER", daw::TrackKind::Master, "Master 11"},
        {"", daw::TrackKind::Midi, "MIDI 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Song song;
        // Both callbacks must run exactly once for an added track; the counters catch a missing
        // call as well as a doubled one.
        int refreshed = 0;
        int fitted = 0;
        song.context.refresh_mixer_views = [&] { ++refreshed; };
        song.context.fit_floating_mixers = [&] { ++fitted; };
        handle_add_track(song.context, c.key);
        const daw::Track& track = song.project().tracks.back();
        EXPECT_EQ(track.kind, c.kind);
        EXPECT_EQ(track.name, c.name);
        EXPECT_EQ(song.names().value(10).toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(song.colours().value(10).toInt(), track.color) << "the new track's own colour";
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(fitted, 1);
    }
}

// Every step that adds a track or takes one back leaves one mixer strip per track plus the master's,
// and the last strip's M mutes the master, no track.
TEST(AddTrack, UndoAndRedoKeepOneMixerStripPerTrackPlusTheMaster)
{
    Song song;
    const auto mixer = std::make_shared<MixerModels>();
    song.context.refresh_mixer_views = [&] { assign_mixer_channels(*mixer, song.project()); };
    assign_mixer_channels(*mixer, song.project());
    const MixerContext strips{song.context.project, mixer, std::make_shared<DirtyFlag>(false), {}};
    struct Step {
        const char* name;
        void (*run)(Song&);
    };
    // The order matters: the clip sits on the new track at index 10, so its add has to be undone
    // before the track's. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    const Step steps[] = {
        {"a track added", [](Song& s) { handle_add_track(s.context, "AUDIO"); }},
        {"a clip added on it", [](Song& s) { s.add(10, 0, 4); }},
        {"the clip's add undone", [](Song& s) { handle_undo(s.context); }},
        {"the track's add undone", [](Song& s) { handle_undo(s.context); }},
        {"redone", [](Song& s) { handle_redo(s.context); }},
        {"undone again", [](Song& s) { handle_undo(s.context); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run(song);
        const int tracks = static_cast<int>(song.project().tracks.size());
        ASSERT_EQ(song.names().count(), tracks);
        ASSERT_EQ(mixer->muted.count(), tracks + 1);
        ASSERT_EQ(mixer->volumes.count(), tracks + 1);
        // Strip indexes start at 0, so with 11 tracks the master is strip 11 and after the undo it
        // is strip 10. A strip list left over from before the undo would send this index to the
        // wrong place.
        mixer_channel_changed(strips, QStringLiteral("muted"), tracks, 1.0f);  // the last strip's M
        EXPECT_TRUE(song.project().master.muted);
        EXPECT_TRUE(mixer->muted.value(tracks).toBool());
        for (const daw::Track& track : song.project().tracks) EXPECT_FALSE(track.channel.muted) << track.name;
        // Unmuted again so that the next step's check starts from an unmuted master and cannot
        // pass on an old value.
        mixer_channel_changed(strips, QStringLiteral("muted"), tracks, 0.0f);
    }
}

TEST(RecolorTrack, RecoloursTheSelectedClipOrTheWholeTrack)
{
    Song song;
    const daw::ClipId on_last = song.add(9, 0, 4);
    const daw::ClipId also = song.add(9, 4, 4);
    const daw::ClipId elsewhere = song.add(2, 0, 4);
    // Both numbers are out of range: track 99 becomes 9 and colour 300 becomes 255. No clip is
    // selected, so the track and its two clips take the colour. The undo list then holds three
    // adds and two recolours.
    handle_recolor_track(song.context, 99, 300);
    EXPECT_EQ(song.log.str(), "[RECOLOR] track_index=99 -> idx=9 color=255 selected_clip=-1\n");
    EXPECT_EQ(song.project().tracks[9].color, 255);
    EXPECT_EQ(song.colours().value(9).toInt(), 255);
    EXPECT_EQ(song.clip(on_last).color, 255);
    EXPECT_EQ(song.clip(also).color, 255);
    EXPECT_NE(song.clip(elsewhere).color, 255);
    EXPECT_EQ(song.project().undo_list.size(), 5u) << "one step per clip; the track's colour is outside undo";

    // A selected clip takes precedence over the track given: it lies on track 2, yet a call for
    // track 0 recolours the clip and leaves the track at 1.
    song.window->selected_clip_ = id32(elsewhere);
    handle_recolor_track(song.context, 0, 7);
    EXPECT_EQ(song.clip(elsewhere).color, 7);
    EXPECT_EQ(song.project().tracks[0].color, 1) << "the track keeps its colour";

    song.log.str("");
    // Without a window no selection can be read, so the call falls through to the track itself and
    // the log shows -999 in place of the -1 for nothing selected.
    song.window.reset();
    handle_recolor_track(song.context, -3, 4);
    EXPECT_EQ(song.log.str(), "[RECOLOR] track_index=-3 -> idx=0 color=4 selected_clip=-999\n");
    EXPECT_EQ(song.project().tracks[0].color, 4);
}

// A beat is 960 ticks, fractions are cut off, and the start is clamped before the end is compared
// with it. Start 4 and end 2 give an end of 4.01, and 4.01 * 960 = 3849.6 is stored as 3849. An
// end of NaN is handled like one before the start, and a huge value saturates instead of
// overflowing.
TEST(LoopRegion, StoresTicksWithTheEndPastTheClampedStart)
{
    struct Case {
        const char* name;
        float start, end;
        std::uint64_t start_tick, end_tick;
    };
    const std::vector<Case> cases{
        {"a plain region", 4, 8, 3840, 7680},
        {"reversed: the end is 0.01 past the start", 4, 2, 3840, 3849},
        {"a start before 0 keeps a loop", -2, -5, 0, 9},
        {"an end that is not a number", 1, std::nanf(""), 960, 969},
        {"huge", 1e30f, 1e30f, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        handle_loop_region_changed(song.context, c.start, c.end);
        EXPECT_EQ(song.context.transport->state.loop_start_tick, c.start_tick);
        EXPECT_EQ(song.context.transport->state.loop_end_tick, c.end_tick);
    }
}

// Volume stays within 0 to 1 and NaN turns into 0; the sound index stays within 0 to 4. The
// reference is to the live state, so each check sees the handler's latest write.
TEST(Metronome, VolumeAndSoundAreHeldInRange)
{
    Song song;
    const daw::Transport& t = song.context.transport->state;
    handle_metronome_volume_changed(song.context, 1.7f);
    EXPECT_EQ(t.metronome_volume, 1.0f);
    handle_metronome_volume_changed(song.context, std::nanf(""));
    EXPECT_EQ(t.metronome_volume, 0.0f);
    handle_metronome_sound_changed(song.context, 9);
    EXPECT_EQ(t.metronome_sound, 4);
    handle_metronome_sound_changed(song.context, -2);
    EXPECT_EQ(t.metronome_sound, 0);
}

// The redone clip comes back under its old id, which callers may still hold. The three dirty marks
// are the add, the undo and the redo.
TEST(UndoRedo, GoThroughTheProject)
{
    Song song;
    const daw::ClipId id = song.add(0, 0, 4);
    handle_undo(song.context);
    EXPECT_EQ(song.clips().count(), 0);
    handle_redo(song.context);
    EXPECT_EQ(song.row_of(id).id, id32(id));
    EXPECT_EQ(song.dirty_marks, 3) << "every record, both ways, marks the song dirty";
}

TEST(UndoRedo, MarkTheSongAsBeingEditedWhileTheyRun)
{
    Song song;
    song.add(0, 0, 4);
    std::vector<int> depths;
    // Subscribed after the add, so only the undo and the redo are recorded. The depth is read
    // while the record is being delivered, when it must be 1, and it has to be back at 0 once the
    // handler returns.
    daw::subscribe(song.project(),
                   [&](const daw::ChangeRecord&, bool) { depths.push_back(song.context.editing->depth); });
    handle_undo(song.context);
    handle_redo(song.context);
    EXPECT_EQ(depths, (std::vector<int>{1, 1})) << "a republish tick would wait";
    EXPECT_EQ(song.context.editing->depth, 0);
}

}  // namespace
}  // namespace zorvi
