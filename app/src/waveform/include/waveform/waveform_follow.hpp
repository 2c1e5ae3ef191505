// Keeps every audio clip's waveform tiles on exactly the audio it plays, whatever edit, undo or redo moved
// its source offset or length: subscribe follow_clip_edit as a project observer.
#pragma once

#include "waveform/waveform.hpp"

#include <daw/core/project.hpp>

namespace zorvi {

// The clips the record leaves in the project re-derive their tiles from their sources; the right part of
// a split reads the source of the clip it was cut from.
void follow_clip_edit(WaveformTileCache& cache, const daw::ChangeRecord& record, bool reverse);

// Drops the binding (and the cached tiles) of every clip that neither the song nor any record of its undo
// and redo lists holds any more, so a whole file's pyramid lives only while something can still show it.
// Run it after an edit has finished: a new edit empties the redo list only after its observers ran.
// Returns how many bindings were dropped.
std::size_t release_unreachable_sources(WaveformTileCache& cache, const daw::Project& project);

}  // namespace zorvi
