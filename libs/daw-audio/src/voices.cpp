// The voice pool: taking a slot, ending voices, and mixing them into the buffer.

#include <daw/audio/render.hpp>
#include <daw/audio/sources.hpp>

#include <algorithm>
#include <array>

namespace daw {
namespace {

// acc[j] += src[j] × gain over n frames. `acc` is a buffer of the caller's stack, which nothing else can point
// into, so the compiler vectorises this without checks for overlap and keeps nothing but the sums in memory.
void add_scaled(float* acc, const float* src, float gain, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) acc[j] += src[j] * gain;
}

}  // namespace

void allocate_voice(RenderContext& ctx, SampleHandle sample, float gain_l, float gain_r, std::uint32_t delay)
{
    if (!sample) return;
    auto free_slot = std::find_if(ctx.voices.begin(), ctx.voices.end(), [](const Voice& v) { return !v.sample; });
    Voice* v = nullptr;
    if (free_slot != ctx.voices.end()) {
        v = &*free_slot;
    } else {
        v = &ctx.voices[ctx.steal_cursor];
        ctx.steal_cursor = (ctx.steal_cursor + 1) % kVoiceCount;
    }
    v->sample = std::move(sample);  // drops the stolen voice's reference; the cache still holds that buffer
    v->position = 0.0;
    v->gain_l = gain_l;
    v->gain_r = gain_r;
    v->delay = delay;
    v->fade = 1.0f;
    v->fade_step = 0.0f;
}

void release_all_voices(RenderContext& ctx)
{
    for (Voice& v : ctx.voices) {
        v.sample.reset();
        v.delay = 0;
    }
}

void fade_out_all_voices(RenderContext& ctx)
{
    for (Voice& v : ctx.voices) {
        if (!v.sample) continue;
        if (v.delay > 0) {  // not heard yet: nothing to fade
            v.sample.reset();
            v.delay = 0;
        } else if (v.fade_step == 0.0f) {
            v.fade_step = v.fade / static_cast<float>(kVoiceFadeFrames);
        }
    }
}

void mix_voices(RenderContext& ctx, std::size_t count, float* l, float* r)
{
    // The voices are summed into a copy of the mix on the stack, in the same order as into the mix itself, so
    // the sums are the same to the bit.
    std::array<float, kMixChunk> sum_l;
    std::array<float, kMixChunk> sum_r;
    count = std::min(count, kMixChunk);
    std::copy_n(l, count, sum_l.begin());
    std::copy_n(r, count, sum_r.begin());
    for (Voice& v : ctx.voices) {
        if (!v.sample) continue;  // free slots never carry a delay
        std::size_t f = 0;
        if (v.delay > 0) {
            const auto wait = static_cast<std::uint32_t>(std::min<std::size_t>(v.delay, count));
            v.delay -= wait;
            f = wait;
        }
        const SampleBuffer& buffer = *v.sample;
        const std::size_t total = buffer.frames();
        auto pos = static_cast<std::size_t>(v.position);  // voices step whole frames
        if (v.fade_step == 0.0f && v.fade == 1.0f) {
            // At full level: the gains are read once, and (sample × gain) × 1 is the sample × gain itself.
            const std::size_t n = pos < total ? std::min(count - f, total - pos) : 0;
            if (n > 0) {
                add_scaled(sum_l.data() + f, buffer.left.data() + pos, v.gain_l, n);
                add_scaled(sum_r.data() + f, buffer.right.data() + pos, v.gain_r, n);
                f += n;
                pos += n;
            }
            if (f < count) v.sample.reset();  // ended: the slot is free again (the cache keeps the buffer)
        } else {
            for (; f < count; ++f, ++pos) {
                if (pos >= total || v.fade <= 0.0f) {
                    v.sample.reset();
                    break;
                }
                sum_l[f] += buffer.left[pos] * v.gain_l * v.fade;
                sum_r[f] += buffer.right[pos] * v.gain_r * v.fade;
                v.fade -= v.fade_step;
                if (v.fade <= 0.0f) {  // faded out: free from the next frame on
                    v.sample.reset();
                    ++pos;
                    break;
                }
            }
        }
        v.position = static_cast<double>(pos);
    }
    std::copy_n(sum_l.begin(), count, l);
    std::copy_n(sum_r.begin(), count, r);
}

}  // namespace daw
