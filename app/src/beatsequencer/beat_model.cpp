/*
 * Flattens the song into the parallel lists the beat view shows. Step grids, names and lengths are
 * gathered for every pattern, but row details only for the current one; without a current pattern,
 * `rows` stays unset. Entry i of each row list belongs to row i, so the lists must grow together.
 */
#include "beatsequencer/beat_model.hpp"

#include "beatsequencer/beat_edits.hpp"

namespace zorvi {

BeatModel beat_model_of(const daw::Project& project)
{
    BeatModel model;
    for (const daw::BeatPattern& pattern : project.patterns) {
        std::vector<bool> flat;
        // Only the steps within the count: the grid's flat index is row × step count + step.
        for (const auto& steps : pattern.steps)
            for (std::size_t c = 0; c < pattern.step_count; ++c) flat.push_back(c < steps.size() && steps[c] == 1);
        model.pattern_steps.push_back(std::move(flat));
        model.pattern_names.push_back(pattern.name);
        // A step counts 0.25, so 16 steps give a length of 4.
        model.pattern_lengths.push_back(static_cast<float>(static_cast<double>(pattern.step_count) * 0.25));
    }
    const daw::BeatPattern* current = current_beat_pattern(project);
    if (!current) return model;
    BeatRowsModel& rows = model.rows.emplace();
    rows.current_pattern = static_cast<std::int32_t>(project.current_pattern);
    rows.step_count = static_cast<std::int32_t>(current->step_count);
    rows.humanize = current->humanize;
    rows.swing = current->swing;
    for (const daw::BeatRow& row : current->rows) {
        rows.names.push_back(row.name);
        // A row without a sample still adds an empty name, or later names would shift to the wrong
        // rows.
        rows.sample_names.push_back(row.sample_path ? beat_sample_name(*row.sample_path) : std::string());
        rows.active.push_back(row.enabled);
        rows.solo.push_back(row.soloed);
        rows.pans.push_back(row.pan);
        rows.volumes.push_back(row.volume);
        rows.channels.push_back(row.channel);
    }
    return model;
}

}  // namespace zorvi
