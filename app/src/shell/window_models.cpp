/*
 * Fills the track, clip and mixer models from a project and connects them to the window.
 */
#include "shell/window_models.hpp"

namespace zorvi {

// The window receives the models' addresses, so `views` and `mixer` must outlive its use of them.
void fill_window_models(MainWindow& window, const daw::Project& project, ViewModels& views, MixerModels& mixer)
{
    fill_view_models(views, project);
    window.track_names.set(&views.track_names);
    window.track_colors.set(&views.track_colors);
    window.track_kinds.set(&views.track_kinds);
    window.clips.set(&views.clips);

    assign_mixer_inserts(mixer, project);
    window.mixer_insert_counts.set(&mixer.insert_counts);
    window.mixer_insert_names.set(&mixer.insert_names);
    window.mixer_insert_enabled.set(&mixer.insert_enabled);
    window.max_insert_count.set(mixer.max_insert_count);
}

}  // namespace zorvi
