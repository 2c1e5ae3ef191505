// What lets go of a file's audio: both caches keep it while a clip, an undo or redo step, a beat row or the
// clipboard can still use it, and give it up, the engine's buffer freed here once the render let go, as
// soon as nothing can.
#include "support/audio_fixtures.hpp"
#include "support/engine_import_rig.hpp"
#include "support/generous_wait.hpp"
#include "support/manual_timers.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

using test::ManualClock;
using test::prefetches_settle;
using test::TempTree;
using test::TimerBank;

daw::Clip audio_clip(daw::ClipId id, std::string path)
{
    daw::Clip clip;
    clip.id = id;
    clip.kind = daw::ClipKind::Audio;
    clip.source_path = std::move(path);
    clip.length = 1.0f;
    return clip;
}

TEST(AudioFilesInUse, TheSongItsHistoryEveryPatternsRowsAndTheClipboard)
{
    daw::Project project = daw::project_new();
    ASSERT_TRUE(daw::add_clip(project, 0, daw::ClipKind::Audio, "song", 0, 1, 0, std::string("/a/song.wav")));
    ASSERT_TRUE(daw::add_clip(project, 1, daw::ClipKind::Audio, "deleted", 0, 1, 0, std::string("/a/deleted.wav")));
    ASSERT_TRUE(daw::delete_clip(project, project.clips.back().id));  // an undo brings it back
    ASSERT_TRUE(daw::add_clip(project, 2, daw::ClipKind::Audio, "undone", 0, 1, 0, std::string("/a/undone.wav")));
    ASSERT_TRUE(daw::undo(project));  // a redo brings it back
    project.patterns.push_back(project.patterns[0]);
    project.patterns[1].rows[3].sample_path = "/a/row.wav";  // a pattern that is not the current one
    daw::Clip midi = audio_clip(90, "/a/midi.wav");
    midi.kind = daw::ClipKind::Midi;
    project.clips.push_back(midi);  // only audio clips play their file

    const auto in_use = audio_files_in_use(project, audio_clip(91, "/a/copied.wav"));
    EXPECT_EQ(in_use, (std::unordered_set<std::string>{"/a/song.wav", "/a/deleted.wav", "/a/undone.wav", "/a/row.wav",
                                                       "/a/copied.wav"}));
    EXPECT_FALSE(audio_files_in_use(project, std::nullopt).contains("/a/copied.wav"));
}

// The rig, with the release's timer ticked by the test (the bank is made first).
struct Timers {
    TimerBank timers;
};
struct Rig : Timers, test::EngineImportRig {
    Rig() : test::EngineImportRig(timers.factory()) {}
};

TEST(AudioRelease, AnUndoneImportLeavesNothingOnceNoRedoCanBringItBack)
{
    TempTree folder;
    for (const bool hovered : {true, false}) {
        SCOPED_TRACE(hovered ? "dropped from another program after hovering" : "decoded by the worker");
        Rig rig;
        const std::string path = test::write_audio(folder.path(hovered ? "hovered.wav" : "dragged.wav"),
                                                   test::tone_with_silence(0, 1.0, 0, 2, 44100), 2, 44100);
        const std::size_t before = rig.bytes();
        ManualClock clock;
        ImportContext context = new_import_context(clock.factory(), *rig.clip_cache->store);
        if (hovered) {
            clip_cache_prefetch(*rig.targets.clip_cache, path);
            ASSERT_TRUE(prefetches_settle(*rig.clip_cache->store));
            import_audio_file(path, 0, 0, 120, rig.targets, context);
            clip_cache_release_spares(*rig.targets.clip_cache);  // the drag is over
        } else {
            request_decode(path, 0, 0, 120, rig.targets, context);
            ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
        }
        ASSERT_EQ(rig.project->clips.size(), 1u);
        rig.publish();
        rig.render();
        EXPECT_EQ(daw::cached_sample_state(rig.engine, path), true);
        EXPECT_TRUE(clip_cache_lookup(*rig.targets.clip_cache, path));

        ASSERT_TRUE(daw::undo(*rig.project));
        rig.publish();
        rig.render();
        EXPECT_EQ(daw::cached_sample_state(rig.engine, path), true) << "a redo can bring it back";
        EXPECT_TRUE(clip_cache_lookup(*rig.targets.clip_cache, path));

        daw::add_track(*rig.project, daw::TrackKind::Audio, "Next");  // the redo list is gone
        rig.publish();
        EXPECT_EQ(daw::cached_sample_state(rig.engine, path), std::nullopt);
        EXPECT_FALSE(clip_cache_lookup(*rig.targets.clip_cache, path));
        // The render already plays a snapshot without the clip: nothing holds the buffer, it is freed at
        // once (and anything still waiting goes at the timer's ticks).
        rig.render();
        test::TimerState& collect = rig.timers.at(0);
        while (collect.active) ASSERT_TRUE(rig.timers.tick(0));
        EXPECT_EQ(rig.release.waiting(), 0u);
        EXPECT_EQ(rig.bytes(), before);
    }
}

TEST(AudioRelease, TheClipboardAndABeatRowKeepAFileAndTheRenderLetsGoFirst)
{
    TempTree folder;
    Rig rig;
    const std::string path =
        test::write_audio(folder.path("kick.wav"), test::tone_with_silence(0, 0.5, 0, 1, 44100), 1, 44100);
    ManualClock clock;
    ImportContext context = new_import_context(clock.factory(), *rig.clip_cache->store);
    request_decode(path, 0, 0, 120, rig.targets, context);
    ASSERT_TRUE(clock.tick_until([&] { return !*context.running; }));
    ASSERT_EQ(rig.project->clips.size(), 1u);
    rig.publish();
    {
        std::lock_guard lock(rig.transport->mutex);
        rig.transport->state.playing = true;
    }
    rig.render();  // the render plays the clip

    *rig.clipboard = rig.project->clips[0];
    ASSERT_TRUE(daw::delete_clip(*rig.project, rig.project->clips[0].id));
    rig.project->undo_list.clear();
    rig.publish();
    EXPECT_EQ(daw::cached_sample_state(rig.engine, path), true) << "a paste brings it back";

    rig.clipboard->reset();
    rig.project->patterns[0].rows[2].sample_path = path;
    rig.publish();
    EXPECT_EQ(daw::cached_sample_state(rig.engine, path), true) << "the row plays it";

    rig.project->patterns[0].rows[2].sample_path.reset();
    rig.publish();
    EXPECT_EQ(daw::cached_sample_state(rig.engine, path), std::nullopt);
    // The render still plays the snapshot with the clip: the buffer waits, and the timer looks again.
    EXPECT_EQ(rig.release.waiting(), 1u);
    ASSERT_TRUE(rig.timers.at(0).active);
    EXPECT_EQ(rig.timers.at(0).interval, kReleaseCollectInterval);
    EXPECT_TRUE(rig.timers.tick(0));
    EXPECT_EQ(rig.release.waiting(), 1u);
    rig.render();
    EXPECT_TRUE(rig.timers.tick(0));
    EXPECT_EQ(rig.release.waiting(), 0u);
    EXPECT_FALSE(rig.timers.at(0).active);
    EXPECT_EQ(rig.bytes(), 0u);
}

}  // namespace
}  // namespace zorvi
