// The engine's main-thread operations, on a device layer without a device.

#include "support/fake_host.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace daw {
namespace {

using testing::FakeHost;
using testing::FakeSetup;
using testing::numbered_frames;
using testing::ScratchFolder;
using testing::write_float_wav;

// A started engine with the transport and the fake host it runs on. Members are destroyed in
// reverse order, so the engine goes first, while its host and transport are still there; keep
// `engine` last.
struct Started {
    explicit Started(FakeSetup setup = {}) : host(std::move(setup))
    {
        auto result = engine_start(transport, host);
        // std::get throws if the start failed, so a bad setup ends the test here instead of
        // running it on an empty engine.
        engine = std::move(std::get<Engine>(result));
    }
    std::shared_ptr<SharedTransport> transport = make_shared_transport();
    FakeHost host;
    Engine engine;
};

// Follows one missing and one good file through preload and trigger. A trigger succeeds only for a
// sample already in the cache and only while the queue has room.
TEST(TriggerSample, AnswersWhetherItWasQueued)
{
    ScratchFolder dir;
    write_float_wav(dir / "hit.wav", 1, 48000, std::vector<float>(100, 0.5f));
    Started s;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(preload_sample(s.engine, dir / "none.wav"));
    EXPECT_FALSE(trigger_sample(s.engine, dir / "none.wav", 1.0f, 0.0f));
    EXPECT_FALSE(preload_sample(s.engine, dir / "none.wav"));
    // Three calls met the missing file, yet one line is expected: the failure is remembered, so
    // neither the trigger nor the second preload reports it again.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "audio: falha ao carregar " + (dir / "none.wav") + "\n");

    // A file not loaded yet is not decoded on the caller's thread: it is not played, and stays unloaded.
    EXPECT_FALSE(trigger_sample(s.engine, dir / "hit.wav", 1.0f, 0.0f));
    // No state at all, neither loaded nor failed: the refused trigger must not leave an entry
    // behind that a later preload would mistake for a result.
    EXPECT_FALSE(cached_sample_state(s.engine, dir / "hit.wav").has_value());
    ASSERT_TRUE(preload_sample(s.engine, dir / "hit.wav"));
    for (std::size_t i = 0; i < kTriggerCapacity; ++i)
        ASSERT_TRUE(trigger_sample(s.engine, dir / "hit.wav", 1.0f, 0.0f));
    EXPECT_FALSE(trigger_sample(s.engine, dir / "hit.wav", 1.0f, 0.0f));  // the 65th is dropped
    // Two samples are one stereo frame, which is enough for the render to empty the queue, so the
    // next trigger is accepted.
    testing::pull_f32(*s.host.stream, 2);
    EXPECT_TRUE(trigger_sample(s.engine, dir / "hit.wav", 1.0f, 0.0f));
}

// The transport is never set playing, so the sound comes from the trigger alone. Each pull of 400
// samples is 200 stereo frames: five pulls use up the 1000 frames, and the sixth begins just past
// the end.
TEST(TriggerSample, SoundsOnceWhileStopped)
{
    ScratchFolder dir;
    write_float_wav(dir / "hit.wav", 1, 48000, std::vector<float>(1000, 0.5f));
    Started s;
    ASSERT_TRUE(preload_sample(s.engine, dir / "hit.wav"));
    ASSERT_TRUE(trigger_sample(s.engine, dir / "hit.wav", 1.0f, -1.0f));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(testing::pull_f32(*s.host.stream, 400)[0], 0.5f) << "buffer " << i;
    EXPECT_EQ(testing::pull_f32(*s.host.stream, 400)[0], 0.0f);  // ended after its 1000 frames
}

TEST(SilenceAllVoices, AStopEndsAPreviewAfterItsFade)
{
    ScratchFolder dir;
    write_float_wav(dir / "long.wav", 1, 48000, std::vector<float>(480000, 0.5f));  // ten seconds
    // With `playing` false the transport's stop below changes nothing, so the silence request has
    // to end the voice by itself. With true, both happen before the next buffer.
    for (const bool playing : {false, true}) {
        Started s;
        if (playing) {
            std::lock_guard lock(s.transport->mutex);
            s.transport->state.playing = true;
        }
        // One buffer is rendered before the trigger, so the render has already taken in whether
        // the transport plays.
        testing::pull_f32(*s.host.stream, 400);
        ASSERT_TRUE(preload_sample(s.engine, dir / "long.wav"));
        ASSERT_TRUE(trigger_sample(s.engine, dir / "long.wav", 1.0f, -1.0f));  // a preview, left only
        EXPECT_EQ(testing::pull_f32(*s.host.stream, 400)[0], 0.5f) << "playing " << playing;
        {
            // The render works from the same state, so it is changed only under the mutex; the
            // inner scope lets go of the lock before the next pull needs the transport.
            std::lock_guard lock(s.transport->mutex);  // the transport's stop, as the application makes it
            s.transport->state.playing = false;
        }
        ASSERT_TRUE(silence_all_voices(s.engine));
        const auto faded = testing::pull_f32(*s.host.stream, 400);
        // The fade is linear over 64 frames and begins at full level: frame 0 is 0.5, frame 32 is
        // 0.25, frame 63 is 0.5/64, about 0.0078. The 64 in the formula has to agree with
        // kVoiceFadeFrames.
        for (std::size_t j = 0; j < kVoiceFadeFrames; ++j)
            ASSERT_EQ(faded[2 * j], 0.5f * static_cast<float>(64 - j) / 64.0f) << "playing " << playing << ", " << j;
        for (std::size_t j = kVoiceFadeFrames; j < 200; ++j)
            ASSERT_EQ(faded[2 * j], 0.0f) << "playing " << playing << ", " << j;
        // The file has nearly ten seconds left, so silence in a further buffer shows that the
        // voice has ended and was not just turned down for one buffer.
        EXPECT_EQ(testing::pull_f32(*s.host.stream, 400)[0], 0.0f) << "playing " << playing;
    }
}

TEST(PreloadSample, TrueWhenUsable)
{
    ScratchFolder dir;
    write_float_wav(dir / "hit.wav", 2, 44100, numbered_frames(500, 2));
    Started s;
    EXPECT_TRUE(preload_sample(s.engine, dir / "hit.wav"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(preload_sample(s.engine, dir / "hit.aiff"));
    ::testing::internal::GetCapturedStderr();
}

TEST(Engine, ADevicesRateIsTheRateSamplesAreLoadedAt)
{
    ScratchFolder dir;
    write_float_wav(dir / "hit.wav", 1, 48000, numbered_frames(1000, 1));
    FakeSetup setup;
    setup.config = OutputConfig{44100, 2, SampleFormat::F32};
    Started s(setup);
    ASSERT_TRUE(preload_sample(s.engine, dir / "hit.wav"));
    // 1000 frames at 48000 Hz are 918.75 frames at 44100 Hz, which comes out as 919. An entry of
    // 1000 would mean that the file's own rate had been kept.
    EXPECT_EQ(s.engine.sample_cache->cache.entries.at(dir / "hit.wav")->frames(), 919u);
}

// Weak pointers watch the snapshots without keeping them alive. Each expiry is checked straight
// after a publish and never after a pull: the render only parks its old snapshot in `retired`, and
// the next publish frees it, which keeps the release off the audio thread.
TEST(PublishArrangement, TheRenderAdoptsOnlyTheLastOfTwoAndTheOldOnesAreReleasedHere)
{
    Started s;
    Project project = project_new();
    publish_arrangement(s.engine, project);
    std::weak_ptr<const ArrangementSnapshot> first = s.engine.snapshot_slot->published;
    project.patterns[0].step_count = 7;
    publish_arrangement(s.engine, project);
    EXPECT_TRUE(first.expired());  // the render never held it
    testing::pull_f32(*s.host.stream, 2);
    // The slot still points at the snapshot the render has just adopted, so `second` follows the
    // one in use.
    std::weak_ptr<const ArrangementSnapshot> second = s.engine.snapshot_slot->published;
    std::weak_ptr<const ArrangementSnapshot> parked = s.engine.snapshot_slot->retired;
    EXPECT_FALSE(parked.expired());  // the render's previous one, waiting for the main thread
    publish_arrangement(s.engine, project);
    EXPECT_TRUE(parked.expired());
    EXPECT_FALSE(second.expired());  // still in use by the render
    testing::pull_f32(*s.host.stream, 2);
    // The pull before this made the render swap `second` for the third snapshot and park it, so
    // this publish is the one that lets it go.
    publish_arrangement(s.engine, project);
    EXPECT_TRUE(second.expired());
}

// A song of one clip of a second of 0.5 at 48 kHz mono on track 0, shaped by `shape`, published and
// playing; returns the first 400 frames the device gets.
template <typename Shape>
std::vector<float> play_one_clip(Shape shape)
{
    ScratchFolder dir;
    write_float_wav(dir / "loop.wav", 1, 48000, std::vector<float>(48000, 0.5f));
    Started s;
    Project project = project_new();
    Clip clip;
    clip.id = 1;
    clip.track_id = 0;
    clip.source_path = dir / "loop.wav";
    clip.length = 1.0f;
    project.clips.push_back(clip);
    // The clip is already in the project, so `shape` can change `clips[0]` as well as the tracks
    // and the master.
    shape(project);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // vector.
    EXPECT_TRUE(preload_sample(s.engine, dir / "loop.wav"));  // as the import hands it over
    publish_arrangement(s.engine, project);
    {
        std::lock_guard lock(s.transport->mutex);
        s.transport->state.playing = true;
    }
    // The count is in samples: 400 of them are 200 stereo frames, left at even indices and right
    // at odd ones.
    return testing::pull_f32(*s.host.stream, 400);
}

// A channel's pan of 0 is hard left, where a trigger uses -1 for the same, so the right side must
// stay at 0.
TEST(PublishArrangement, ClipsPlayFromTheSnapshot)
{
    const auto out = play_one_clip([](Project& project) {
        project.tracks[0].channel.pan = 0.0f;
        project.tracks[0].channel.volume = 0.75f;  // 0 dB
        project.master.volume = 0.75f;
    });
    // The file is 0.5 from its first frame, yet the clip starts from silence; by frame 100 it has
    // reached its full level.
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.5f);
    EXPECT_EQ(out[2 * 100 + 1], 0.0f);
}

// Such a gain overflows to infinity, and infinity times a zero sample is NaN, so both kinds of bad
// value could reach the output.
TEST(PublishArrangement, NoSampleHandedToTheDeviceIsNotFinite)
{
    // A snapshot built from a song nothing held to its ranges: 10^30 dB makes the mix overflow.
    const auto out = play_one_clip([](Project& project) { project.clips[0].gain_db = 1e30f; });
    const auto bad = std::find_if(out.begin(), out.end(), [](float v) { return !std::isfinite(v); });
    // The end iterator must not be read, so the message puts 0 in its place.
    EXPECT_EQ(bad, out.end()) << "sample " << (bad - out.begin()) << " is " << (bad == out.end() ? 0.0f : *bad);
}

}  // namespace
}  // namespace daw
