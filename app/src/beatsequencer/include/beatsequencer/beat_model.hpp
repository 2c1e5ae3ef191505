// What the beat sequencer panel shows of the song, as the application hands it over after every
// structural edit: one list per pattern property and, for the current pattern, its scalars and one
// parallel list per row property (entry i of each describes row i).
#pragma once

#include <daw/core/project.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvi {

struct BeatRowsModel {
    std::int32_t current_pattern = 0;
    std::int32_t step_count = 16;
    float humanize = 0;
    float swing = 0;
    std::vector<std::string> names;
    std::vector<std::string> sample_names;  // the sample's stem, "" without one
    std::vector<bool> active;
    std::vector<bool> solo;
    std::vector<float> pans;
    std::vector<float> volumes;
    std::vector<std::int32_t> channels;
};

struct BeatModel {
    // Per pattern, its steps row after row: row r, step c at r × step count + c.
    std::vector<std::vector<bool>> pattern_steps;
    std::vector<std::string> pattern_names;
    std::vector<float> pattern_lengths;  // beats: four steps to a beat
    // Absent when the current pattern index names no pattern: the shown rows then stay as they were.
    std::optional<BeatRowsModel> rows;
};

BeatModel beat_model_of(const daw::Project& project);

}  // namespace zorvi
