// Clip waveform images drawn on the graphics card (Vulkan) and read back as RGBA pixels: one instanced
// draw of one-pixel bars per image, the geometry computed in the vertex stage from a storage buffer of
// (minimum, maximum) pairs. One renderer, created at start-up, used on the main thread only.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorvi {

// Largest texture side drawn, whatever the device allows.
inline constexpr std::uint32_t kWaveformMaxTextureSide = 8192;

struct WaveformGpuDevice;  // Vulkan objects, defined in waveform_gpu_vk.hpp

struct WaveformGpuRenderer {
    std::shared_ptr<WaveformGpuDevice> device;
    std::uint32_t max_texture_side = kWaveformMaxTextureSide;
    std::string device_name;
};

struct WaveformPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel, no padding
};

// A renderer, or the text saying why there is none.
struct WaveformGpuCreated {
    std::optional<WaveformGpuRenderer> renderer;
    std::string error;
};

// Creates the Vulkan instance and device (discrete, then integrated, then any other), the shader modules,
// the layouts, the pipeline and the unit quad.
WaveformGpuCreated create_waveform_gpu_device();

// The start-up form: writes the "[waveform_gpu]" line (initialised, or failed with the error) to `log`
// and returns the renderer when there is one.
std::optional<WaveformGpuRenderer> init_waveform_gpu(std::ostream& log);

// Draws min(width, columns) bars on a texture of at most kWaveformMaxTextureSide per side, then colours
// every drawn pixel with `colour` (0xAABBGGRR: red in bits 0-7). Nothing for an empty size, no columns,
// minima and maxima of different lengths, or a failed draw (the caller keeps the image it had).
std::optional<WaveformPixels> render_waveform_gpu(const WaveformGpuRenderer& renderer, std::uint32_t width,
                                                  std::uint32_t height, std::span<const float> minima,
                                                  std::span<const float> maxima, std::uint32_t colour, float hscale);

// Bytes per row of the read-back buffer: 4 per pixel rounded up to the 256 bytes that texture-to-buffer
// copies are aligned to.
constexpr std::uint64_t waveform_readback_row_pitch(std::uint32_t texture_width)
{
    return (std::uint64_t{texture_width} * 4 + 255) / 256 * 256;
}

// The drawn pixel (white, full alpha) in the given colour: red, green and blue scaled by the colour's
// alpha, the drawn alpha kept.
void colour_waveform_pixels(std::span<std::uint8_t> rgba, std::uint32_t colour);

}  // namespace zorvi
