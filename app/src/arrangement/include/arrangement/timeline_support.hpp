// Lookups and row writes that the timeline's handlers share (not part of the handlers' interface).
#pragma once

#include "arrangement/clip_list_model.hpp"
#include "arrangement/timeline.hpp"

#include <daw/core/project.hpp>

#include <cstdint>
#include <iosfwd>

namespace zorvi {

// The first clip whose id's low 32 bits equal `id`: the handlers' own searches.
const daw::Clip* find_clip_low32(const daw::Project& project, std::int32_t id);

// The number of tracks, as the markup counts them (at most 2³¹ − 1).
std::int32_t track_count(const daw::Project& project);

// After the project refused an edit that the row already shows: the row is the project's clip again,
// or, when the project has no such clip, the row as it was before.
void rewrite_row_from_project(ViewModels& models, const daw::Project& project, std::int32_t clip_id,
                              const ClipRow& before);

// Writes the clip's row (the first with its id) with the image the models' store holds now.
void show_current_image(ViewModels& models, std::uint64_t clip_id);

std::ostream& log_stream(const TimelineContext& c);

}  // namespace zorvi
