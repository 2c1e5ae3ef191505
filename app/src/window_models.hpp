// The main window's models filled from the song at start-up: the track names and colours (one row per
// track, in the song's order), the mixer's insert lists, and the explorer opened on the default samples
// folder. The application keeps the very model objects the window shows and changes their rows later.
#pragma once

#include "explorer.hpp"
#include "list_model.hpp"
#include "main_window.hpp"
#include "main_window_views.hpp"
#include "mixer_wiring.hpp"

#include <daw/core/project.hpp>

#include <iosfwd>
#include <memory>

namespace zorvi {

struct WindowModels {
    std::shared_ptr<ListModel> track_names;
    std::shared_ptr<ListModel> track_colors;
};

// Fills the window; `explorer` opens the default samples folder (creating it), writing its
// "[explorer] " line to `log` when that fails.
WindowModels fill_window_models(MainWindow& window, const daw::Project& project, MixerModels& mixer,
                                Explorer& explorer, std::ostream& log);

}  // namespace zorvi
