// The real-time rules, checked rather than promised: the render allocates and frees nothing, and every lock it
// shares with the main thread can be held elsewhere without stopping it.

#include "support/alloc_hook.hpp"
#include "support/fake_host.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <thread>

namespace daw {
namespace {

using namespace std::chrono_literals;
using testing::FakeHost;
using testing::FakeSetup;
using testing::ScratchFolder;
using testing::write_float_wav;

// A busy song: clips on every track, a full pattern, the metronome, and samples for one-shots.
struct BusySong {
    explicit BusySong(const ScratchFolder& dir)
    {
        // Four stereo tones of 3000, 6000, 9000 and 12000 frames, at a rate that differs from the
        // 48000 Hz of the device they are played on.
        for (int i = 0; i < 4; ++i) {
            paths.push_back(dir / (std::to_string(i) + "-tone.wav"));
            std::vector<float> tone(2 * 3000 * (i + 1));
            for (std::size_t k = 0; k < tone.size(); ++k)
                tone[k] = 0.2f * std::sin(0.01f * static_cast<float>(k * (i + 1)));
            write_float_wav(paths.back(), 2, 44100, tone);
        }
        project = project_new();
        // Three clips go on each of ten tracks, because the closing check wants a level from every
        // one. Ids run from 1 to 30: clip 1 of track 2 has id 8.
        for (std::uint64_t t = 0; t < 10; ++t) {
            for (int c = 0; c < 3; ++c) {
                Clip clip;
                clip.id = t * 3 + c + 1;
                clip.track_id = t;
                clip.source_path = paths[(t + c) % paths.size()];
                clip.start = static_cast<float>(c) * 0.75f;
                clip.length = 1.0f;
                clip.fade_in = 0.1f;
                project.clips.push_back(clip);
            }
        }
        BeatPattern& pattern = project.patterns[0];
        for (std::size_t r = 0; r < pattern.rows.size(); ++r) {
            pattern.rows[r].sample_path = paths[r % paths.size()];
            for (auto& step : pattern.steps[r]) step = 1;
        }
        pattern.swing = 0.3f;
    }
    std::vector<std::string> paths;
    Project project;
};

// Edits from the main thread while the render runs: snapshots, one-shots, seeks, stops, loops, tempo.
void keep_editing(Engine& engine, SharedTransport& transport, BusySong& song, const std::atomic<bool>& done)
{
    // The fixed seed repeats the sequence of edits, though where they fall between the render's
    // buffers still depends on the threads.
    std::mt19937 rng(7);
    for (int round = 0; !done.load(); ++round) {
        // Round 0 solos track 0 and round 10 releases it, as 10 % 7 is 3; a solo never outlasts
        // the track's next turn.
        song.project.tracks[round % 10].channel.soloed = round % 7 == 0;
        song.project.patterns[0].steps[round % 8][round % 16] = static_cast<std::uint8_t>(round % 2);
        publish_arrangement(engine, song.project);
        trigger_sample(engine, song.paths[round % song.paths.size()], 0.8f, 0.3f);
        {
            std::lock_guard lock(transport.mutex);
            Transport& t = transport.state;
            switch (rng() % 6) {
            case 0: t.start_tick = rng() % 8000; break;
            case 1: t.playing = !t.playing; break;
            case 2: t.beat_only = !t.beat_only; break;
            case 3:
                t.loop_on = true;
                t.loop_start_tick = 0;
                // The end lies between 960 and 2959, so the loop is never empty.
                t.loop_end_tick = 960 + rng() % 2000;
                break;
            case 4: t.bpm = 60 + rng() % 200; break;
            default: t.metronome_sound = static_cast<std::uint8_t>(rng() % 6); break;
            }
        }
        std::this_thread::sleep_for(200us);
    }
}

TEST(RealTime, TheHookCountsOnlyWhereItIsSwitchedOn)
{
    auto& counts = testing::alloc_counts();
    counts.allocations = 0;
    counts.releases = 0;
    ::operator delete(::operator new(16));  // called directly: a new-expression may be elided
    std::atomic<bool> go{false};
    std::atomic<bool> went{false};
    std::thread other([&] {
        while (!go) std::this_thread::yield();
        ::operator delete(::operator new(16));  // on another thread, while this one counts
        went = true;
    });
    {
        testing::CountAllocations counting;
        ::operator delete(::operator new(16));
        // The other thread's pair runs between go and went, wholly inside this thread's counting
        // scope, so a hook that counted for all threads would read 2 instead of 1.
        go = true;
        while (!went) std::this_thread::yield();
    }
    other.join();
    EXPECT_EQ(counts.allocations.load(), 1);
    EXPECT_EQ(counts.releases.load(), 1);
}

TEST(RealTime, TheRenderNeitherAllocatesNorFrees)
{
    for (SampleFormat format : {SampleFormat::F32, SampleFormat::I16, SampleFormat::U16}) {
        ScratchFolder dir;
        BusySong song(dir);
        FakeSetup setup;
        setup.config = OutputConfig{48000, 2, format};
        FakeHost host(setup);
        auto transport = make_shared_transport();
        {
            std::lock_guard lock(transport->mutex);
            transport->state.playing = true;
            transport->state.metronome_on = true;
        }
        auto started = engine_start(transport, host);
        Engine& engine = std::get<Engine>(started);
        for (const std::string& path : song.paths) ASSERT_TRUE(preload_sample(engine, path));
        publish_arrangement(engine, song.project);

        auto& counts = testing::alloc_counts();
        counts.allocations = 0;
        counts.releases = 0;
        // Sized outside pull, so that the hook sees only the callback's work. 1024 samples are 512
        // stereo frames.
        std::vector<float> f32(1024);
        std::vector<std::int16_t> i16(1024);
        std::vector<std::uint16_t> u16(1024);
        // Counting covers the calling thread for the length of the callback. That serves both the
        // render thread and the closing pass on this one, and keeps the editing thread's own
        // allocations out of the result.
        const auto pull = [&] {
            testing::CountAllocations counting;
            switch (format) {
            case SampleFormat::F32: std::get<0>(host.stream->callbacks.data)(f32, OutputTiming{}); break;
            case SampleFormat::I16: std::get<1>(host.stream->callbacks.data)(i16, OutputTiming{}); break;
            default: std::get<2>(host.stream->callbacks.data)(u16, OutputTiming{}); break;
            }
        };
        std::atomic<bool> done{false};
        std::thread render([&] {
            // 3000 buffers of 512 frames are 32 seconds of sound, rendered as fast as the thread
            // can go. Setting done afterwards is what ends keep_editing.
            for (int i = 0; i < 3000; ++i) pull();
            done = true;
        });
        keep_editing(engine, *transport, song, done);
        render.join();

        // Then the whole song from its start, every track and the master measured, still under the hook.
        for (Track& track : song.project.tracks) track.channel.soloed = false;
        publish_arrangement(engine, song.project);
        {
            std::lock_guard lock(transport->mutex);
            // A fresh Transport drops the loop, beat_only, tempo and position left by the random
            // edits, some of which could keep a track silent.
            transport->state = Transport{};
            transport->state.playing = true;
        }
        // Taking a peak resets it, so the levels read below come from the next 20 buffers alone.
        // Channel 10 is the master.
        for (std::size_t channel = 0; channel <= 10; ++channel) take_channel_peak(*engine.meters, channel, 10);
        for (int i = 0; i < 20; ++i) pull();
        EXPECT_EQ(counts.allocations.load(), 0) << "format " << static_cast<int>(format);
        EXPECT_EQ(counts.releases.load(), 0) << "format " << static_cast<int>(format);
        // A level on each channel shows that the zero counts come from a render that really mixed,
        // not from silence.
        for (std::size_t channel = 0; channel <= 10; ++channel)
            EXPECT_GT(take_channel_peak(*engine.meters, channel, 10), 0.0f)
                << "format " << static_cast<int>(format) << ", channel " << channel;
    }
}

// Renders `buffers` buffers on another thread while the calling thread holds `mutex`; false if it got stuck.
template <typename F>
bool renders_while_held(std::mutex& mutex, F render_one, int buffers)
{
    std::unique_lock lock(mutex);
    auto rendering = std::async(std::launch::async, [&] {
        for (int i = 0; i < buffers; ++i) render_one();
    });
    // The time limit turns a deadlock into a false result instead of a hung test.
    const bool finished = rendering.wait_for(120s) == std::future_status::ready;
    // Unlocked before get(): a render stuck on the mutex can then finish, where get() under the
    // lock would wait for ever.
    lock.unlock();
    rendering.get();
    return finished;
}

// An engine in playback with one buffer already rendered. Members are destroyed in reverse order,
// so the engine, declared last, goes before the host, transport and folder it uses.
struct PlayingEngine {
    PlayingEngine()
    {
        write_float_wav(dir / "long.wav", 1, 48000, std::vector<float>(480000, 0.25f));
        song.master.volume = 0.75f;  // 0 dB: the pattern's voices reach the output as they are
        BeatPattern& pattern = song.patterns[0];
        pattern.rows[0].sample_path = dir / "long.wav";
        for (auto& step : pattern.steps[0]) step = 1;
        auto result = engine_start(transport, host);
        engine = std::move(std::get<Engine>(result));
        EXPECT_TRUE(preload_sample(engine, dir / "long.wav"));  // a row's file is loaded before it plays
        publish_arrangement(engine, song);
        {
            std::lock_guard lock(transport->mutex);
            transport->state.playing = true;
        }
        // The render has to adopt the song and the playing state before a test holds a lock. This
        // is buffer 1 of 480 frames, so 50 more end with the 51st.
        pull();
    }
    std::vector<float> pull() { return testing::pull_f32(*host.stream, 960); }

    ScratchFolder dir;
    Project song = project_new();
    std::shared_ptr<SharedTransport> transport = make_shared_transport();
    FakeHost host;
    Engine engine;
};

// The first frame of the 51st buffer of playback: the long sample's row fires every 6000 samples, so step 4 has
// just started there and five of its voices sound together.
float five_steps_sounding()
{
    // Buffer 51 starts at frame 50 * 480 = 24000, which is 4 * 6000. At centre pan a voice adds
    // 0.25 * 0.7071 = 0.1768, so five make about 0.884 before soft_clip.
    const float one = 0.25f * equal_power_gains(0.0f, 1.0f).first;
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i) sum += one;
    return soft_clip(sum);
}

TEST(RealTime, ABusyTransportDoesNotStopPlayback)
{
    PlayingEngine e;
    std::vector<float> last;
    ASSERT_TRUE(renders_while_held(
        e.transport->mutex, [&] { last = e.pull(); }, 50));
    EXPECT_FLOAT_EQ(last[0], five_steps_sounding());  // the pattern went on stepping
    {
        std::lock_guard lock(e.transport->mutex);
        // A tick is 25 frames here, so the constructor's 480 frames give 19.2, cut to 19.
        EXPECT_EQ(e.transport->state.start_tick, 19u);  // nothing was written while it was held
    }
    e.pull();
    std::lock_guard lock(e.transport->mutex);
    // 52 buffers are 24960 frames, or tick 998: with the lock free again, one buffer writes back
    // the whole distance, the 50 held ones included.
    EXPECT_EQ(e.transport->state.start_tick, 52u * 480u / 25u);  // the position went on advancing meanwhile
}

TEST(RealTime, ABusySnapshotSlotKeepsTheCurrentArrangement)
{
    PlayingEngine e;
    std::vector<float> last;
    ASSERT_TRUE(renders_while_held(
        e.engine.snapshot_slot->mutex, [&] { last = e.pull(); }, 50));
    // Steps 1 to 4 came due while the slot was held, and sounded from the arrangement adopted in
    // the constructor's pull.
    EXPECT_FLOAT_EQ(last[0], five_steps_sounding());
}

TEST(RealTime, ABusyTriggerQueueKeepsItsTriggersForLater)
{
    PlayingEngine e;
    {
        std::lock_guard lock(e.transport->mutex);
        e.transport->state.playing = false;
    }
    // Lets the render see the stop first, so that the pattern starts no new voices during the
    // hold.
    e.pull();
    ASSERT_TRUE(trigger_sample(e.engine, e.dir / "long.wav", 1.0f, -1.0f));
    std::vector<float> last;
    ASSERT_TRUE(renders_while_held(
        e.engine.trigger_queue->mutex, [&] { last = e.pull(); }, 50));
    EXPECT_EQ(last[0], 0.0f);
    EXPECT_EQ(e.engine.trigger_queue->count, 1u);
    // Panned hard left at gain 1, the sample reaches the left side whole, and it starts on the
    // first frame after the queue is free.
    EXPECT_EQ(e.pull()[0], 0.25f);
}

TEST(RealTime, TheSampleCacheLockIsNeverTheRendersConcern)
{
    PlayingEngine e;
    std::vector<float> last;
    ASSERT_TRUE(renders_while_held(
        e.engine.sample_cache->mutex, [&] { last = e.pull(); }, 50));
    // Steps 1 to 4 start voices during the hold, so a render that needed this lock to find their
    // sample would get stuck or lose them.
    EXPECT_FLOAT_EQ(last[0], five_steps_sounding());
}

}  // namespace
}  // namespace daw
