// The clip edits that reach beyond the project: resize, split, glue, delete, copy and paste, duplicate,
// and drops on the timeline.
#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"
#include "timeline_fixture.hpp"
#include "waveform/waveform_image_provider.hpp"

#include <filesystem>
#include <fstream>

namespace zorvi {
namespace {

using test::Song;

// Eight columns whose maxima are their own positions, over four beats of one file: a crop shows which
// columns a clip kept.
WaveformSource staircase_source()
{
    // Eight columns over four beats make two columns a beat, so a clip that starts one beat into
    // the file must begin with column 2, and one cut to two beats must end with column 3.
    WaveformTiles tiles;
    PeakLevel level;
    for (int i = 0; i < 8; ++i) {
        level.minima.push_back(-static_cast<float>(i));
        level.maxima.push_back(static_cast<float>(i));
    }
    tiles.levels.push_back(level);
    tiles.sample_count = 800;
    return WaveformSource{std::make_shared<const WaveformTiles>(tiles), 0, 4};
}

std::vector<float> maxima_of(Song& song, daw::ClipId id)
{
    // The lookup gives the tiles as cropped for this clip, so the result follows the clip's offset
    // and length. A clip without tiles gives an empty list, which no expected staircase equals,
    // and the values are copied out so that later edits cannot change them.
    const WaveformTiles* tiles = waveform_tiles_get(*song.context.tiles, id);
    if (!tiles || tiles->levels.empty()) return {};
    return tiles->levels[0].maxima;
}

// An audio clip of the whole four-beat file on track 1 at beat `start`, with its tiles bound.
daw::ClipId audio_clip(Song& song, float start = 0)
{
    const daw::ClipId id = song.add(1, start, 4, daw::ClipKind::Audio, "loop", "/s/loop.wav");
    waveform_tiles_bind(*song.context.tiles, id, staircase_source(), 0, 4);
    return id;
}

int id32(daw::ClipId id) { return static_cast<int>(id); }

TEST(ClipResized, TrimsFromEitherEdgeAndTheTilesFollow)
{
    struct Case {
        const char* name;
        int mode;
        float length, start;
        float expect_start, expect_length, expect_offset;
        std::vector<float> columns;
    };
    // Mode -1 moves the left edge and takes both start and length; mode 0 moves the right edge and
    // ignores the start, which the 99 shows. A left edge at beat 1 raises the source offset to 1
    // and drops columns 0 and 1. A quarter beat covers only half a column, yet one whole column is
    // kept.
    const std::vector<Case> cases{
        {"left edge one beat in", -1, 3, 1, 1, 3, 1, {2, 3, 4, 5, 6, 7}},
        {"right edge to two beats", 0, 2, 99, 0, 2, 0, {0, 1, 2, 3}},
        {"too short becomes a quarter beat", 0, 0.1f, 0, 0, 0.25f, 0, {0}},
        {"a negative start is the song's start", -1, 4, -3, 0, 4, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        const daw::ClipId id = audio_clip(song);
        handle_clip_resized(song.context, id32(id), c.mode, c.length, c.start);
        // This refers into the project's clip list, so its fields are read before the undo below
        // changes that list.
        const daw::Clip& clip = song.clip(id);
        EXPECT_FLOAT_EQ(clip.start, c.expect_start);
        EXPECT_FLOAT_EQ(clip.length, c.expect_length);
        EXPECT_FLOAT_EQ(clip.source_offset, c.expect_offset);
        EXPECT_EQ(maxima_of(song, id), c.columns);
        song.expect_rows_match_project();
        handle_undo(song.context);
        EXPECT_EQ(maxima_of(song, id), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7})) << "undo shows the whole clip";
    }
}

TEST(ClipResized, ARefusedResizeRewritesTheRowFromTheProject)
{
    Song song;
    // Starts at 10 with its file's first beat: its left edge cannot go before 10, and a right edge at 5
    // leaves nothing.
    const daw::ClipId id = song.add(1, 10, 4, daw::ClipKind::Audio, "loop", "/s/loop.wav");
    // Selection is kept in the row and not in the project, so it would be lost if the refused edit
    // replaced the row with a fresh one.
    song.clips().set_selected(0, true);
    // A start of 2 with a length of 3 puts the end at beat 5, before the clip's own start at 10,
    // so neither reading of the request leaves a valid clip.
    handle_clip_resized(song.context, id32(id), -1, 3, 2);
    EXPECT_EQ(song.row_of(id).start, 10.0f);
    EXPECT_EQ(song.row_of(id).length, 4.0f);
    EXPECT_TRUE(song.row_of(id).selected) << "a refused edit changes nothing";
    EXPECT_TRUE(song.project().undo_list.size() == 1) << "only the add";
}

TEST(ClipResized, AClipWithoutARowIsLeftAlone)
{
    Song song;
    const daw::ClipId id = audio_clip(song);
    // Only the view's row is removed; the project still has the clip. The handler must then leave
    // the project alone as well, so the length stays at 4.
    song.clips().remove(0);
    handle_clip_resized(song.context, id32(id), 0, 2, 0);
    EXPECT_EQ(song.clip(id).length, 4.0f);
}

TEST(SplitClip, CutsAtTheOffsetFromTheClipsStart)
{
    struct Case {
        const char* name;
        float offset;
        bool splits;
    };
    // The offset counts from the clip's start and not from the song's: with the clip at beat 2, an
    // offset of 1 cuts at beat 3. An offset of -3 is taken as 0, which leaves nothing on the left,
    // and 9 lies beyond the four beats, so neither of them splits.
    for (const Case& c : {Case{"one beat in", 1, true}, Case{"a negative offset cuts at the start", -3, false},
                          Case{"past the end", 9, false}}) {
        SCOPED_TRACE(c.name);
        Song song;
        const daw::ClipId id = audio_clip(song, 2);
        handle_split_clip(song.context, id32(id), c.offset);
        ASSERT_EQ(song.project().clips.size(), c.splits ? 2u : 1u);
        if (!c.splits) continue;
        // The left part keeps the clip's id and the right part is appended under a new one, so the
        // last clip in the list is the right part.
        const daw::Clip& right = song.project().clips.back();
        EXPECT_FLOAT_EQ(right.start, 3);
        EXPECT_EQ(maxima_of(song, id), (std::vector<float>{0, 1}));
        EXPECT_EQ(maxima_of(song, right.id), (std::vector<float>{2, 3, 4, 5, 6, 7}));
        song.expect_rows_match_project();
    }
}

TEST(GlueClip, JoinsTheNextClipAndItsTiles)
{
    Song song;
    const daw::ClipId left = audio_clip(song);
    // Splitting gives the clip a neighbour that touches it and continues the same audio, so gluing
    // has to bring back exactly the columns there were before.
    handle_split_clip(song.context, id32(left), 1);
    const daw::ClipId right = song.project().clips.back().id;
    handle_glue_clip(song.context, id32(left));
    ASSERT_EQ(song.project().clips.size(), 1u);
    EXPECT_EQ(maxima_of(song, left), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Gluing also removes the absorbed clip's entry from the tile cache, so the undo has to
    // restore the tiles along with the clip.
    EXPECT_FALSE(song.context.tiles->entries.contains(right));
    handle_undo(song.context);
    EXPECT_EQ(maxima_of(song, right), (std::vector<float>{2, 3, 4, 5, 6, 7})) << "the absorbed clip's tiles return";
    song.expect_rows_match_project();
}

TEST(GlueClip, NothingToGlueDoesNothing)
{
    Song song;
    const daw::ClipId id = audio_clip(song);
    handle_glue_clip(song.context, id32(id));
    // The one entry is the add that made the clip; a glue that finds no neighbour must not record
    // an edit.
    EXPECT_EQ(song.project().undo_list.size(), 1u);
}

TEST(DeleteClip, DropsTheImageButKeepsTheTilesForAnUndo)
{
    Song song;
    const daw::ClipId id = audio_clip(song);
    WaveformImages& images = *song.models->images;
    // The image is put in the store and published by hand, so the test needs no drawing. Store and
    // published set are separate, and the delete has to clear both.
    images.store.put(id, WaveformImage{1, 1, {0, 0, 0, 255}});
    publish_waveform_image(images, id);
    handle_delete_clip(song.context, id32(id));
    EXPECT_FALSE(song.has_clip(id));
    EXPECT_EQ(images.store.revision(id), 0u);
    EXPECT_EQ(published_waveform_image(*images.published, id), nullptr);
    handle_undo(song.context);
    ASSERT_TRUE(song.has_clip(id));
    // The tiles outlive the delete, so the restored clip has all eight columns at once, while its
    // image is gone and its row starts without one.
    EXPECT_EQ(maxima_of(song, id).size(), 8u);
    EXPECT_TRUE(song.row_of(id).image.isEmpty());
}

TEST(CopyClip, FillsTheClipboardAndPrefetchesTheFile)
{
    Song song;
    const daw::ClipId id = audio_clip(song);
    handle_copy_clip(song.context, id32(id));
    // The test stops here if the clipboard is empty, because the next line reads the clip inside
    // it.
    ASSERT_TRUE(song.context.clipboard->clip);
    EXPECT_EQ(song.context.clipboard->clip->id, id);
    EXPECT_EQ(song.prefetched, (std::vector<std::string>{"/s/loop.wav"}));
    handle_copy_clip(song.context, 999);
    EXPECT_EQ(song.context.clipboard->clip->id, id) << "a missing clip leaves the clipboard";
}

TEST(PasteClip, LandsOnTheSnappedBeatOrTheFirstFreeStartAfterIt)
{
    struct Case {
        const char* name;
        bool snap;
        float beat;
        int track;
        float expect_start;
        daw::TrackId expect_track;
    };
    // Snapping rounds down, so 5.7 becomes 5. Track 99 is held to 9, the last track, and beat -4
    // to 0. In the last case the copied clip fills beats 0 to 4 of track 1, so a paste at 1 moves
    // on to 4.
    const std::vector<Case> cases{
        {"snapped down to a whole beat", true, 5.7f, 2, 5, 2},   {"unsnapped", false, 5.7f, 2, 5.7f, 2},
        {"a track past the end is the last", true, 3, 99, 3, 9}, {"a negative beat is the start", true, -4, 0, 0, 0},
        {"over the copied clip: after it", true, 1, 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        song.window->snap_ = c.snap;
        const daw::ClipId id = audio_clip(song);
        handle_copy_clip(song.context, id32(id));
        handle_paste_clip(song.context, c.beat, c.track);
        ASSERT_EQ(song.project().clips.size(), 2u);
        const daw::Clip& pasted = song.project().clips.back();
        EXPECT_NE(pasted.id, id);
        EXPECT_FLOAT_EQ(pasted.start, c.expect_start);
        EXPECT_EQ(pasted.track_id, c.expect_track);
        EXPECT_EQ(maxima_of(song, pasted.id).size(), 8u) << "the copy plays the same audio";
    }
}

TEST(PasteClip, TwicePlacesTheSecondAfterTheFirstAndAGoneWindowSnaps)
{
    Song song;
    const daw::ClipId id = audio_clip(song);
    handle_copy_clip(song.context, id32(id));
    // With the window gone there is no snap setting to ask, and the paste behaves as if snapping
    // were on: 10.5 becomes 10. The second paste finds beats 10 to 14 taken and lands on 14.
    song.window.reset();
    handle_paste_clip(song.context, 10.5f, 3);
    handle_paste_clip(song.context, 10.5f, 3);
    ASSERT_EQ(song.project().clips.size(), 3u);
    EXPECT_EQ(song.project().clips[1].start, 10.0f);
    EXPECT_EQ(song.project().clips[2].start, 14.0f);
    EXPECT_NE(song.project().clips[1].id, song.project().clips[2].id);
}

TEST(PasteClip, AMidiClipKeepsItsNotesWhenPastedOrDuplicated)
{
    Song song;
    const daw::ClipId id = song.add(3, 0, 4, daw::ClipKind::Midi, "riff");
    const std::vector<daw::Note> notes{{1, 60, 0, 1, 100}, {2, 64, 1, 1, 90}};
    daw::set_clip_notes(song.project(), id, notes);
    handle_copy_clip(song.context, id32(id));
    // The paste at 8 comes before the duplicate, so it is clip 1 in the list and the duplicate is
    // clip 2. Beats 4 to 8 are still free, which lets the duplicate sit directly behind the
    // original.
    handle_paste_clip(song.context, 8, 3);
    handle_duplicate_clip(song.context, id32(id));
    ASSERT_EQ(song.project().clips.size(), 3u);
    EXPECT_EQ(song.project().clips[1].notes, notes);
    EXPECT_EQ(song.project().clips[2].notes, notes);
    EXPECT_FLOAT_EQ(song.project().clips[2].start, 4) << "right after the original";
}

TEST(PasteClip, WorksAfterTheCopiedClipWasDeletedAndNotWithAnEmptyClipboard)
{
    Song song;
    handle_paste_clip(song.context, 0, 0);
    EXPECT_TRUE(song.project().clips.empty());
    const daw::ClipId id = audio_clip(song);
    handle_copy_clip(song.context, id32(id));
    // The clipboard holds the clip itself and not just its id, so the paste still works after the
    // delete. It finds its picture too, because deleting a clip leaves its tiles in the cache.
    handle_delete_clip(song.context, id32(id));
    handle_paste_clip(song.context, 0, 0);
    ASSERT_EQ(song.project().clips.size(), 1u);
    EXPECT_EQ(maxima_of(song, song.project().clips[0].id).size(), 8u);
}

TEST(DuplicateClip, GoesRightAfterTheClipOnItsTrack)
{
    Song song;
    const daw::ClipId id = audio_clip(song, 2);
    // The original covers beats 2 to 6 and this clip 6 to 8, so the first free start for the copy
    // is 8.
    song.add(1, 6, 2);  // in the way
    handle_duplicate_clip(song.context, id32(id));
    const daw::Clip& copy = song.project().clips.back();
    EXPECT_EQ(copy.track_id, 1u);
    EXPECT_FLOAT_EQ(copy.start, 8);
    EXPECT_EQ(maxima_of(song, copy.id).size(), 8u);
    handle_duplicate_clip(song.context, 12345);
    EXPECT_EQ(song.project().clips.size(), 3u);
}

TEST(TimelineDrop, ItemsWithoutAFileBecomeClips)
{
    struct Case {
        const char* name;
        std::string item;
        int track;
        float beat;
        bool from_pool;
        bool adds;
        float start, length;
        daw::ClipKind kind;
    };
    // Four steps make a beat, so the 32-step pattern becomes 8 beats long, and an item with no
    // pattern gets 4. The whole length has to fit: "Piano" at beat 1 would run to 5 and hit the
    // clip at 2 to 4, so it lands on 4 although beat 1 itself is free.
    const std::vector<Case> cases{
        {"a 32-step pattern from the pool", "Fill", 2, 3.5f, true, true, 4, 8, daw::ClipKind::Midi},
        {"a pool item of no pattern", "Verse", 2, 5, true, true, 5, 4, daw::ClipKind::Midi},
        {"a media item without a file", "Piano", 2, 1, false, true, 4, 4, daw::ClipKind::Audio},
        {"a track that does not exist", "Piano", 25, 1, false, false, 0, 0, daw::ClipKind::Audio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        daw::BeatPattern fill = daw::beat_pattern_new("Fill", 8, 32);
        song.project().patterns.push_back(fill);
        song.add(2, 2, 2);  // 2 … 4: a drop at 3.5 lands after it
        handle_timeline_drop(song.context, c.item, c.track, c.beat, c.from_pool, "");
        ASSERT_EQ(song.project().clips.size(), c.adds ? 2u : 1u);
        if (!c.adds) continue;
        const daw::Clip& clip = song.project().clips.back();
        EXPECT_EQ(clip.name, c.item);
        EXPECT_FLOAT_EQ(clip.start, c.start);
        EXPECT_FLOAT_EQ(clip.length, c.length);
        EXPECT_EQ(clip.kind, c.kind);
        EXPECT_FALSE(clip.source_path);
    }
}

// A clip dragged from the clip pool lands as a copy of itself: same audio (and so the same tiles) or
// notes, length, gain, fades and colour, at the first free start from the drop, and one undo step.
TEST(TimelineDrop, AClipFromThePoolLandsAsACopyOfItself)
{
    Song song;
    const daw::ClipId audio = audio_clip(song, 0);
    // These settings are asserted because the copy is compared with its original field by field;
    // an edit that was refused would leave a default in both and prove nothing.
    ASSERT_TRUE(daw::set_clip_gain(song.project(), audio, -4.5f));
    ASSERT_TRUE(daw::set_clip_fades(song.project(), audio, 0.5f, 1));
    ASSERT_TRUE(daw::set_clip_color(song.project(), audio, 7));
    const daw::ClipId midi = song.add(2, 0, 2, daw::ClipKind::Midi, "keys");
    ASSERT_TRUE(
        daw::set_clip_notes(song.project(), midi, {daw::Note{.id = 1, .pitch = 60, .start = 0.5f, .length = 1}}));
    song.add(3, 2, 2);  // 2 … 4 on track 3: a drop at 3 lands at 4

    // The clip id in the last argument decides what is dropped. The pool flag is false here and
    // true for the MIDI clip below, and both arrive as copies.
    handle_timeline_drop(song.context, "loop", 3, 3, false, "", id32(audio));
    ASSERT_EQ(song.project().clips.size(), 4u);
    // The copy is taken by value because the next drop appends to the clip list, which can move
    // its elements.
    const daw::Clip copy = song.project().clips.back();
    EXPECT_NE(copy.id, audio);
    EXPECT_EQ(copy.track_id, 3u);
    EXPECT_FLOAT_EQ(copy.start, 4);
    const daw::Clip& from = song.clip(audio);
    EXPECT_EQ(std::tie(copy.name, copy.kind, copy.source_path, copy.source_offset, copy.length, copy.gain_db,
                       copy.fade_in, copy.fade_out, copy.color, copy.color_custom),
              std::tie(from.name, from.kind, from.source_path, from.source_offset, from.length, from.gain_db,
                       from.fade_in, from.fade_out, from.color, from.color_custom));
    EXPECT_EQ(maxima_of(song, copy.id), maxima_of(song, audio)) << "its picture is the original's audio";
    song.expect_rows_match_project();

    handle_timeline_drop(song.context, "keys", 1, 6, true, "", id32(midi));
    const daw::Clip& notes = song.project().clips.back();
    EXPECT_EQ(notes.kind, daw::ClipKind::Midi);
    ASSERT_EQ(notes.notes.size(), 1u);
    EXPECT_EQ(notes.notes[0].pitch, 60);
    EXPECT_FLOAT_EQ(notes.start, 6);

    // Two drops made five clips, so two undos must leave the three the test began with.
    handle_undo(song.context);
    handle_undo(song.context);
    EXPECT_EQ(song.project().clips.size(), 3u) << "each copy is one undo step";
    song.expect_rows_match_project();
}

TEST(TimelineDrop, APoolClipThatIsGoneAddsNothing)
{
    Song song;
    const daw::ClipId id = song.add(1, 0, 4, daw::ClipKind::Midi, "Verse");
    daw::delete_clip(song.project(), id);
    // The id is given but its clip is gone, so the drop must not fall back to making an empty clip
    // from the name, as it does for a pool item dropped without an id.
    handle_timeline_drop(song.context, "Verse", 1, 0, true, "", id32(id));
    EXPECT_TRUE(song.project().clips.empty()) << "no soundless clip in its place";
    // The argument adds a clip before the handler runs, so the count of one below is that clip and
    // nothing from the drop.
    handle_timeline_drop(song.context, "Verse", 25, 0, true, "", id32(song.add(1, 0, 4)));
    EXPECT_EQ(song.project().clips.size(), 1u) << "nor on a track that does not exist";
}

TEST(TimelineDrop, APathThatCannotBeImportedAddsNothingAndSaysWhy)
{
    test::TempTree folder;
    const std::string text = folder.path("notes.txt");
    std::ofstream(text) << "not audio";
    const std::string dir = folder.path("takes.wav");
    // The folder carries an audio file's extension, so the name alone cannot tell it from a
    // recording and the drop has to look at what the path is.
    std::filesystem::create_directory(dir);
    struct Case {
        std::string path;
        const char* why;
    };
    for (const Case& c :
         {Case{dir, "a folder"}, Case{text, "not an audio file"}, Case{folder.path("gone.wav"), "no such file"}}) {
        SCOPED_TRACE(c.path);
        Song song;
        handle_timeline_drop(song.context, "x", 1, 0, false, c.path);
        EXPECT_TRUE(song.project().clips.empty());
        EXPECT_EQ(song.log.str(), std::string("[drop] TIMELINE: not imported, ") + c.why + ": " + c.path + "\n");
    }
}

TEST(TimelineDrop, AnAudioFileGoesToTheImportAndLandsOnItsTrack)
{
    test::TempTree folder;
    const std::string path =
        test::write_audio(folder.path("kick.wav"), test::tone_with_silence(0, 1.0, 0, 1, 44100), 1, 44100);
    Song song;
    test::ManualClock clock;
    // The import runs on timers made by the manual clock, so the clip arrives only while the test
    // ticks it, without waiting in real time.
    song.context.import_context =
        std::make_shared<ImportContext>(new_import_context(clock.factory(), *song.context.clip_cache->store));
    // The tempo is set before the drop because the clip's length in beats depends on it: at 60
    // beats a minute, one second of sound is one beat.
    song.window->bpm_ = 60;
    handle_timeline_drop(song.context, "kick", 4, 2, false, path);
    ASSERT_TRUE(clock.tick_until([&] { return !song.project().clips.empty(); }));
    const daw::Clip& clip = song.project().clips[0];
    EXPECT_EQ(clip.name, "kick");
    EXPECT_EQ(clip.track_id, 4u);
    EXPECT_FLOAT_EQ(clip.start, 2);
    EXPECT_NEAR(clip.length, 1.0, 0.01) << "one second at 60 beats a minute";
    EXPECT_EQ(song.colours().value(4).toInt(), clip.color) << "the track took the clip's colour";
    song.expect_rows_match_project();
}

// A file placed before and dragged in again is placed at once from the clip cache, its clips reading
// the one pyramid of the file: the song's clips cost their records, not a decode and a pyramid each.
TEST(TimelineDrop, AFileDroppedAgainSharesItsDecodeAndPyramid)
{
    test::TempTree folder;
    const std::string path =
        test::write_audio(folder.path("kick.wav"), test::tone_with_silence(0, 1.0, 0, 1, 44100), 1, 44100);
    Song song;
    test::ManualClock clock;
    song.context.import_context =
        std::make_shared<ImportContext>(new_import_context(clock.factory(), *song.context.clip_cache->store));
    handle_timeline_drop(song.context, "kick", 1, 0, false, path);
    ASSERT_TRUE(clock.tick_until([&] { return !song.project().clips.empty(); }));
    // The clock is not ticked after these drops, so all four clips can be there only if the later
    // ones were placed inside the call itself.
    for (const float beat : {4.0f, 8.0f, 12.0f}) handle_timeline_drop(song.context, "kick", 1, beat, false, path);
    ASSERT_EQ(song.project().clips.size(), 4u) << "placed at once, without a decode";
    const WaveformTileCache& tiles = *song.context.tiles;
    const WaveformTileCache::Binding* first = waveform_source_of(tiles, song.project().clips[0].id);
    ASSERT_NE(first, nullptr);
    for (const daw::Clip& clip : song.project().clips) {
        const WaveformTileCache::Binding* bound = waveform_source_of(tiles, clip.id);
        ASSERT_NE(bound, nullptr);
        // The tiles are held by shared pointers, and comparing those compares addresses: an equal
        // pyramid built a second time would fail here.
        EXPECT_EQ(bound->source.tiles, first->source.tiles) << "clip " << clip.id;
    }
    song.expect_rows_match_project();
}

}  // namespace
}  // namespace zorvi
