#pragma once
// The render callback and its state: 64 voices, the snapshot in use, the position in samples, the pattern and
// metronome counters, and the three hand-over points it shares with the main thread.
//
// Real-time rules: `render_block` only ever tries its locks (snapshot slot, trigger queue, transport twice, and
// the transport once more in a playing buffer, each released before the next), never allocates, never frees,
// never logs. It never drops the last reference to a snapshot: a replaced one is parked in the slot's `retired`
// field for the main thread to release. Samples reach the render only through the engine's sample cache, which
// keeps a reference to every buffer until nothing else holds one, so a voice letting go of its sample never frees
// it either.

#include <daw/audio/buffer.hpp>
#include <daw/audio/snapshot.hpp>
#include <daw/audio/transport.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace daw {

inline constexpr std::size_t kVoiceCount = 64;
inline constexpr std::size_t kTriggerCapacity = 64;
inline constexpr std::int64_t kStepUnset = std::numeric_limits<std::int64_t>::min();

// The frames over which a voice that is ended (its sample let go of, a stop, a seek) fades out before its slot is
// freed, and over which the clips fade out before a loop's end and in after its start.
inline constexpr std::uint32_t kVoiceFadeFrames = 64;
inline constexpr std::uint32_t kLoopRampFrames = 64;

struct Voice {
    SampleHandle sample;  // empty: the slot is free
    double position = 0.0;
    float gain_l = 0.0f;
    float gain_r = 0.0f;
    std::uint32_t delay = 0;  // output frames to let pass before sounding
    float fade = 1.0f;        // scales the voice; falls by fade_step a frame once it is ending
    float fade_step = 0.0f;
};

struct Trigger {
    SampleHandle sample;
    float gain = 1.0f;  // linear
    float pan = 0.0f;   // −1 … 1, clamped when played
    // Instead of starting a voice: every voice playing `sample` fades out over kVoiceFadeFrames and ends. Sent
    // when nothing uses the sample any more, so that a long one-shot does not hold it for minutes; the sample
    // cache keeps its own reference meanwhile, so the render never drops the last one. Without a sample, every
    // voice ends so (the transport's stop, which also ends the previews that play while it stands still).
    bool silence = false;
};

// The last published snapshot, and the one the render let go of when it adopted it.
struct SnapshotSlot {
    std::mutex mutex;
    SnapshotRef published;
    SnapshotRef retired;  // released by the next publish, on the main thread
};

// Up to 64 pending one-shots in fixed storage, so that neither side allocates.
struct TriggerQueue {
    std::mutex mutex;
    std::array<Trigger, kTriggerCapacity> pending;
    std::size_t count = 0;
};

// Appends a trigger, waiting for the lock; false when 64 are already pending and the trigger was dropped.
bool trigger_queue_push(TriggerQueue& queue, Trigger trigger);

// The device's rate and channel count: written once by the main thread after the stream has started, read by
// every callback. Until then the render runs at 48000 Hz in stereo.
struct DeviceShape {
    std::atomic<std::uint32_t> sample_rate{48000};
    std::atomic<std::uint16_t> channels{2};
};

// What the render read of the transport; kept so that a busy transport changes nothing.
struct TransportReading {
    std::uint32_t bpm = 120;
    std::uint32_t ticks_per_quarter = 960;
    bool playing = false;
    bool beat_only = false;
    std::uint64_t serial = 0;  // the transport's position serial
    bool loop_on = false;
    std::uint64_t loop_start_tick = 0;
    std::uint64_t loop_end_tick = 0;
};

// How one rendered buffer's frames map to ticks: its first frame (counted from the stream's start), the tick
// there (with its fraction), ticks per frame (0 while stopped) and the position serial it was played under.
struct PlayedBuffer {
    std::uint64_t first_frame = 0;
    double tick = 0.0;
    double ticks_per_frame = 0.0;
    std::uint64_t serial = 0;
};
// Buffers remembered: at 64 frames a buffer a third of a second, enough to look back over what a device holds.
inline constexpr std::size_t kPlayedHistory = 256;

struct MetronomeReading {
    float volume = 0.7f;
    std::uint8_t sound = 0;
    bool on = false;
};

inline constexpr std::size_t kMixChunk = 256;        // frames mixed per pass over clips and voices
inline constexpr std::size_t kDeviceScratch = 8192;  // floats rendered at a time for 16-bit devices
inline constexpr std::size_t kMeteredTracks = 512;   // tracks past these play but read 0 on their meters

// The levels the render measured: per track (in snapshot order, the project's track order) and for the master,
// the largest sample magnitude, either side, since the main thread last took it. A track's is its contribution to
// the mix (its clips after fades, clip gain, the track's gain and pan; 0 while it is muted or silent), the
// master's the whole mix after the master channel, before the output curve, so a mix the curve squashes reads
// above 1. The render raises each once per buffer without a lock; the main thread takes them with
// `take_channel_peak`. Never allocated on the audio thread: the array is fixed.
struct ChannelMeters {
    std::array<std::atomic<float>, kMeteredTracks> tracks{};
    std::atomic<float> master{0.0f};
};
static_assert(std::atomic<float>::is_always_lock_free);

// Render side: the meter becomes the larger of its value and `peak`.
void raise_peak(std::atomic<float>& meter, float peak);

// Main thread: the peak of mixer channel `channel` since the last take, and the meter starts again from 0.
// Channels below `track_count` are tracks, `track_count` itself the master; any other channel, and a track past
// the metered ones, reads 0.
float take_channel_peak(ChannelMeters& meters, std::size_t channel, std::size_t track_count);

struct RenderContext {
    std::array<Voice, kVoiceCount> voices;
    SnapshotRef snapshot;
    double position = 0.0;  // samples from tick 0 at the engine's rate
    // The samples per beat `position` is counted in. The beat position is what clips, steps, clicks and ticks
    // follow, so when the tempo (or the rate) changes during playback the position is carried over to the new
    // samples per beat instead of being left on its sample, which would jump the beat.
    double position_spb = 0.0;  // 0: not yet placed
    // The start tick the transport held when the render last looked: read at the start of a buffer or written
    // back at its end. A different value is a seek or a stop.
    std::uint64_t last_start_tick = std::numeric_limits<std::uint64_t>::max();
    std::int64_t next_step = 0;
    std::size_t steal_cursor = 0;
    std::int64_t last_click_beat = -1;
    // The beat whose line the next click waits for, kStepUnset when none is due (outside timeline playback,
    // metronome off) or when it is to be found again from the position (a start, a seek, a loop wrap). Like
    // `next_step`, it is carried over a tempo change rather than searched for again.
    std::int64_t next_click_beat = kStepUnset;
    std::uint32_t click_left = 0;
    float click_played = 0.0f;
    // Frames played since the position last jumped back to the loop's start (kLoopRampFrames and more: the clips'
    // ramp in after that jump is over, or there was none).
    std::uint32_t frames_since_wrap = kLoopRampFrames;
    bool was_playing = false;
    TransportReading transport_seen;
    // The last kPlayedHistory buffers, written in turn (`played_count` in all), and the frames rendered so far:
    // the tick the speaker plays is looked up in them.
    std::array<PlayedBuffer, kPlayedHistory> played{};
    std::uint64_t played_count = 0;
    std::uint64_t frames_played = 0;
    // Set by the data callback before each buffer: the frames the device still holds ahead of its first frame,
    // and when that was measured.
    std::uint32_t frames_queued = 0;
    std::chrono::steady_clock::time_point queued_at{};
    MetronomeReading metronome_seen;

    std::shared_ptr<DeviceShape> device;
    std::shared_ptr<SharedTransport> transport;
    std::shared_ptr<SnapshotSlot> snapshot_slot;
    std::shared_ptr<TriggerQueue> trigger_queue;
    std::shared_ptr<ChannelMeters> meters;  // null: the render measures nothing

    // Per-track peaks of the buffer under way, published to `meters` at its end.
    std::array<float, kMeteredTracks> track_peaks{};
    // Per-frame stereo sums of one chunk, before the output curve.
    std::array<float, kMixChunk> mix_l{};
    std::array<float, kMixChunk> mix_r{};
    // Float buffer for 16-bit devices, allocated with the context so that no callback allocates.
    std::vector<float> device_scratch;
};

// A context with free voices, an empty snapshot and meters of its own, sharing the given hand-over points.
std::unique_ptr<RenderContext> make_render_context(std::shared_ptr<SharedTransport> transport,
                                                   std::shared_ptr<SnapshotSlot> slot,
                                                   std::shared_ptr<TriggerQueue> queue,
                                                   std::shared_ptr<DeviceShape> device);

// Fills `out` (interleaved, `channels` per frame) with one buffer of sound. Never fails.
void render_block(RenderContext& ctx, std::span<float> out, std::uint16_t channels, std::uint32_t sample_rate);

// Puts a sample into the first free voice, else steals the voice at the round-robin cursor.
void allocate_voice(RenderContext& ctx, SampleHandle sample, float gain_l, float gain_r, std::uint32_t delay);

// Equal-power pan law of triggers and pattern rows: pan −1 … 1 (clamped), linear gain; (left, right).
std::pair<float, float> equal_power_gains(float pan, float gain);

// The output curve: linear up to ±0.6, then a tanh knee towards ±1.
float soft_clip(float x);

// The master channel's (left, right) gains: its gain, split by its balance (0.5 leaves both sides whole, each side
// falls linearly to 0 towards the other end); both 0 while it is muted.
std::pair<float, float> master_gains(const MasterMix& master);

// The end of a playing buffer: advances the position by `frames` (those played since the last loop wrap, which
// `render_block` makes on the frame of the loop's end) and writes the tick reached into the transport, unless the
// transport is busy or holds another tick than the one last seen (a seek); with it, unless busy, the tick the
// speaker plays (`heard_tick`).
void write_back_position(RenderContext& ctx, std::size_t frames, std::uint32_t sample_rate, const TransportReading& t);

// The whole ticks at a position: a product within a millionth of a tick of a whole one counts as that one (the
// frame on a loop's end must not read a tick short of it), at least 0, saturating at 2^64 − 1.
std::uint64_t tick_at(double position, std::uint32_t sample_rate, const TransportReading& t);

// The tick the speaker plays while this buffer is asked for (`frames_queued` frames before its first one), with
// the position serial it was played under; the oldest buffer remembered stands for anything earlier.
struct HeardPosition {
    double tick = 0.0;
    std::uint64_t serial = 0;
};
HeardPosition heard_position(const RenderContext& ctx);
// The same for the speaker at frame `speaker` (counted as `frames_played` is).
HeardPosition heard_at_frame(const RenderContext& ctx, std::uint64_t speaker);

// The buffers of a stream that takes over from a stopped one are counted this many frames past the old stream's
// last, so that no report of the new stream reaches back into the old one's buffers.
inline constexpr std::uint64_t kHandoverFrames = std::uint64_t{1} << 24;

// Called in the first buffer of a stream that takes over from one stopped at `stopped_at`: what that stream
// still held then was never heard, so the position goes back to the tick heard then, with the voices released
// and the pattern step and the click found again, as at a seek. The latest start or seek goes back to its own
// start when its sound had not come yet, or when its first buffer was rendered at or after `unheard_from` (the
// render's frame at the underrun that made the stream give way, after which what the old stream played is in
// doubt: a Play pressed during a stall keeps its first beat). Until the new stream's own sound is heard, what is
// heard stands at that tick.
void resume_from_heard(RenderContext& ctx, std::chrono::steady_clock::time_point stopped_at,
                       std::uint64_t unheard_from);

// Frees every voice at once (their samples stay alive in the sample cache): for a stream that takes over, whose
// predecessor's sound has already gone.
void release_all_voices(RenderContext& ctx);

// Ends every voice: one that sounds fades out over kVoiceFadeFrames, one still waiting for its frame is freed.
void fade_out_all_voices(RenderContext& ctx);

}  // namespace daw
