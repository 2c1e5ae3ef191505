// One 1200 × 64 waveform image on the Vulkan renderer against a plain CPU rasterisation of the same bars.
#include "bench_clock.hpp"
#include "waveform/waveform_gpu.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorvi::bench {
namespace {

// The renderer's bars drawn on the processor: pixel (x, y) is covered when its centre lies inside the bar,
// with the same geometry (negated amplitudes scaled by hscale) and the same colouring.
std::vector<std::uint8_t> rasterise(std::uint32_t w, std::uint32_t h, const std::vector<float>& mins,
                                    const std::vector<float>& maxs, std::uint32_t colour, float hscale)
{
    std::vector<std::uint8_t> rgba(std::size_t{w} * h * 4, 0);
    const std::size_t bars = std::min<std::size_t>(w, mins.size());
    for (std::size_t i = 0; i < bars; ++i) {
        const float x0 = static_cast<float>(i) / static_cast<float>(bars) * static_cast<float>(w);
        const float x1 = static_cast<float>(i + 1) / static_cast<float>(bars) * static_cast<float>(w);
        // Device y (up) to image row (down): row = (1 - y) / 2 × h, so -max×hscale lands below the centre.
        const float top = (1.0f + std::clamp(mins[i], -1.0f, 1.0f) * hscale) / 2.0f * static_cast<float>(h);
        const float bottom = (1.0f + std::clamp(maxs[i], -1.0f, 1.0f) * hscale) / 2.0f * static_cast<float>(h);
        for (auto x = static_cast<std::uint32_t>(std::ceil(x0 - 0.5f)); x < w && x + 0.5f < x1; ++x) {
            for (auto y = static_cast<std::uint32_t>(std::max(0.0f, std::ceil(top - 0.5f))); y < h && y + 0.5f < bottom;
                 ++y) {
                std::uint8_t* p = &rgba[(std::size_t{y} * w + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
    }
    colour_waveform_pixels(rgba, colour);
    return rgba;
}

}  // namespace

bool bench_waveform_gpu()
{
    constexpr std::uint32_t w = 1200, h = 64;
    std::vector<float> mins(w), maxs(w);
    for (std::uint32_t i = 0; i < w; ++i) {
        const float a = 0.9f * std::fabs(std::sin(static_cast<float>(i) * 0.05f));
        mins[i] = -a;
        maxs[i] = a * 0.8f;
    }
    WaveformGpuCreated created = create_waveform_gpu_device();
    if (!created.renderer) {
        std::printf("bench waveform-gpu failed=no-device (%s)\n", created.error.c_str());
        return false;
    }
    const WaveformGpuRenderer& renderer = *created.renderer;
    // Warm-up: first-use compilation. A device that cannot draw has no figure to give.
    if (!render_waveform_gpu(renderer, w, h, mins, maxs, 0xFF0A0A0A, 0.85f)) {
        std::printf("bench waveform-gpu failed=draw-failed (%s)\n", renderer.device_name.c_str());
        return false;
    }

    std::size_t sink = 0;
    const double cpu = median_ms(200, [&] { sink += rasterise(w, h, mins, maxs, 0xFF0A0A0A, 0.85f)[w * 2]; });
    const double gpu = median_ms(50, [&] {
        if (const auto image = render_waveform_gpu(renderer, w, h, mins, maxs, 0xFF0A0A0A, 0.85f))
            sink += image->rgba[w * 2];
    });
    std::printf("bench waveform-gpu ratio=%.2f (gpu %.3f ms, cpu %.3f ms, %s)%s\n", gpu / cpu, gpu, cpu,
                renderer.device_name.c_str(), sink == 1 ? " " : "");
    return true;
}

}  // namespace zorvi::bench
