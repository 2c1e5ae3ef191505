// The project mirrored into the window's view models. The arrangement, the track list and the clip pool
// never read the song: they draw from these models, which one project observer keeps current for every
// change record, made, undone or redone. Every edit therefore reaches the screen by one road.
//
//   fill_view_models      start-up: one row per clip, one name, colour and kind per track
//   initial_bar_count     the bar count the window starts with
//   make_view_observer    the observer (subscribe it after the dirty flag's) that applies each record and
//                         raises the bar count so that eight bars follow the furthest clip end it touched
#pragma once

#include "arrangement/clip_list_model.hpp"
#include "arrangement/timeline_window.hpp"
#include "waveform/waveform.hpp"
#include "window/list_model.hpp"

#include <daw/core/project.hpp>

#include <memory>
#include <optional>

namespace zorvi {

// The four lists the main window shows (`clips`, `trackNames`, `trackColors`, `trackKinds`), and the waveform
// images the clip rows name. Main thread only; the window refers to them, so they must outlive it or be
// taken out of it first.
struct ViewModels {
    ClipListModel clips;
    ListModel track_names;   // QString per track
    ListModel track_colors;  // int palette index per track
    ListModel track_kinds;   // int track kind per track (audio 0 … master 6), for the track list's badges
    std::shared_ptr<WaveformImages> images = std::make_shared<WaveformImages>();
};

// The clip's row, with the waveform image `images` holds for it now; never selected.
ClipRow clip_to_row(const daw::Clip& clip, const WaveformImages& images);

// The clip's row as it is, with the image `images` holds now: written when the clip's image was drawn.
ClipRow row_with_current_image(const ClipRow& row, const WaveformImages& images);

void fill_view_models(ViewModels& models, const daw::Project& project);

// max(32, ceil(end of the last clip ÷ beats per bar) + 8).
int initial_bar_count(const daw::Project& project, int beats_per_bar);

// Applies one record to the clip rows and the track names, colours and kinds (reverse: the record was undone).
void sync_models_on_change(ViewModels& models, const daw::ChangeRecord& record, bool reverse);

// The furthest end (start + length, in single precision) of the clips whose reach the record changed:
// nothing for records that cannot lengthen the song.
std::optional<double> furthest_clip_end(const daw::ChangeRecord& record);

// ceil(end ÷ beats per bar) + 8, saturated to 32 bits, and never below 32.
int bars_to_show(double end, int beats_per_bar);

// sync_models_on_change, then the bar-count rule on the window while it exists. The bar count only
// ever grows.
void on_project_change(ViewModels& models, TimelineWindow* window, const daw::ChangeRecord& record, bool reverse);

// The observer to subscribe: holds the models, and the window weakly.
daw::ProjectObserver make_view_observer(std::shared_ptr<ViewModels> models, std::weak_ptr<TimelineWindow> window);

}  // namespace zorvi
