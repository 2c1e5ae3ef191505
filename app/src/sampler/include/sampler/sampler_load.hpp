// Samples chosen for the sampler and dropped on beat rows: the checks and names around the open-file
// dialog, and a file dropped on a row of the beat sequencer becoming that row's sample.
#pragma once

#include <daw/core/project.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace zorvi {

// The file name without its last extension ("kick.wav" → "kick", ".hidden" stays), or "Sample" when the
// path ends in no file name or the name is not valid UTF-8.
std::string sample_display_name(const std::string& path);

// True when the current pattern's row `row` already plays exactly this file: choosing it again loads
// nothing. With no row selected (−1) there is nothing to compare with.
bool row_already_has_sample(const daw::Project& project, std::int32_t row, const std::string& path);

// A file dropped on beat row `row` of the current pattern: stored as the row's sample, the song marked
// dirty, and through `play` (which preloads and sounds it once; empty without an engine) heard at the
// row's volume and pan. False, with nothing changed, for a row that does not exist.
bool drop_sample_on_row(daw::Project& project, bool& dirty, std::int32_t row, const std::string& path,
                        const std::function<void(const std::string& path, float gain, float pan)>& play);

}  // namespace zorvi
