/*
 * Gathers waveform redraw requests and draws them in batches on a timer. request_waveform_redraw
 * files a request under its clip and arms the timer if it is idle; when it fires,
 * redraw_pending_waveforms turns each clip's peaks into bars, renders them and stores the pixels.
 * Both work on the state that install_waveform_redraw builds, which must come first.
 */
#include "waveform/waveform_redraw.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace zorvi {
namespace {

// Halves away from zero; negative and NaN give 0, values past the range the largest.
std::uint32_t round_to_u32(float v)
{
    if (!(v > 0)) return 0;
    const double r = std::round(static_cast<double>(v));
    // Casting a double outside the integer's range is undefined, so this test, which also catches
    // infinity, has to precede the cast.
    if (r >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(r);
}

}  // namespace

WaveformRedrawRequest make_waveform_request(std::int32_t clip_id, float width, float height, float gain, float fade_in,
                                            float fade_out)
{
    WaveformRedrawRequest r;
    // Negative ids become 0 here, so the later cast to unsigned cannot turn them into huge ids.
    r.clip_id = std::max<std::int64_t>(clip_id, 0);
    // A zero or NaN width gives 16, and 20000 gives 16384.
    r.width = std::clamp<std::uint32_t>(round_to_u32(width), 16, 16384);
    r.height = std::max<std::uint32_t>(round_to_u32(std::max(height, 1.0f)), 1);  // NaN height: 1 as well
    r.gain = gain;
    r.fade_in = fade_in;
    r.fade_out = fade_out;
    return r;
}

std::shared_ptr<WaveformRedraw> install_waveform_redraw(std::shared_ptr<WaveformTileCache> tiles,
                                                        std::shared_ptr<WaveformImages> images,
                                                        std::shared_ptr<const WaveformGpuRenderer> renderer,
                                                        std::function<void(std::uint64_t)> image_ready,
                                                        const MainTimerFactory& make_timer, std::ostream& log)
{
    if (!renderer) {
        log << "[waveform_gpu] Renderer indisponível — waveform desativada\n" << std::flush;
        // Callers may keep passing this null on: request_waveform_redraw ignores it.
        return nullptr;
    }
    auto redraw = std::make_shared<WaveformRedraw>();
    redraw->tiles = std::move(tiles);
    redraw->images = std::move(images);
    redraw->renderer = std::move(renderer);
    redraw->image_ready = std::move(image_ready);
    redraw->timer = make_timer();
    return redraw;
}

void request_waveform_redraw(const std::shared_ptr<WaveformRedraw>& redraw, const WaveformRedrawRequest& request)
{
    if (!redraw) return;
    // The latest request for a clip replaces the waiting one, so widths 300, 320 and 350 asked
    // within one delay draw only 350.
    redraw->pending[request.clip_id] = request;
    // The delay runs from the first request and is not restarted, so a steady stream of requests
    // cannot put off the drawing.
    if (redraw->armed) return;
    redraw->armed = true;
    // The timer belongs to the redraw state, so its callback holds it weakly.
    redraw->timer->start(kWaveformRedrawDelay, false, [weak = std::weak_ptr<WaveformRedraw>(redraw)] {
        if (const auto self = weak.lock()) redraw_pending_waveforms(*self);
    });
}

PeakLevel waveform_image_bars(const WaveformTiles& tiles, const WaveformRedrawRequest& request,
                              std::uint32_t max_texture_side)
{
    return waveform_level_bars(choose_waveform_level(tiles, request.width), request, max_texture_side);
}

PeakLevel waveform_level_bars(const PeakLevel& level, const WaveformRedrawRequest& request,
                              std::uint32_t max_texture_side)
{
    // An empty result tells redraw_pending_waveforms to skip the clip.
    if (level.columns() == 0) return {};
    // One bar per pixel column of the image the renderer will make, across the whole clip.
    const std::uint32_t columns = std::min(request.width, std::max<std::uint32_t>(max_texture_side, 1));
    // With a width of 5000 and a texture limit of 4096, the level is reduced to 4096 bars, while
    // the fades are still given the full width of 5000.
    return apply_fade_shape(reduce_level_to_columns(level, columns), request.width, request.gain, request.fade_in,
                            request.fade_out);
}

void redraw_pending_waveforms(WaveformRedraw& redraw)
{
    // Cleared before drawing, so a request made from image_ready arms the timer again.
    redraw.armed = false;
    // Taking the whole batch out first leaves an empty pending for such requests and keeps this
    // loop's iteration valid.
    const auto requests = std::exchange(redraw.pending, {});
    for (const auto& [id, request] : requests) {
        const auto clip_id = static_cast<std::uint64_t>(id);
        // A clip without tiles, or with no columns to draw, keeps the image it had.
        const PeakLevel bars = waveform_level_bars(waveform_clip_level(*redraw.tiles, clip_id, request.width), request,
                                                   redraw.renderer->max_texture_side);
        if (bars.columns() == 0) continue;
        std::optional<WaveformPixels> pixels =
            render_waveform_gpu(*redraw.renderer, request.width, request.height, bars.minima, bars.maxima,
                                kWaveformColour, kWaveformHscale);
        if (!pixels) continue;  // the clip keeps its previous image
        // Stored before image_ready runs, so the callback can already find the new image.
        redraw.images->store.put(clip_id, WaveformImage{pixels->width, pixels->height, std::move(pixels->rgba)});
        if (redraw.image_ready) redraw.image_ready(clip_id);
    }
}

}  // namespace zorvi
