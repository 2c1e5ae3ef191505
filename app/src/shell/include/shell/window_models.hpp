// The main window's models filled from the song at start-up: the clip rows and the track names and
// colours (the arrangement's view models, which their observer keeps current from then on), the
// mixer's insert lists. The window shows the very model objects the application keeps and changes row
// by row later. (The explorer opens its first folder once the first frame is shown, see application.cpp.)
#pragma once

#include "arrangement/models.hpp"
#include "mainwindow/main_window.hpp"
#include "mixer/mixer_wiring.hpp"

#include <daw/core/project.hpp>

namespace zorvi {

void fill_window_models(MainWindow& window, const daw::Project& project, ViewModels& views, MixerModels& mixer);

}  // namespace zorvi
