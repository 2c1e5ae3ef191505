// The main window's models filled from the song at start-up: the clip rows and the track names and
// colours (the arrangement's view models, which their observer keeps current from then on), the
// mixer's insert lists, and the explorer opened on the default samples folder. The window shows the
// very model objects the application keeps and changes row by row later.
#pragma once

#include "explorer/explorer.hpp"
#include "mainwindow/main_window.hpp"
#include "mixer/mixer_wiring.hpp"
#include "arrangement/models.hpp"

#include <daw/core/project.hpp>

#include <iosfwd>

namespace zorvi {

// `explorer` opens the default samples folder (creating it), writing its "[explorer] " line to `log`
// when that fails.
void fill_window_models(MainWindow& window, const daw::Project& project, ViewModels& views, MixerModels& mixer,
                        Explorer& explorer, std::ostream& log);

}  // namespace zorvi
