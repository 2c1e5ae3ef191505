// Putting the timeline on the main window: the application shell calls these once at start-up, after
// the view models are filled and their observers subscribed.
//
//   install_timeline_handlers        every clip, track and transport callback of the arrangement, the
//                                    clip-at answer, tool-changed (tool cursors) and canvas-rect-changed
//   install_timeline_wheel           timeline-wheel, with its zoom easing timer
//   install_window_waveform_redraw   the window's waveform image provider, TimelineMetrics.requestWaveform
//                                    of the window, and the clip rows written with their images once drawn
//   hold_waveform_requests           until then, the image requests kept for it
#pragma once

#include <QVariantList>

#include <vector>

#include "arrangement/interaction.hpp"
#include "arrangement/timeline.hpp"
#include "base/main_timer.hpp"
#include "waveform/waveform_gpu.hpp"
#include "waveform/waveform_redraw.hpp"

#include <iosfwd>
#include <memory>

namespace zorvi {

class MainWindow;

// Each handler holds the context (its shared references) and the window weakly, through the context.
void install_timeline_handlers(MainWindow& window, std::shared_ptr<TimelineContext> context);

std::shared_ptr<TimelineWheel> install_timeline_wheel(MainWindow& window, std::weak_ptr<TimelineWindow> port,
                                                      const MainTimerFactory& make_timer);

// The views' image requests (their callback arguments) taken before the redraw is installed, in order.
using HeldWaveformRequests = std::vector<QVariantList>;

// Installs a TimelineMetrics.requestWaveform handler that keeps every request, for a redraw installed
// later (the graphics card's renderer starts after the first frame): no clip's request is lost meanwhile.
std::shared_ptr<HeldWaveformRequests> hold_waveform_requests(MainWindow& window);

// Without a renderer: the "[waveform_gpu] Renderer indisponível — waveform desativada" line, a handler
// that drops every request, and nothing returned; clips then show no waveform. With one, the `held`
// requests are taken first, in order.
std::shared_ptr<WaveformRedraw> install_window_waveform_redraw(MainWindow& window,
                                                               std::shared_ptr<WaveformTileCache> tiles,
                                                               std::shared_ptr<const WaveformGpuRenderer> renderer,
                                                               std::shared_ptr<ViewModels> models,
                                                               const MainTimerFactory& make_timer, std::ostream& log,
                                                               const HeldWaveformRequests& held = {});

}  // namespace zorvi
