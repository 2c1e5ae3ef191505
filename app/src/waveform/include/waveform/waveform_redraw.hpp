// Waveform redraw scheduling: clip views ask for their images (clip id, size, gain, fades); the requests
// are kept per clip and drawn together on the graphics card 40 ms after the first of them, from the clip's
// tiles. The drawn image goes into the song's image store, and `image_ready` tells the window which clip changed.
#pragma once

#include "base/main_timer.hpp"
#include "waveform/waveform.hpp"
#include "waveform/waveform_gpu.hpp"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <unordered_map>

namespace zorvi {

struct WaveformRedrawRequest {
    std::int64_t clip_id = 0;  // at least 0
    std::uint32_t width = 16;  // pixels, 16 … 16384
    std::uint32_t height = 1;  // pixels, at least 1
    float gain = 1;            // linear
    float fade_in = 0;         // pixels
    float fade_out = 0;        // pixels
};

inline constexpr std::chrono::milliseconds kWaveformRedrawDelay{40};
inline constexpr std::uint32_t kWaveformColour = 0xFF0A0A0A;
inline constexpr float kWaveformHscale = 0.85f;

// The request as the view's numbers give it: id raised to 0, width rounded and held within 16 … 16384,
// height rounded and at least 1.
WaveformRedrawRequest make_waveform_request(std::int32_t clip_id, float width, float height, float gain, float fade_in,
                                            float fade_out);

// Main thread only; installed once at start-up when a renderer exists.
struct WaveformRedraw {
    std::unordered_map<std::int64_t, WaveformRedrawRequest> pending;  // the latest request per clip
    bool armed = false;
    std::shared_ptr<WaveformTileCache> tiles;
    std::shared_ptr<WaveformImages> images;
    std::shared_ptr<const WaveformGpuRenderer> renderer;
    std::function<void(std::uint64_t clip_id)> image_ready;  // write the clip's row with its new image
    std::unique_ptr<MainTimer> timer;                        // the one-shot redraw timer
};

// Without a renderer writes "[waveform_gpu] Renderer indisponível — waveform desativada" and gives nothing:
// requests are then never handled and clips show no waveform.
std::shared_ptr<WaveformRedraw> install_waveform_redraw(std::shared_ptr<WaveformTileCache> tiles,
                                                        std::shared_ptr<WaveformImages> images,
                                                        std::shared_ptr<const WaveformGpuRenderer> renderer,
                                                        std::function<void(std::uint64_t)> image_ready,
                                                        const MainTimerFactory& make_timer, std::ostream& log);

// The handler of the views' requests: keeps the latest per clip and arms the 40 ms timer once.
void request_waveform_redraw(const std::shared_ptr<WaveformRedraw>& redraw, const WaveformRedrawRequest& request);

// The timer's body: draws every pending request. A clip without tiles, or a draw that fails, keeps the
// image it had.
void redraw_pending_waveforms(WaveformRedraw& redraw);

// The bars of one image: the level closest to the width, brought to exactly the image's columns so that
// the image shows the whole clip, then shaped by the fades and the gain.
PeakLevel waveform_image_bars(const WaveformTiles& tiles, const WaveformRedrawRequest& request,
                              std::uint32_t max_texture_side);
// The same from the level already chosen (`waveform_clip_level`).
PeakLevel waveform_level_bars(const PeakLevel& level, const WaveformRedrawRequest& request,
                              std::uint32_t max_texture_side);

}  // namespace zorvi
