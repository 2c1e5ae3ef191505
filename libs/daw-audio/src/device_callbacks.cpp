// Data callbacks per device sample format.

#include <daw/audio/device_callbacks.hpp>

#include <algorithm>
#include <cmath>

namespace daw {
namespace {

float clamp_signed_unit(float x) { return std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f); }

// Renders into the context's preallocated float buffer in whole-frame pieces and converts each piece. A device
// buffer longer than the scratch is rendered as consecutive shorter buffers, which the render treats alike.
template <typename Sample, typename Convert>
void render_converted(RenderContext& ctx, std::span<Sample> out, const OutputTiming& timing, Convert convert)
{
    const std::uint16_t channels = ctx.device->channels.load(std::memory_order_relaxed);
    const std::uint32_t sr = ctx.device->sample_rate.load(std::memory_order_relaxed);
    const std::size_t c = std::max<std::uint16_t>(channels, 1);
    const std::size_t piece = ctx.device_scratch.size() / c * c;
    if (piece == 0) {
        std::fill(out.begin(), out.end(), convert(0.0f));
        return;
    }
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t n = std::min(piece, out.size() - done);
        std::span<float> scratch(ctx.device_scratch.data(), n);
        ctx.frames_queued = timing.frames_queued +
                            static_cast<std::uint32_t>(done / c);  // the pieces before it are held ahead of it too
        ctx.queued_at = timing.at;
        render_block(ctx, scratch, channels, sr);
        std::transform(scratch.begin(), scratch.end(), out.begin() + static_cast<std::ptrdiff_t>(done), convert);
        done += n;
    }
}

}  // namespace

// Within −1 … 1 both products stay inside the integer's range: the conversions truncate toward zero.
std::int16_t sample_to_i16(float x) { return static_cast<std::int16_t>(clamp_signed_unit(x) * 32767.0f); }

std::uint16_t sample_to_u16(float x)
{
    return static_cast<std::uint16_t>((clamp_signed_unit(x) + 1.0f) * 0.5f * 65535.0f);
}

void audio_callback_f32(RenderContext& ctx, std::span<float> out, const OutputTiming& timing)
{
    ctx.frames_queued = timing.frames_queued;
    ctx.queued_at = timing.at;
    render_block(ctx, out, ctx.device->channels.load(std::memory_order_relaxed),
                 ctx.device->sample_rate.load(std::memory_order_relaxed));
    // Whatever a snapshot holds, the device never gets a sample that is not a number or infinite: such a
    // sample is silence. Branch-free, so the loop costs next to nothing next to the render.
    for (float& sample : out) sample = std::isfinite(sample) ? sample : 0.0f;
}

void audio_callback_i16(RenderContext& ctx, std::span<std::int16_t> out, const OutputTiming& timing)
{
    render_converted(ctx, out, timing, sample_to_i16);
}

void audio_callback_u16(RenderContext& ctx, std::span<std::uint16_t> out, const OutputTiming& timing)
{
    render_converted(ctx, out, timing, sample_to_u16);
}

}  // namespace daw
