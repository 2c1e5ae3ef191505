/*
 * Names samples from their paths and finds a beat row in the current pattern, either to compare
 * its sample with a path or to give it a new one.
 */
#include "sampler/sampler_load.hpp"

#include <daw/media/file_extension.hpp>

namespace zorvi {

std::string sample_display_name(const std::string& path) { return daw::file_stem(path).value_or("Sample"); }

bool row_already_has_sample(const daw::Project& project, std::int32_t row, const std::string& path) {
    if (row < 0 || project.current_pattern >= project.patterns.size()) return false;
    const auto& rows = project.patterns[project.current_pattern].rows;
    // Negative rows have been turned away above, so the cast cannot wrap to a huge index.
    const auto index = static_cast<std::size_t>(row);
    return index < rows.size() && rows[index].sample_path && *rows[index].sample_path == path;
}

bool drop_sample_on_row(daw::Project& project, bool& dirty, std::int32_t row, const std::string& path,
                        const std::function<void(const std::string& path, float gain, float pan)>& play) {
    if (row < 0 || project.current_pattern >= project.patterns.size()) return false;
    auto& rows = project.patterns[project.current_pattern].rows;
    if (static_cast<std::size_t>(row) >= rows.size()) return false;
    daw::BeatRow& beat_row = rows[static_cast<std::size_t>(row)];
    beat_row.sample_path = path;
    dirty = true;
    // An empty play skips only the sound: the row has its sample and the result is still true.
    if (play) play(path, beat_row.volume, beat_row.pan);
    return true;
}

}  // namespace zorvi
