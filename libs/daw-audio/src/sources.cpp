// Pattern stepping, clip playback and the metronome click.

#include <daw/audio/sources.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace daw {
namespace {

constexpr std::array<float, 5> kClickTones{880.0f, 660.0f, 1100.0f, 520.0f, 1320.0f};
constexpr int kMaxStepsPerBuffer = 256;

// floor(v) as a signed 64-bit integer, saturating at the limits; not a number gives 0.
std::int64_t saturating_floor(double v)
{
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    if (f >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (f < -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}

// Start of global step s in samples: every odd sixteenth is delayed by the swing.
double step_time(std::int64_t s, double step, double swing_delay)
{
    return static_cast<double>(s) * step + (s % 2 != 0 ? swing_delay : 0.0);
}

bool row_sounds(const PatternRowMix& row, bool any_solo, std::uint64_t idx)
{
    const bool selected = any_solo ? row.soloed : row.enabled;
    return selected && idx < row.steps.size() && row.steps[idx] == 1 && row.sample;
}

// The first step at or after the position: the step the pattern resumes from after a start, seek or wrap.
std::int64_t first_step_from(double position, double step, double swing_delay)
{
    std::int64_t k = std::max<std::int64_t>(saturating_floor(position / step), 0);
    while (k > 0 && step_time(k - 1, step, swing_delay) >= position) --k;
    while (k < std::numeric_limits<std::int64_t>::max() && step_time(k, step, swing_delay) < position) ++k;
    return k;
}

// Start of beat b in samples. The same product as the start of its first sixteenth, (4 b) × (spb / 4), so a
// click and a step on one beat start on one frame.
double beat_line(std::int64_t b, double spb) { return static_cast<double>(b) * spb; }

// The first beat whose line lies at or after the position: a beat begun before it has gone by unheard.
std::int64_t first_beat_from(double position, double spb)
{
    std::int64_t b = saturating_floor(position / spb);
    while (b > std::numeric_limits<std::int64_t>::min() && beat_line(b - 1, spb) >= position) --b;
    while (b < std::numeric_limits<std::int64_t>::max() && beat_line(b, spb) < position) ++b;
    return b;
}

// Click frequency in Hz of a metronome sound index; indices above 4 play as 4.
float click_tone(std::uint8_t sound) { return kClickTones[std::min<std::size_t>(sound, kClickTones.size() - 1)]; }

}  // namespace

void update_metronome(RenderContext& ctx, const MetronomeReading& metronome, bool timeline_playing, double spb)
{
    if (!timeline_playing || !metronome.on) {
        ctx.click_left = 0;
        ctx.next_click_beat = kStepUnset;
        return;
    }
    if (ctx.next_click_beat == kStepUnset) ctx.next_click_beat = first_beat_from(ctx.position, spb);
}

void step_pattern(RenderContext& ctx, const ArrangementSnapshot& snapshot, double step, std::size_t frames,
                  double before)
{
    if (snapshot.rows.empty() || snapshot.step_count == 0) return;
    const double swing_delay = static_cast<double>(snapshot.swing) * 0.5 * step;
    if (ctx.next_step == kStepUnset) ctx.next_step = first_step_from(ctx.position, step, swing_delay);

    const double end = std::min(ctx.position + static_cast<double>(frames), before);
    for (int fired = 0; fired < kMaxStepsPerBuffer && ctx.next_step < std::numeric_limits<std::int64_t>::max();
         ++fired, ++ctx.next_step) {
        const double time = step_time(ctx.next_step, step, swing_delay);
        if (!(time < end)) break;
        const std::uint64_t idx = static_cast<std::uint64_t>(ctx.next_step) % snapshot.step_count;
        const double offset = std::clamp(time - ctx.position, 0.0, 4294967295.0);
        const auto delay = static_cast<std::uint32_t>(
            std::min<double>(std::floor(offset), static_cast<double>(std::min<std::size_t>(frames, 0xFFFFFFFFu))));
        for (const PatternRowMix& row : snapshot.rows) {
            if (!row_sounds(row, snapshot.any_solo, idx)) continue;
            const auto [gain_l, gain_r] = equal_power_gains(row.pan, row.volume);
            allocate_voice(ctx, row.sample, gain_l, gain_r, delay);
        }
    }
}

namespace {

// Frame bounds worked out in doubles (whole numbers, exact below 2^53), held within [lo, hi] and made indices.
std::size_t frame_within(double f, double lo, double hi) { return static_cast<std::size_t>(std::clamp(f, lo, hi)); }

// acc[j] += (src[j] × gain) × side over n frames: a clip's frames at full level, where its envelope is exactly 1,
// in the same products as the envelope's frames, so the sum is the same to the bit.
void add_level(float* acc, const float* src, float gain, float side, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) acc[j] += src[j] * gain * side;
}

// Adds one clip's frames of the range [lo, hi) (absolute frame indices of the buffer) into the track's sums, which
// start at frame `first`. A clip plays its source's samples as they are: every source is already at the engine's
// rate, so the clip's start and its source offset are each rounded to the nearest whole sample, and so is the
// buffer's position, and a frame reads one source sample. (Reading between two samples would blend them, a low
// pass that dulls the treble of every clip placed off the grid.) The frames it sounds in are worked out once:
// those inside its ramps and the loop's are weighed one by one, those between added in one pass.
void add_clip(const ScheduledClip& clip, double position, std::size_t first, double lo, double hi, double spb, float tl,
              float tr, LoopSplice splice, float* l, float* r)
{
    const double start = std::round(clip.start * spb);
    const double length = clip.length * spb;
    const double source_offset = std::round(clip.source_offset * spb);
    const double at = std::round(position);
    const SampleBuffer& buffer = *clip.sample;
    const auto total = static_cast<double>(buffer.frames());
    const double fade_in = std::max(clip.fade_in * spb, 64.0);
    const double fade_out = std::max(clip.fade_out * spb, 64.0);
    if (!(length > 0.0) || !(total > 0.0)) return;
    constexpr auto kRamp = static_cast<double>(kLoopRampFrames);
    const auto to_wrap = static_cast<double>(splice.to_wrap);
    const auto since_wrap = static_cast<double>(splice.since_wrap);

    // Frame f is `off` = at + f − start whole frames into the clip and reads source frame source_offset + off
    // (0 before the source's start); it sounds while off lies in [0, length) and that frame in the source.
    const double base = start - at;  // f at off 0
    const double begin = std::max(lo, base);
    const double end = std::min({hi, base + std::ceil(length), base + total - source_offset});
    if (!(begin < end)) return;
    const auto sound = [&](std::size_t from, std::size_t to) {
        for (std::size_t f = from; f < to; ++f) {
            const double off = (at + static_cast<double>(f)) - start;
            const double read = source_offset + off;
            const auto i = static_cast<std::size_t>(read > 0.0 ? read : 0.0);
            double env = std::min({off / fade_in, (length - off) / fade_out, 1.0});
            const auto run = static_cast<double>(f);
            if (run + kRamp > to_wrap) env = std::min(env, (to_wrap - run) / kRamp);
            if (since_wrap + run < kRamp) env = std::min(env, (since_wrap + run) / kRamp);
            const auto e = static_cast<float>(env);
            l[f - first] += buffer.left[i] * e * clip.gain * tl;
            r[f - first] += buffer.right[i] * e * clip.gain * tr;
        }
    };
    const std::size_t from = frame_within(begin, begin, end);
    const std::size_t to = frame_within(end, begin, end);
    // Full level from the frame where the ramp in has reached 1 to the last before the ramp out falls below it
    // (checked on that frame in the envelope's own arithmetic), away from the source's start and the loop's jump.
    std::size_t level_from = to;
    std::size_t level_to = to;
    if (std::isfinite(length) && std::isfinite(fade_in) && std::isfinite(fade_out)) {
        const double flat_from = std::max({base + std::ceil(fade_in), base - source_offset, kRamp - since_wrap, begin});
        double flat_to = std::min(base + std::floor(length - fade_out) + 1.0, to_wrap - kRamp + 1.0);
        level_from = frame_within(flat_from, begin, end);
        level_to = std::max(level_from, frame_within(flat_to, begin, end));
        while (level_to > level_from && (length - ((at + static_cast<double>(level_to - 1)) - start)) / fade_out < 1.0)
            --level_to;
    }
    sound(from, level_from);
    if (level_to > level_from) {
        const auto i = static_cast<std::size_t>(source_offset + ((at + static_cast<double>(level_from)) - start));
        const std::size_t n = level_to - level_from;
        add_level(l + (level_from - first), buffer.left.data() + i, clip.gain, tl, n);
        add_level(r + (level_from - first), buffer.right.data() + i, clip.gain, tr, n);
    }
    sound(level_to, to);
}

// One track's clips over at most kMixChunk frames from `first`: summed on their own first, so that the track's
// peak is that of its whole contribution, then added into the mix.
void mix_track(const ArrangementSnapshot& snapshot, const TrackMix& track, double position, std::size_t first,
               std::size_t count, double spb, LoopSplice splice, float* l, float* r, float* peak)
{
    const double angle = static_cast<double>(track.pan) * (std::numbers::pi / 2.0);
    const float tl = static_cast<float>(std::cos(angle)) * track.gain;
    const float tr = static_cast<float>(std::sin(angle)) * track.gain;
    std::array<float, kMixChunk> sum_l;
    std::array<float, kMixChunk> sum_r;
    bool sounding = false;
    const double last = static_cast<double>(first + count);
    for (const ScheduledClip& clip : snapshot.clips) {
        if (clip.track_id != track.id || !clip.sample) continue;
        const double start = clip.start * spb;
        const double length = clip.length * spb;
        // The frames of this chunk the clip can cover, one either side for rounding; checked exactly in add_clip.
        const double lo = std::clamp(std::floor(start - position) - 1.0, static_cast<double>(first), last);
        const double hi = std::clamp(std::ceil(start + length - position) + 1.0, static_cast<double>(first), last);
        if (!(lo < hi)) continue;
        if (!sounding) {
            std::fill_n(sum_l.begin(), count, 0.0f);
            std::fill_n(sum_r.begin(), count, 0.0f);
            sounding = true;
        }
        add_clip(clip, position, first, lo, hi, spb, tl, tr, splice, sum_l.data(), sum_r.data());
    }
    if (!sounding) return;
    for (std::size_t f = 0; f < count; ++f) {
        l[f] += sum_l[f];
        r[f] += sum_r[f];
    }
    if (peak != nullptr) *peak = peak_magnitude(sum_l.data(), sum_r.data(), count, *peak);
}

}  // namespace

float peak_magnitude(const float* l, const float* r, std::size_t count, float peak)
{
    // Four lanes at a time in the compiler's vector types: the optimiser keeps a plain loop of maxima scalar, which
    // costs a 64-track render several times as much. Clearing the sign bit is the magnitude; a NaN never wins a
    // comparison, so it reads as nothing.
    using Lanes = float __attribute__((vector_size(16)));
    using Bits = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(float);
    const Bits magnitude = {0x7fffffffu, 0x7fffffffu, 0x7fffffffu, 0x7fffffffu};
    Lanes m = {peak, peak, peak, peak};
    std::size_t f = 0;
    for (; f + kLanes <= count; f += kLanes) {
        Lanes a;
        Lanes b;
        std::memcpy(&a, l + f, sizeof a);
        std::memcpy(&b, r + f, sizeof b);
        a = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(a) & magnitude);
        b = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(b) & magnitude);
        m = m < a ? a : m;
        m = m < b ? b : m;
    }
    float best = peak;
    for (std::size_t k = 0; k < kLanes; ++k) best = best < m[k] ? m[k] : best;
    for (; f < count; ++f) {
        const float a = std::abs(l[f]);
        const float b = std::abs(r[f]);
        best = best < a ? a : best;
        best = best < b ? b : best;
    }
    return best;
}

void mix_clips(const ArrangementSnapshot& snapshot, double position, std::size_t first, std::size_t count, double spb,
               float* l, float* r, std::span<float> track_peaks, LoopSplice splice)
{
    const bool any_track_solo =
        std::any_of(snapshot.tracks.begin(), snapshot.tracks.end(), [](const TrackMix& t) { return t.soloed; });
    for (std::size_t done = 0; done < count; done += kMixChunk) {
        const std::size_t n = std::min(kMixChunk, count - done);
        for (std::size_t t = 0; t < snapshot.tracks.size(); ++t) {
            const TrackMix& track = snapshot.tracks[t];
            if (any_track_solo ? !track.soloed : track.muted) continue;
            float* peak = t < track_peaks.size() ? &track_peaks[t] : nullptr;
            mix_track(snapshot, track, position, first + done, n, spb, splice, l + done, r + done, peak);
        }
    }
}

namespace {

// `count` frames of the click under way, from frame f of l and r on.
void add_click(RenderContext& ctx, const MetronomeReading& metronome, std::uint32_t sample_rate, std::size_t f,
               std::size_t count, float* l, float* r)
{
    if (ctx.click_left == 0) return;
    const auto sr = static_cast<float>(sample_rate);
    const float length = std::max(sr / 12.0f, 1.0f);
    const float tone = click_tone(metronome.sound);
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    for (; f < count && ctx.click_left > 0; ++f) {
        const float value = std::sin(ctx.click_played / sr * tone * kTwoPi) *
                            (static_cast<float>(ctx.click_left) / length) * metronome.volume * 0.18f;
        l[f] += value;
        r[f] += value;
        ctx.click_played += 1.0f;
        --ctx.click_left;
    }
}

}  // namespace

void mix_click(RenderContext& ctx, const MetronomeReading& metronome, std::uint32_t sample_rate, double spb,
               std::size_t first, std::size_t count, float* l, float* r, double before)
{
    std::size_t f = 0;
    for (;;) {
        // The frame of this chunk on which the due beat's click starts, `count` when it lies beyond the chunk.
        std::size_t starts = count;
        double frame = 0.0;  // of the buffer
        if (ctx.next_click_beat != kStepUnset && beat_line(ctx.next_click_beat, spb) < before) {
            frame = std::floor(std::clamp(beat_line(ctx.next_click_beat, spb) - ctx.position, 0.0, 4294967295.0));
            const double end = static_cast<double>(first + count);
            if (frame < end)
                starts = std::max(f, frame > static_cast<double>(first) ? static_cast<std::size_t>(frame) - first : 0);
        }
        add_click(ctx, metronome, sample_rate, f, starts, l, r);
        if (starts == count) return;
        if (ctx.next_click_beat != ctx.last_click_beat) {  // a beat clicks once
            ctx.last_click_beat = ctx.next_click_beat;
            const std::uint32_t length = sample_rate / 12;
            ctx.click_left = length < 2 ? 1 : length;
            ctx.click_played = 0.0f;
        }
        f = starts;
        if (ctx.next_click_beat == std::numeric_limits<std::int64_t>::max()) {  // no later beat can be counted
            ctx.next_click_beat = kStepUnset;
            add_click(ctx, metronome, sample_rate, f, count, l, r);
            return;
        }
        // Beats whose lines fall on this same frame (a tempo too fast for the rate) start no clicks of their own.
        ctx.next_click_beat = std::max(ctx.next_click_beat + 1, first_beat_from(ctx.position + frame + 1.0, spb));
    }
}

}  // namespace daw
