// The buffer pipeline of the audio thread: adopt the published snapshot, take the triggers, follow the transport,
// step the pattern, mix clips, voices and click, apply the output curve, map to the device's channels and write
// the position back.

#include <daw/audio/backend.hpp>
#include <daw/audio/render.hpp>
#include <daw/audio/sources.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daw {
namespace {

float clamp_unit(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // not a number gives 0

// A millionth of a tick or of a sample: products that land this close to a whole tick or a loop's end are taken to
// be on it (the arithmetic in doubles lands a hair short of lines it reaches exactly).
constexpr double kSlack = 1e-6;

void adopt_published_snapshot(RenderContext& ctx)
{
    SnapshotSlot& slot = *ctx.snapshot_slot;
    if (!slot.mutex.try_lock()) return;  // busy: keep the current arrangement
    // The old snapshot is parked in `retired`, never dropped here: this may be its last reference. The slot is
    // always free of a retired one by the time a new snapshot is published, so this never has to wait.
    if (slot.published && slot.published != ctx.snapshot && !slot.retired) {
        slot.retired = std::move(ctx.snapshot);
        ctx.snapshot = slot.published;
    }
    slot.mutex.unlock();
}

void take_triggers(RenderContext& ctx)
{
    TriggerQueue& queue = *ctx.trigger_queue;
    if (!queue.mutex.try_lock()) return;  // busy: the triggers wait for a later buffer
    for (std::size_t i = 0; i < queue.count; ++i) {
        Trigger& trigger = queue.pending[i];
        if (trigger.silence && !trigger.sample) {
            fade_out_all_voices(ctx);
            continue;
        }
        if (trigger.silence) {
            for (Voice& v : ctx.voices) {
                if (v.sample == trigger.sample && v.fade_step == 0.0f)
                    v.fade_step = v.fade / static_cast<float>(kVoiceFadeFrames);
            }
            trigger.sample.reset();  // never the last reference: the cache's released list holds one
            continue;
        }
        const auto [gain_l, gain_r] = equal_power_gains(trigger.pan, trigger.gain);
        allocate_voice(ctx, std::move(trigger.sample), gain_l, gain_r, 0);
    }
    queue.count = 0;
    queue.mutex.unlock();
}

double samples_at_tick(std::uint64_t tick, std::uint32_t sr, const TransportReading& t)
{
    return static_cast<double>(tick) * static_cast<double>(sr) * 60.0 /
           (static_cast<double>(t.bpm) * static_cast<double>(t.ticks_per_quarter));
}

double samples_per_beat(std::uint32_t sr, const TransportReading& t)
{
    return static_cast<double>(sr) * 60.0 / static_cast<double>(t.bpm);
}

// The same beat position counted in `to` samples per beat instead of `from`. Rounding may land a hair before a
// beat line the position had reached; the metronome would take it for the beat before and click the reached one
// a buffer late, so the result is nudged back over that line.
double carry_position(double position, double from, double to)
{
    const double beats = position / from;
    const double reached = std::floor(beats);
    double moved = beats * to;
    for (int i = 0; i < 4 && std::floor(moved / to) < reached; ++i)
        moved = std::nextafter(moved, std::numeric_limits<double>::infinity());
    return moved;
}

// Reads the play state and tempo. A busy transport changes nothing: the previous reading stands, so playback
// goes on. A start tick other than the one last seen is a seek or a stop: the position moves there and every
// voice ends, once; while stopped the position also follows tempo changes, without touching the voices.
// A tempo change during playback keeps the beat position and changes only the rate from here on: `next_step`
// and the last clicked beat stay valid, so no step fires twice or is skipped and no beat clicks again.
TransportReading follow_transport(RenderContext& ctx, std::uint32_t sr)
{
    SharedTransport& shared = *ctx.transport;
    bool placed = false;  // the position was just set from the start tick, at this buffer's tempo
    if (shared.mutex.try_lock()) {
        const Transport& s = shared.state;
        ctx.transport_seen = {std::max<std::uint32_t>(s.bpm, 1),
                              std::max<std::uint32_t>(s.ticks_per_quarter, 1),
                              s.playing,
                              s.beat_only,
                              s.position_serial,
                              s.loop_on,
                              s.loop_start_tick,
                              s.loop_end_tick};
        const std::uint64_t start_tick = s.start_tick;
        shared.mutex.unlock();

        if (start_tick != ctx.last_start_tick) {
            // The very first look is no seek: one-shots queued before the first buffer keep sounding.
            const bool first_look = ctx.last_start_tick == std::numeric_limits<std::uint64_t>::max();
            ctx.position = samples_at_tick(start_tick, sr, ctx.transport_seen);
            ctx.next_step = kStepUnset;
            ctx.next_click_beat = kStepUnset;
            ctx.frames_since_wrap = kLoopRampFrames;
            if (!first_look) fade_out_all_voices(ctx);
            ctx.last_start_tick = start_tick;
            placed = true;
        } else if (!ctx.was_playing) {
            ctx.position = samples_at_tick(start_tick, sr, ctx.transport_seen);
            placed = true;
        }
    }
    const double spb = samples_per_beat(sr, ctx.transport_seen);
    if (!placed && ctx.position_spb > 0.0 && spb != ctx.position_spb)
        ctx.position = carry_position(ctx.position, ctx.position_spb, spb);
    ctx.position_spb = spb;

    const TransportReading& t = ctx.transport_seen;
    if (t.playing != ctx.was_playing) {
        if (!t.playing) {
            fade_out_all_voices(ctx);
        } else {
            ctx.next_step = kStepUnset;
            ctx.next_click_beat = kStepUnset;
            ctx.last_click_beat = -1;  // a restart on the line of the beat that clicked last clicks again
            ctx.frames_since_wrap = kLoopRampFrames;
        }
        ctx.was_playing = t.playing;
    }
    return t;
}

double ticks_per_sample(std::uint32_t sr, const TransportReading& t)
{
    return static_cast<double>(t.bpm) * static_cast<double>(t.ticks_per_quarter) / (static_cast<double>(sr) * 60.0);
}

// Remembers where the frames from `first` on (of this buffer) fall in ticks, before anything moves the position.
void note_played(RenderContext& ctx, std::uint32_t sr, const TransportReading& t, std::size_t first)
{
    const double per_sample = ticks_per_sample(sr, t);
    ctx.played[ctx.played_count % kPlayedHistory] = {ctx.frames_played + first, ctx.position * per_sample,
                                                     t.playing ? per_sample : 0.0, t.serial};
    ++ctx.played_count;
}

// The loop in samples at this buffer's tempo; `end` is infinite when there is none to play (off, empty, or shorter
// than a frame, which could never be left).
struct LoopSpan {
    double start = 0.0;
    double end = std::numeric_limits<double>::infinity();
};

LoopSpan loop_span(std::uint32_t sr, const TransportReading& t)
{
    if (!t.loop_on || t.loop_end_tick <= t.loop_start_tick) return {};
    const LoopSpan loop{samples_at_tick(t.loop_start_tick, sr, t), samples_at_tick(t.loop_end_tick, sr, t)};
    return loop.end - loop.start >= 1.0 ? loop : LoopSpan{};
}

// The frames from the position before the one that holds the loop's end (the frame on which the position jumps
// back): 0 when the position's own frame holds it or lies past it, SIZE_MAX when there is no loop. A frame stands
// for the time from its position to the next one's, as a step or a click falls on the frame that holds its line;
// so the frames after the jump fall where they would if the loop were played out end to end.
std::size_t frames_to_wrap(double position, const LoopSpan& loop)
{
    const double ahead = std::floor(loop.end - position + kSlack);
    if (!(ahead < 0x1p62)) return std::numeric_limits<std::size_t>::max();
    return ahead > 0.0 ? static_cast<std::size_t>(ahead) : 0;
}

// The jump back from the loop's end to its start, on the frame that holds the end: the position goes back by the
// loop's length, landing up to a frame before the start as its frame was before the end; a position further past
// the end (the loop was moved before it) goes back by whole loop lengths more. The step and the click are found
// again from there, and the beat on the start clicks even if it clicked last (a loop of one beat clicks every pass).
void wrap_into_loop(RenderContext& ctx, const LoopSpan& loop)
{
    const double length = loop.end - loop.start;
    double past = ctx.position - loop.end;
    if (past > 0.0) past = std::fmod(past, length);
    if (std::abs(past) <= kSlack) past = 0.0;
    ctx.position = loop.start + past;
    ctx.next_step = kStepUnset;
    ctx.next_click_beat = kStepUnset;
    ctx.last_click_beat = -1;
    ctx.frames_since_wrap = 0;
}

MetronomeReading read_metronome(RenderContext& ctx)
{
    SharedTransport& shared = *ctx.transport;
    if (shared.mutex.try_lock()) {
        const Transport& s = shared.state;
        ctx.metronome_seen = {clamp_unit(s.metronome_volume), std::min<std::uint8_t>(s.metronome_sound, 4),
                              s.metronome_on};
        shared.mutex.unlock();
    }
    return ctx.metronome_seen;
}

// The master channel over one chunk of the mix, before the output curve. Answers the chunk's peak after it when
// `measure` is set, else 0.
float apply_master(std::pair<float, float> gains, std::size_t count, float* l, float* r, bool measure)
{
    for (std::size_t f = 0; f < count; ++f) {
        l[f] *= gains.first;
        r[f] *= gains.second;
    }
    return measure ? peak_magnitude(l, r, count, 0.0f) : 0.0f;
}

// The buffer's peaks out to the main thread: one store per meter, none without meters.
void publish_peaks(RenderContext& ctx, std::size_t tracks, float master_peak)
{
    if (!ctx.meters) return;
    for (std::size_t t = 0; t < tracks; ++t) raise_peak(ctx.meters->tracks[t], ctx.track_peaks[t]);
    raise_peak(ctx.meters->master, master_peak);
}

void write_frames(const RenderContext& ctx, std::span<float> out, std::size_t first, std::size_t count,
                  std::uint16_t channels)
{
    for (std::size_t f = 0; f < count; ++f) {
        const float l = soft_clip(ctx.mix_l[f]);
        const float r = soft_clip(ctx.mix_r[f]);
        if (channels >= 2) {
            const std::size_t base = (first + f) * channels;
            out[base] = l;
            out[base + 1] = r;  // channels beyond the second keep their 0
        } else {
            out[first + f] = soft_clip((l + r) * 0.5f);
        }
    }
}

}  // namespace

bool trigger_queue_push(TriggerQueue& queue, Trigger trigger)
{
    std::lock_guard lock(queue.mutex);
    if (queue.count >= queue.pending.size()) return false;
    queue.pending[queue.count++] = std::move(trigger);
    return true;
}

std::unique_ptr<RenderContext> make_render_context(std::shared_ptr<SharedTransport> transport,
                                                   std::shared_ptr<SnapshotSlot> slot,
                                                   std::shared_ptr<TriggerQueue> queue,
                                                   std::shared_ptr<DeviceShape> device)
{
    auto ctx = std::make_unique<RenderContext>();
    ctx->snapshot = std::make_shared<const ArrangementSnapshot>();
    ctx->transport = std::move(transport);
    ctx->snapshot_slot = std::move(slot);
    ctx->trigger_queue = std::move(queue);
    ctx->device = std::move(device);
    ctx->meters = std::make_shared<ChannelMeters>();
    ctx->device_scratch.assign(kDeviceScratch, 0.0f);
    return ctx;
}

std::pair<float, float> equal_power_gains(float pan, float gain)
{
    const float p = pan >= -1.0f ? std::min(pan, 1.0f) : -1.0f;
    const double angle = static_cast<double>((p + 1.0f) * 0.5f) * (std::numbers::pi / 2.0);
    return {static_cast<float>(std::cos(angle)) * gain, static_cast<float>(std::sin(angle)) * gain};
}

void raise_peak(std::atomic<float>& meter, float peak)
{
    // Only the main thread's take competes, once per meter tick, so this settles at once; it never waits.
    float seen = meter.load(std::memory_order_relaxed);
    while (peak > seen && !meter.compare_exchange_weak(seen, peak, std::memory_order_relaxed)) {
    }
}

float take_channel_peak(ChannelMeters& meters, std::size_t channel, std::size_t track_count)
{
    if (channel == track_count) return meters.master.exchange(0.0f, std::memory_order_relaxed);
    if (channel > track_count || channel >= kMeteredTracks) return 0.0f;
    return meters.tracks[channel].exchange(0.0f, std::memory_order_relaxed);
}

std::pair<float, float> master_gains(const MasterMix& master)
{
    if (master.muted || !(master.gain > 0.0f)) return {0.0f, 0.0f};
    const float pan = std::isnan(master.pan) ? 0.5f : std::clamp(master.pan, 0.0f, 1.0f);
    return {master.gain * std::min(1.0f, 2.0f * (1.0f - pan)), master.gain * std::min(1.0f, 2.0f * pan)};
}

float soft_clip(float x)
{
    const float a = std::abs(x);
    if (a <= 0.6f) return x;
    return std::copysign(0.6f + 0.4f * std::tanh((a - 0.6f) / 0.4f), x);
}

std::uint64_t tick_at(double position, std::uint32_t sr, const TransportReading& t)
{
    // Multiplied before it is divided: a position on a whole tick then gives that tick exactly.
    const double ticks = position * (static_cast<double>(t.bpm) * static_cast<double>(t.ticks_per_quarter)) /
                         (static_cast<double>(sr) * 60.0);
    const double nearest = std::round(ticks);
    const double whole = std::abs(ticks - nearest) <= kSlack ? nearest : std::floor(ticks);
    if (!(whole > 0.0)) return 0;
    if (whole >= 0x1p64) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(whole);
}

// Advances the position and writes the tick reached into the transport. Only when the transport still holds the
// tick the render last saw: a seek written meanwhile wins and is picked up next buffer.
void write_back_position(RenderContext& ctx, std::size_t frames, std::uint32_t sr, const TransportReading& t)
{
    ctx.position += static_cast<double>(frames);
    const std::uint64_t tick = tick_at(ctx.position, sr, t);
    const HeardPosition heard = heard_position(ctx);

    SharedTransport& shared = *ctx.transport;
    if (!shared.mutex.try_lock()) return;  // the position has advanced locally; the next buffer carries on
    Transport& s = shared.state;
    s.heard_tick = heard.tick;
    s.heard_serial = heard.serial;
    s.heard_at = ctx.queued_at;
    if (s.start_tick == ctx.last_start_tick) {
        s.start_tick = tick;
        ctx.last_start_tick = tick;
    }
    shared.mutex.unlock();
}

namespace {

// What stays the same over the runs of one buffer.
struct BufferPlan {
    const ArrangementSnapshot& snapshot;
    TransportReading transport;
    MetronomeReading metronome;
    std::pair<float, float> master;
    std::span<float> track_peaks;
    std::uint32_t sample_rate;
    std::uint16_t channels;
};

// Renders `count` frames from the position, into the buffer from frame `first` on: the pattern's steps due in
// them, then the clips, voices and click chunk by chunk. Nothing in a run moves the position; `splice` says
// whether a loop's jump lies ahead or just behind. Answers the run's peak after the master channel.
float render_run(RenderContext& ctx, const BufferPlan& plan, std::span<float> out, std::size_t first, std::size_t count,
                 LoopSplice splice, double before)
{
    const TransportReading& t = plan.transport;
    const double spb = ctx.position_spb;  // samples_per_beat of this buffer's reading
    const bool timeline = t.playing && !t.beat_only;
    update_metronome(ctx, plan.metronome, timeline, spb);
    if (t.playing) step_pattern(ctx, plan.snapshot, spb * 0.25, count, before);

    float peak = 0.0f;
    for (std::size_t done = 0; done < count; done += kMixChunk) {
        const std::size_t n = std::min(kMixChunk, count - done);
        float* l = ctx.mix_l.data();
        float* r = ctx.mix_r.data();
        std::fill_n(l, n, 0.0f);
        std::fill_n(r, n, 0.0f);
        if (timeline) mix_clips(plan.snapshot, ctx.position, done, n, spb, l, r, plan.track_peaks, splice);
        mix_voices(ctx, n, l, r);
        mix_click(ctx, plan.metronome, plan.sample_rate, spb, done, n, l, r, before);
        peak = std::max(peak, apply_master(plan.master, n, l, r, ctx.meters != nullptr));
        write_frames(ctx, out, first + done, n, plan.channels);
    }
    return peak;
}

}  // namespace

// The buffer is rendered in runs: a playing buffer that reaches the loop's end renders the frames before it, jumps
// back to the loop's start on that very frame and renders the rest from there (as often as the loop fits).
void render_block(RenderContext& ctx, std::span<float> out, std::uint16_t channels, std::uint32_t sr)
{
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t c = std::max<std::uint16_t>(channels, 1);
    if (c > out.size() || sr == 0) return;  // silence, and no lock is tried
    const std::size_t frames = out.size() / c;

    adopt_published_snapshot(ctx);
    // ctx.snapshot stays put for the rest of this buffer, so a plain reference is enough.
    const ArrangementSnapshot& snapshot = *ctx.snapshot;
    take_triggers(ctx);

    const TransportReading t = follow_transport(ctx, sr);
    const MetronomeReading metronome = read_metronome(ctx);
    const std::size_t metered = ctx.meters ? std::min(snapshot.tracks.size(), kMeteredTracks) : 0;
    const std::span<float> track_peaks(ctx.track_peaks.data(), metered);
    std::fill(track_peaks.begin(), track_peaks.end(), 0.0f);
    const BufferPlan plan{
        snapshot, t, metronome, master_gains(snapshot.master), track_peaks, sr, static_cast<std::uint16_t>(c)};
    const LoopSpan loop = t.playing ? loop_span(sr, t) : LoopSpan{};
    const double before = loop.end - kSlack;  // steps and clicks from here on are the loop start's

    float master_peak = 0.0f;
    std::size_t done = 0;
    std::size_t advance = 0;  // frames played since the position was last set
    for (;;) {
        const std::size_t to_wrap = frames_to_wrap(ctx.position, loop);
        if (to_wrap == 0) {  // on the loop's end already, or past it (a seek there, or the loop moved before it)
            wrap_into_loop(ctx, loop);
            continue;
        }
        note_played(ctx, sr, t, done);
        const std::size_t run = std::min(frames - done, to_wrap);
        const LoopSplice splice{to_wrap, ctx.frames_since_wrap};
        master_peak = std::max(master_peak, render_run(ctx, plan, out, done, run, splice, before));
        done += run;
        ctx.frames_since_wrap =
            static_cast<std::uint32_t>(std::min<std::size_t>(ctx.frames_since_wrap + run, kLoopRampFrames));
        if (run < to_wrap) {
            advance = run;
            break;
        }
        ctx.position += static_cast<double>(run);
        wrap_into_loop(ctx, loop);
        if (done == frames) break;
    }
    publish_peaks(ctx, metered, master_peak);

    if (t.playing) write_back_position(ctx, advance, sr, t);
    ctx.frames_played += frames;
}

HeardPosition heard_position(const RenderContext& ctx)
{
    const std::uint64_t speaker = ctx.frames_played > ctx.frames_queued ? ctx.frames_played - ctx.frames_queued : 0;
    return heard_at_frame(ctx, speaker);
}

void resume_from_heard(RenderContext& ctx, std::chrono::steady_clock::time_point stopped_at, std::uint64_t unheard_from)
{
    if (ctx.played_count == 0) return;
    const PlayedBuffer& last = ctx.played[(ctx.played_count - 1) % kPlayedHistory];
    // The frame the speaker played when the old stream was asked for its last buffer, then what it played until
    // it stopped.
    std::uint64_t speaker = last.first_frame > ctx.frames_queued ? last.first_frame - ctx.frames_queued : 0;
    const double since = std::chrono::duration<double>(stopped_at - ctx.queued_at).count();
    speaker = std::min(speaker + latency_frames(since, ctx.device->sample_rate.load(std::memory_order_relaxed)),
                       ctx.frames_played);
    HeardPosition heard = heard_at_frame(ctx, speaker);
    // The latest start or seek: the oldest buffer remembered that was played under its serial.
    const PlayedBuffer* start = nullptr;
    const std::uint64_t kept = std::min<std::uint64_t>(ctx.played_count, kPlayedHistory);
    for (std::uint64_t back = 1; back <= kept; ++back) {
        const PlayedBuffer& b = ctx.played[(ctx.played_count - back) % kPlayedHistory];
        if (b.serial != ctx.transport_seen.serial) break;
        start = &b;
    }
    if (start && (heard.serial != ctx.transport_seen.serial || start->first_frame >= unheard_from))
        heard = {start->tick, start->serial};
    if (ctx.was_playing && ctx.position_spb > 0.0 && heard.serial == ctx.transport_seen.serial) {
        ctx.position = heard.tick / static_cast<double>(ctx.transport_seen.ticks_per_quarter) * ctx.position_spb;
        ctx.next_step = kStepUnset;
        ctx.next_click_beat = kStepUnset;
        ctx.last_click_beat = -1;  // a beat whose click the old stream rendered but nobody heard clicks again
        ctx.click_left = 0;
        ctx.frames_since_wrap = kLoopRampFrames;
        release_all_voices(ctx);
    }
    ctx.played[ctx.played_count % kPlayedHistory] = {ctx.frames_played, heard.tick, 0.0, heard.serial};
    ++ctx.played_count;
    ctx.frames_played += kHandoverFrames;
}

HeardPosition heard_at_frame(const RenderContext& ctx, std::uint64_t speaker)
{
    const std::uint64_t kept = std::min<std::uint64_t>(ctx.played_count, kPlayedHistory);
    for (std::uint64_t back = 1; back <= kept; ++back) {
        const PlayedBuffer& b = ctx.played[(ctx.played_count - back) % kPlayedHistory];
        if (b.first_frame <= speaker || back == kept) {
            const double into = static_cast<double>(speaker) - static_cast<double>(b.first_frame);
            return {b.tick + into * b.ticks_per_frame, b.serial};
        }
    }
    return {};
}

}  // namespace daw
