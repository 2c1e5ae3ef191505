/*
 * Checks how a dropped audio file becomes a clip in the project, and how the clip's waveform
 * follows later edits. A test drops through import_audio_file, which answers from the clip cache
 * when the file was prefetched and otherwise hands it to a decode worker whose replies arrive as
 * the test ticks a ManualClock. Other tests call place_clip directly, with tiles made by hand. The
 * outcome is read from the project, the tile cache, the callbacks' records and captured stderr. A
 * prefetch has to settle before the drop, or the cache has nothing to answer with.
 */
#include "import/importer.hpp"
#include "support/audio_fixtures.hpp"
#include "support/manual_timers.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"
#include "waveform/waveform_follow.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <system_error>
#include <thread>

#include <cmath>
#include <map>

namespace zorvi {
namespace {

using test::ManualClock;
using test::TempTree;

// Holds the import's targets with callbacks that write down what they are told, so a test can
// compare the project with what the window would have heard.
struct Fixture {
    Fixture()
    {
        targets.project = std::make_shared<daw::Project>(daw::project_new());
        targets.tiles = std::make_shared<WaveformTileCache>(256);
        targets.clip_cache = std::make_shared<test::CacheWithStore>();
        // Both callbacks capture this, so a Fixture has to stay where it was built: a copy's
        // callbacks would still write into the first one's vectors.
        targets.track_colour_changed = [this](std::size_t row, std::uint8_t colour) {
            colours.emplace_back(row, colour);
        };
        targets.clip_placed = [this](daw::ClipId id) { placed.push_back(id); };
    }
    daw::Project& project() { return *targets.project; }
    // Makes the span [start, start + length) of a track busy. ASSERT_TRUE leaves only this helper
    // when add_clip fails; the test that called it is marked failed but goes on.
    void block(daw::TrackId track, float start, float length)
    {
        ASSERT_TRUE(daw::add_clip(project(), track, daw::ClipKind::Audio, "block", start, length, 0, std::nullopt));
    }
    // Returns a reference into the project's own clips, so fetch it after the edits under test. An
    // unknown id throws, which gtest reports as a failure of the running test.
    const daw::Clip& clip(daw::ClipId id)
    {
        for (const daw::Clip& c : project().clips)
            if (c.id == id) return c;
        throw std::runtime_error("no clip " + std::to_string(id));
    }
    // Places a clip without decoding anything: its tiles are one level of two columns over two
    // samples. The track is signed, so rows above the first can be tried, and the result is empty
    // when no track takes the clip.
    std::optional<daw::ClipId> place(int track, float beat, float length)
    {
        ClipPlacement p;
        p.name = "voice";
        p.length = length;
        p.source = WaveformSource{
            std::make_shared<const WaveformTiles>(WaveformTiles{{PeakLevel{{-0.5f, -0.2f}, {0.5f, 0.2f}}}, 2}), 0,
            length};
        p.source_path = "/samples/voice.wav";
        p.track = track;
        p.beat = beat;
        return place_clip(targets, std::move(p));
    }
    // Waits for the prefetch threads, then takes their entries into the cache.
    bool settle()
    {
        // On false the inbox is left undrained, so callers assert on the result before they read
        // the cache.
        if (!test::prefetches_settle(*targets.clip_cache->store)) return false;
        clip_cache_drain_inbox(*targets.clip_cache);
        return true;
    }

    ImportTargets targets;
    // Row and colour of the track-colour callbacks, in the order they came.
    std::vector<std::pair<std::size_t, std::uint8_t>> colours;
    std::vector<daw::ClipId> placed;
};

// Runs one drop per row of the table and checks the track and start that place_clip chose.
TEST(PlaceClip, TrackChoiceAndStart)
{
    struct Case {
        const char* what;
        std::function<void(Fixture&)> setup;
        int track;
        float beat;
        // Empty when the drop is expected to place nothing; expect_start is then not looked at.
        std::optional<daw::TrackId> expect_track;
        float expect_start;
    };
    // A clip of 3 beats dropped at 4 covers [4, 7), so it collides with the usual block over [3,
    // 6).
    const float L = 3.0f;
    // The new project's tracks 0 to 9 are its Audio tracks; the Drums case depends on that count,
    // since the track it adds must be number 10.
    auto fill_audio = [](Fixture& f) {
        for (daw::TrackId t = 0; t < 10; ++t) f.block(t, 3, 3);  // every Audio track busy over [3, 6)
    };
    // With tracks 2 to 9 busy, a drop on 8 tries 8 and 9, then goes round to 0. With none free,
    // the dropped track's block ends at 3 + 3 = 6, so the clip starts there. In the last row the
    // block ends at 1 + 3.0005 = 4.0005, only 0.0005 past the drop, so the clip still fits at 4.
    const Case cases[] = {
        {"free dropped track", [](Fixture&) {}, 2, 4.0f, 2, 4.0f},
        {"busy: the next free track", [](Fixture& f) { f.block(2, 3, 3); }, 2, 4.0f, 3, 4.0f},
        {"wraps round to the first",
         [](Fixture& f) {
             for (daw::TrackId t = 2; t < 10; ++t) f.block(t, 3, 3);
         },
         8, 4.0f, 0, 4.0f},
        {"none free: first free start on the dropped track", fill_audio, 2, 4.0f, 2, 6.0f},
        {"a Drums track when every Audio track is busy",
         [&](Fixture& f) {
             fill_audio(f);
             daw::add_track(f.project(), daw::TrackKind::Drums, "Drums");
             // Busy over [0, 5), so a drop at 4 moves to 5 on the same track, not to a track of
             // another kind.
             f.block(10, 0, 5);
         },
         10, 4.0f, 10, 5.0f},
        {"below the last track: the first free from the top", [](Fixture&) {}, 20, 4.0f, 0, 4.0f},
        {"below the last track with none free: nothing", fill_audio, 20, 4.0f, std::nullopt, 0},
        {"negative row and beat", [](Fixture&) {}, -3, -2.0f, 0, 0.0f},
        {"touching clips leave room (0.001 tolerance)", [](Fixture& f) { f.block(2, 1, 3.0005f); }, 2, 4.0f, 2, 4.0f},
    };
    for (const Case& c : cases) {
        // A new project per case keeps blocks from leaking into the next one, and lets the checks
        // below expect exactly one callback.
        Fixture f;
        c.setup(f);
        const std::optional<daw::ClipId> id = f.place(c.track, c.beat, L);
        ASSERT_EQ(id.has_value(), c.expect_track.has_value()) << c.what;
        if (!id) {
            // A refused drop must not announce a clip either.
            EXPECT_TRUE(f.placed.empty()) << c.what;
            continue;
        }
        const daw::Clip& clip = f.clip(*id);
        EXPECT_EQ(clip.track_id, *c.expect_track) << c.what;
        EXPECT_FLOAT_EQ(clip.start, c.expect_start) << c.what;
        EXPECT_FLOAT_EQ(clip.length, L) << c.what;
        EXPECT_EQ(clip.name, "voice");
        EXPECT_EQ(clip.source_path, "/samples/voice.wav");
        // The track takes the clip's colour, in the project and in the track-colours model.
        EXPECT_EQ(f.project().tracks[*c.expect_track].color, clip.color) << c.what;
        // Asserted, not expected, because the next line reads element 0.
        ASSERT_EQ(f.colours.size(), 1u);
        EXPECT_EQ(f.colours[0], (std::pair<std::size_t, std::uint8_t>{*c.expect_track, clip.color}));
        EXPECT_EQ(f.placed, std::vector<daw::ClipId>{*id});
        ASSERT_NE(waveform_tiles_get(*f.targets.tiles, *id), nullptr);
    }
}

// The first undo takes back the placing. The second finds nothing left to undo, which shows the
// colour change made no history entry of its own.
TEST(PlaceClip, ColourChangeIsNotAnEdit)
{
    Fixture f;
    const auto id = f.place(2, 4, 3);
    ASSERT_TRUE(id);
    ASSERT_TRUE(daw::undo(f.project()));  // takes the clip away, leaves the colour
    EXPECT_TRUE(f.project().clips.empty());
    EXPECT_EQ(f.project().tracks[2].color, f.colours[0].second);
    EXPECT_FALSE(daw::undo(f.project()));
}

TEST(ImportAudioFile, PrefetchedFilesArePlacedAtOnce)
{
    TempTree folder;
    struct Case {
        const char* file;
        // Seconds of silence, tone and silence written to the file; the offsets and lengths below
        // are in beats, two to the second at tempo 120.
        double lead, tone, tail;
        float tempo;
        double offset_beats, length_beats;
        std::uint64_t samples;
    };
    // In lead.wav the tone starts at frame 22050, and the clip starts 88 frames earlier, at 21962,
    // or 0.996 beats. What remains of the 3 s is 132300 - 21962 = 110338 frames. In tail.wav the
    // same 88 frames are kept after the tone: 110250 + 88 = 110338. In tiny.wav 4 frames last
    // about 0.0002 beats, so the minimum length of 0.01 applies.
    const Case cases[] = {
        {"plain.wav", 0, 2.0, 0, 120, 0, 4.0, 88200},
        {"lead.wav", 0.5, 2.5, 0, 120, 21962.0 / 44100 * 2, 110338.0 / 44100 * 2, 110338},
        // Trimmed at the end only: the clip starts where the file starts (offset 0, not 0.01).
        {"tail.wav", 0, 2.5, 0.5, 120, 0, 110338.0 / 44100 * 2, 110338},
        {"slow.wav", 0, 2.0, 0, 0, 0, 4.0, 88200},    // tempo 0 counts as 120
        {"tiny.wav", 0, 0.0001, 0, 120, 0, 0.01, 4},  // at least 0.01 beats
    };
    for (const Case& c : cases) {
        Fixture f;
        const std::string path =
            test::write_audio(folder.path(c.file), test::tone_with_silence(c.lead, c.tone, c.tail, 2, 44100), 2, 44100);
        clip_cache_prefetch(*f.targets.clip_cache, path);
        ASSERT_TRUE(f.settle());
        ManualClock clock;
        ImportContext context = new_import_context(clock.factory(), *f.targets.clip_cache->store);
        import_audio_file(path, 2, 4.0f, c.tempo, f.targets, context);
        // No timer was started, so the clip was placed inside the call above, without waiting for
        // a reply.
        EXPECT_EQ(clock.state->starts, 0) << c.file << ": no trip through the worker";
        ASSERT_EQ(f.placed.size(), 1u) << c.file;
        const daw::Clip& clip = f.clip(f.placed[0]);
        // The clip is named after the file without its four-character extension.
        EXPECT_EQ(clip.name, std::string(c.file).substr(0, std::string(c.file).size() - 4));
        EXPECT_EQ(clip.track_id, 2u);
        EXPECT_FLOAT_EQ(clip.start, 4.0f);
        EXPECT_NEAR(clip.source_offset, c.offset_beats, 1e-5) << c.file;
        EXPECT_NEAR(clip.length, c.length_beats, 1e-4) << c.file;
        const WaveformTiles* tiles = waveform_tiles_get(*f.targets.tiles, clip.id);
        ASSERT_NE(tiles, nullptr);
        EXPECT_NEAR(static_cast<double>(tiles->sample_count), static_cast<double>(c.samples), 2.0) << c.file;
        // The clip reads the cached file's own tiles: the drop copied no pyramid.
        EXPECT_EQ(waveform_source_of(*f.targets.tiles, clip.id)->source.tiles.get(),
                  clip_cache_get(*f.targets.clip_cache, path)->file->tiles.get())
            << c.file;
    }
}

// Nothing is prefetched here, so the four drops go through the worker: one good file and three
// that fail in different ways.
TEST(ImportAudioFile, WorkerRoadPlacesOrReportsTheFailure)
{
    TempTree folder;
    Fixture f;
    const std::string voice =
        test::write_audio(folder.path("voice.wav"), test::tone_with_silence(0.5, 2.5, 0, 1, 44100), 1, 44100);
    const std::string empty = test::write_audio(folder.path("empty.wav"), {}, 1, 44100);
    // This path is only named, not written, so opening it fails with the system's own message.
    const std::string broken = folder.path("broken.flac");
    const std::string damaged = folder.path("damaged.flac");
    // The stream is a temporary, so the text is flushed and the file closed before the decode
    // reads it. It begins with FLAC's marker, but no valid block follows.
    std::ofstream(damaged) << "fLaC and then nothing a FLAC stream would hold";
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), *f.targets.clip_cache->store);

    // Capturing has to span both the drops and the ticks, since the failures are reported while
    // the clock runs.
    testing::internal::CaptureStderr();
    import_audio_file(voice, 2, 4.0f, 120, f.targets, context);
    import_audio_file(broken, 2, 4.0f, 120, f.targets, context);
    import_audio_file(empty, 2, 4.0f, 120, f.targets, context);
    import_audio_file(damaged, 2, 4.0f, 120, f.targets, context);
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    const std::string log = testing::internal::GetCapturedStderr();

    ASSERT_EQ(f.placed.size(), 1u);
    const daw::Clip& clip = f.clip(f.placed[0]);
    EXPECT_EQ(clip.name, "voice");
    EXPECT_NEAR(clip.source_offset, 0.996, 0.001);
    EXPECT_NEAR(clip.length, 5.004, 0.001);
    // 3 s of mono is 132300 frames, less the 21962 trimmed from the front; the tiles cover the
    // clip's part, not the whole file.
    EXPECT_EQ(waveform_tiles_get(*f.targets.tiles, clip.id)->sample_count, 132300u - 21962);
    // Each failure names the decoder's reason.
    EXPECT_EQ(log.substr(0, log.find("[import] damaged")),
              "[import] broken não decodificou: " + broken +
                  ": No such file or directory\n"
                  "[import] empty não decodificou: no complete frame of audio\n");
    const std::string damaged_line = "[import] damaged não decodificou: ";
    ASSERT_NE(log.find(damaged_line), std::string::npos) << log;
    // The extra 1 stands for the newline, so a line ending right after the colon would fail.
    EXPECT_GT(log.size(), log.find(damaged_line) + damaged_line.size() + 1) << log;  // a reason follows
}

// The system giving no thread for the decode worker fails the drop, told in the window and on stderr, and the
// program goes on: the next drop starts the worker and is placed.
TEST(ImportAudioFile, AWorkerThatCannotStartFailsTheDropAndTheNextDropTriesAgain)
{
    TempTree folder;
    Fixture f;
    const std::string voice =
        test::write_audio(folder.path("voice.wav"), test::tone_with_silence(0.0, 0.5, 0, 1, 44100), 1, 44100);
    std::vector<std::string> told;
    f.targets.tell = [&](const std::string& line) { told.push_back(line); };
    int starts = 0;
    // Stands in for the store's way of starting its worker. The first call throws what std::thread
    // throws when the system has no thread to give, and later calls start a real one.
    f.targets.clip_cache->store->start_worker_with([&](std::function<void()> loop) {
        if (++starts == 1) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(loop));
    });
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), *f.targets.clip_cache->store);

    testing::internal::CaptureStderr();
    import_audio_file(voice, 0, 0.0f, 120, f.targets, context);
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(f.placed.empty());
    ASSERT_EQ(told.size(), 1u);
    // rfind from position 0 tests for a prefix, which leaves the system's text inside the brackets
    // open.
    EXPECT_EQ(told[0].rfind("voice não decodificou: a thread de decodificação não iniciou (", 0), 0u) << told[0];
    EXPECT_EQ(log, "[import] " + told[0] + "\n");

    import_audio_file(voice, 0, 0.0f, 120, f.targets, context);
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(f.placed.size(), 1u);
    EXPECT_EQ(told.size(), 1u);
}

// A file is decoded once: the audio decoded for the clip, converted to the engine's rate where it was
// decoded, is what the engine gets, and the placed file stays in the cache, so a second drop of it (from
// either road) is placed at once, like the first, with the same audio.
TEST(ImportAudioFile, TheEngineGetsTheAudioDecodedForTheClip)
{
    TempTree folder;
    Fixture f;
    ClipCache& cache = *f.targets.clip_cache;
    // Set before the prefetch, because the conversion to this rate is part of the decode.
    cache.engine_rate = 48000;
    // The engine keeps the first buffer it is handed per file and answers with it, as its sample cache does.
    std::vector<std::pair<std::string, daw::SampleHandle>> handed;
    std::map<std::string, daw::SampleHandle> engine_buffers;
    // Returns the buffer kept for the path, which may not be the one passed in; the cache is
    // expected to take over the returned one, as checked below.
    cache.hand_to_engine = [&](const std::string& path, daw::SampleHandle sample) {
        handed.emplace_back(path, sample);
        daw::SampleHandle& kept = engine_buffers[path];
        if (!kept) kept = sample;
        return kept;
    };
    const std::string hovered =
        test::write_audio(folder.path("hovered.wav"), test::tone_with_silence(0, 1.0, 0, 2, 44100), 2, 44100);
    const std::string dragged =
        test::write_audio(folder.path("dragged.wav"), test::tone_with_silence(0.5, 1.0, 0, 1, 44100), 1, 44100);
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), *f.targets.clip_cache->store);

    clip_cache_prefetch(cache, hovered);
    ASSERT_TRUE(f.settle());
    // Taken before the drop, so the comparison below shows that the engine received this very
    // buffer and not a later copy.
    const daw::SampleHandle prefetched = clip_cache_get(cache, hovered)->file->sample();
    import_audio_file(hovered, 2, 0, 120, f.targets, context);  // from the cache
    request_decode(dragged, 3, 0, 120, f.targets, context);     // through the worker, as from the explorer
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    ASSERT_EQ(f.placed.size(), 2u);
    // The cached file is placed during its call and the other one only on a tick, so index 0 is
    // hovered and index 1 is dragged.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].first, hovered);
    EXPECT_EQ(handed[0].second, prefetched);
    EXPECT_EQ(handed[1].first, dragged);
    // The engine's buffer holds the whole file: dragged.wav counts its 0.5 s of leading silence,
    // 1.5 * 48000 = 72000, although its clip is trimmed.
    const struct {
        std::size_t frames;
    } expected[] = {{48000}, {72000}};  // 1 s and 1.5 s of 44.1 kHz at 48 kHz
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(handed[i].second) << handed[i].first;
        EXPECT_EQ(handed[i].second->sample_rate, 48000u) << handed[i].first;
        EXPECT_EQ(handed[i].second->frames(), expected[i].frames) << handed[i].first;
    }

    // Read after the worker's drop has finished, so any further start would come from the repeated
    // drops.
    const int starts = clock.state->starts;
    for (const std::string& path : {hovered, dragged})
        EXPECT_EQ(clip_cache_get(cache, path)->file->sample(), engine_buffers[path])
            << path << ": one buffer for both caches";
    for (const std::string& path : {hovered, dragged}) import_audio_file(path, 5, 0, 120, f.targets, context);
    EXPECT_EQ(clock.state->starts, starts) << "no second decode";
    ASSERT_EQ(f.placed.size(), 4u);
    ASSERT_EQ(handed.size(), 4u);
    // The repeats were dropped in the same order, so clip 2 + i is the second placing of clip i.
    for (std::size_t i = 0; i < 2; ++i) {
        const daw::Clip& first = f.clip(f.placed[i]);
        const daw::Clip& again = f.clip(f.placed[2 + i]);
        EXPECT_EQ(handed[2 + i].second, engine_buffers[handed[i].first]) << first.name << ": the engine's buffer";
        EXPECT_EQ(again.name, first.name);
        EXPECT_FLOAT_EQ(again.source_offset, first.source_offset) << first.name;
        EXPECT_FLOAT_EQ(again.length, first.length) << first.name;
        EXPECT_EQ(*waveform_tiles_get(*f.targets.tiles, again.id), *waveform_tiles_get(*f.targets.tiles, first.id))
            << first.name;
    }
}

TEST(ImportAudioFile, CachedFileWithoutAudioIsRefused)
{
    TempTree folder;
    Fixture f;
    const std::string empty = test::write_audio(folder.path("silence.wav"), {}, 2, 44100);
    clip_cache_prefetch(*f.targets.clip_cache, empty);
    ASSERT_TRUE(f.settle());
    // The file without frames has an entry in the cache, so the drop is answered from there; the
    // clock is not ticked, and the refusal has to be reported within the call.
    ASSERT_TRUE(clip_cache_lookup(*f.targets.clip_cache, empty));
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), *f.targets.clip_cache->store);
    testing::internal::CaptureStderr();
    import_audio_file(empty, 0, 0, 120, f.targets, context);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[import] silence não decodificou: no complete frame of audio\n");
    EXPECT_TRUE(f.project().clips.empty());
}

// Sample i of the placed audio holds i / n: a tile column's values say which part of the file it shows.
TEST(FollowClipEdit, WaveformShowsTheClipsOwnAudioAfterEditsUndoAndRedo)
{
    Fixture f;
    // 8000 samples over 8 beats make 1000 samples a beat, so a point b beats into the clip has the
    // value b / 8.
    constexpr std::size_t n = 8000;
    std::vector<float> ramp(n);
    for (std::size_t i = 0; i < n; ++i) ramp[i] = static_cast<float>(i) / n;
    ClipPlacement p;
    p.name = "ramp";
    p.length = 8;
    p.source_offset = 1;
    // The tiles start at the clip's own start, so their offset is 1 like the clip's: sample 0
    // belongs to beat 1 of the file.
    p.source = WaveformSource{std::make_shared<const WaveformTiles>(WaveformTiles{peaks_for_clip(ramp), n}), 1, 8};
    p.source_path = "/samples/ramp.wav";
    const auto id = place_clip(f.targets, std::move(p));
    ASSERT_TRUE(id);
    // Subscribed after the placing, so only the edits below reach follow_clip_edit; undo arrives
    // as the same record with reverse set.
    daw::subscribe(f.project(),
                   [&](const daw::ChangeRecord& r, bool reverse) { follow_clip_edit(*f.targets.tiles, r, reverse); });

    // On a rising ramp the first column's minimum is the value where the clip starts and the last
    // column's maximum the value where it ends.
    auto span_of = [&](daw::ClipId clip) {
        const WaveformTiles* t = waveform_tiles_get(*f.targets.tiles, clip);
        return std::pair{t->levels[0].minima.front(), t->levels[0].maxima.back()};
    };
    auto near = [](std::pair<float, float> got, float lo, float hi) {
        return std::fabs(got.first - lo) < 0.002f && std::fabs(got.second - hi) < 0.002f;
    };
    EXPECT_TRUE(near(span_of(*id), 0.0f, 1.0f));

    const auto right = daw::split_clip(f.project(), *id, 4.0f);  // clip starts at beat 0: cut at its half
    ASSERT_TRUE(right);
    EXPECT_TRUE(near(span_of(*id), 0.0f, 0.5f));
    EXPECT_TRUE(near(span_of(*right), 0.5f, 1.0f));

    // The right part started at beat 4 and now starts at 5, so its first value is 5 / 8 = 0.625;
    // its end stays at 8.
    ASSERT_TRUE(daw::resize_clip(f.project(), *right, 5.0f, 3.0f));  // trim the right part's head by a beat
    EXPECT_TRUE(near(span_of(*right), 0.625f, 1.0f));
    ASSERT_TRUE(daw::delete_clip(f.project(), *right));

    // The three undos run backwards through delete, resize and split, so the waveform must return
    // to each earlier span in turn.
    ASSERT_TRUE(daw::undo(f.project()));  // the right part is back, trimmed
    EXPECT_TRUE(near(span_of(*right), 0.625f, 1.0f));
    ASSERT_TRUE(daw::undo(f.project()));  // untrimmed
    EXPECT_TRUE(near(span_of(*right), 0.5f, 1.0f));
    ASSERT_TRUE(daw::undo(f.project()));  // no split: the whole file again, not half of it stretched
    EXPECT_TRUE(near(span_of(*id), 0.0f, 1.0f));
    ASSERT_TRUE(daw::redo(f.project()));
    EXPECT_TRUE(near(span_of(*id), 0.0f, 0.5f));

    // The redo brought back only the split, so the right part is untrimmed and touches the left
    // one at beat 4; gluing must give the full ramp under the left part's id.
    ASSERT_TRUE(daw::glue_clip(f.project(), *id));  // the halves again, one clip
    EXPECT_TRUE(near(span_of(*id), 0.0f, 1.0f));
}

}  // namespace
}  // namespace zorvi
