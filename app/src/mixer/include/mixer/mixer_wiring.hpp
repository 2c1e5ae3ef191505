// The mixer's lists as models for the views, shared by the main window and every floating mixer (each
// shows the very same model objects, so a row written once shows everywhere), and the main window's
// four mixer callbacks. Main thread only.
#pragma once

#include "base/dirty_flag.hpp"
#include "mixer/mixer.hpp"
#include "mixer/mixer_meters.hpp"
#include "window/list_model.hpp"
#include "window/window_mixer.hpp"

#include <functional>
#include <memory>

namespace zorvi {

struct MixerModels {
    ListModel muted;
    ListModel soloed;
    ListModel armed;
    ListModel volumes;
    ListModel pans;
    ListModel insert_counts;
    ListModel insert_names;
    ListModel insert_enabled;
    std::int32_t max_insert_count = 0;
};

// The five channel lists from the song.
void assign_mixer_channels(MixerModels& models, const daw::Project& project);
// The three insert lists and the largest count.
void assign_mixer_inserts(MixerModels& models, const daw::Project& project);
// One row of one of the five channel lists, by the value rule of its key; a row outside the list, or
// an unknown key, is left alone.
void update_mixer_model_row(MixerModels& models, std::int64_t channel, MixerKey key, float value);

// Shows the eight models and the largest insert count in a window's mixer (the main window's or a
// floating one's).
void show_mixer_models(WindowMixer& window, MixerModels& models);

// The meters' view on the window's levels list (shared by every window): rows added or dropped at the
// end to the channel count, one row written at a time.
MeterView list_meter_view(std::shared_ptr<ListModel> levels);

// A mixer edit as the handlers share it: the song, the models, the dirty flag, and `refresh`, which
// rebuilds every list and hands the largest insert count to every window that shows a mixer.
struct MixerContext {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<MixerModels> models;
    std::shared_ptr<DirtyFlag> dirty;
    std::function<void()> refresh;
};

// The handlers of a mixer-channel-changed, add-insert, remove-insert and toggle-insert callback. A
// channel edit marks the song dirty (the next republish carries the mix); insert edits do not, as the
// engine plays no inserts.
void mixer_channel_changed(const MixerContext& mixer, const QString& key, std::int64_t channel, float value);
void mixer_add_insert(const MixerContext& mixer, std::int64_t channel);
void mixer_remove_insert(const MixerContext& mixer, std::int64_t channel, std::int64_t slot);
void mixer_toggle_insert(const MixerContext& mixer, std::int64_t channel, std::int64_t slot);

// The four callbacks of a window's mixer. `after_insert_edit` runs after an insert was added or removed
// there (a floating mixer fits its window to its new content).
void install_mixer_handlers(WindowMixer& window, MixerContext mixer, std::function<void()> after_insert_edit = {});

}  // namespace zorvi
