#pragma once
// The device-facing side of the render: the data callbacks that fill a device buffer in its own sample format,
// and the conversions from the render's floats to 16-bit integers.

#include <daw/audio/backend.hpp>
#include <daw/audio/render.hpp>

#include <cstdint>
#include <span>

namespace daw {

// clamp(x, −1, 1) × 32767, truncated toward zero: 1.0 → 32767, −1.0 → −32767. Not a number gives 0.
std::int16_t sample_to_i16(float x);
// (clamp(x, −1, 1) + 1) × 0.5 × 65535, truncated: −1.0 → 0, 0.0 → 32767, 1.0 → 65535. Not a number counts as 0.
std::uint16_t sample_to_u16(float x);

// Each renders one buffer with the channel count and rate the context's device shape holds at this call, and
// hands the render the frames the device holds ahead of it.
void audio_callback_f32(RenderContext& ctx, std::span<float> out, const OutputTiming& timing);
void audio_callback_i16(RenderContext& ctx, std::span<std::int16_t> out, const OutputTiming& timing);
void audio_callback_u16(RenderContext& ctx, std::span<std::uint16_t> out, const OutputTiming& timing);

}  // namespace daw
