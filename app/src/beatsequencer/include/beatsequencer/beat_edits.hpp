// The beat sequencer's edits of the song's current pattern, as its handlers apply them: plain functions
// over the project, none of them undoable (the caller marks the song dirty). A row or pattern index
// that names nothing is ignored silently. Every pattern keeps one step list per row, each of at least
// `step_count` bytes, 0 or 1: the steps past the count are kept, unseen and unheard, for when the count
// grows again. The project always keeps at least one pattern and every pattern a row.
#pragma once

#include <daw/core/project.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

// The step counts a pattern may have; the interface's globals offer the same range.
inline constexpr std::int64_t kMinBeatStepCount = 1;
inline constexpr std::int64_t kMaxBeatStepCount = 256;

daw::BeatPattern* current_beat_pattern(daw::Project& project);
const daw::BeatPattern* current_beat_pattern(const daw::Project& project);
// Row `row` of the current pattern; null for a negative row or one past the end.
daw::BeatRow* current_beat_row(daw::Project& project, std::int64_t row);
const daw::BeatRow* current_beat_row(const daw::Project& project, std::int64_t row);

// A row of any pattern, current or not.
struct BeatRowPlace {
    std::size_t pattern = 0;
    std::size_t row = 0;
    bool operator==(const BeatRowPlace&) const = default;
};
// The row at `at`, or null when that pattern or row does not exist.
daw::BeatRow* beat_row_at(daw::Project& project, BeatRowPlace at);

// Where a flat step index of the grid points: row × stride + step, with the current pattern's step
// count as the stride (16 without a pattern, 1 for a count of 0). The index is read as unsigned, so a
// negative one lands far past every row.
struct FlatStep {
    std::uint64_t row = 0;
    std::uint64_t step = 0;
};
FlatStep decode_flat_step(std::int32_t flat_index, std::uint32_t step_count);

// Sets one step on or off. The row whose sample should sound is returned when `on` is true and the
// decoded row, read as a signed 32-bit number, is not negative: switching a step on sounds its row
// even when it was already on.
std::optional<std::int64_t> toggle_beat_step(daw::Project& project, std::int32_t flat_index, bool on);

void clear_beat_pattern(daw::Project& project);
void clear_beat_row(daw::Project& project, std::int64_t row);
bool remove_current_beat_row(daw::Project& project, std::int64_t row);
void duplicate_current_beat_row(daw::Project& project, std::int64_t row);

// Removes the current pattern while more than one exists; the one that followed becomes current, or the
// new last one when the last was removed.
bool delete_current_beat_pattern(daw::Project& project);
bool select_beat_pattern(daw::Project& project, std::int64_t index);

// The pattern shows and plays `steps` steps: a shorter row is extended with silent steps, a longer one
// keeps its steps past the count. A count outside 1 … 256 is refused.
bool set_beat_step_count(daw::Project& project, std::int64_t steps);

// Every row's shown steps shifted later by k = min(count, step count) steps: k silent steps at the
// start, the last k shown dropped; the steps past the count stay. Nothing for a count of 0 or less.
void insert_beat_steps(daw::Project& project, std::int64_t count);

// Stored clamped to 0 … 1 (a value that is not a number stores 0).
void set_beat_humanize(daw::Project& project, float value);
void set_beat_swing(daw::Project& project, float value);

// One field of a row by key, exact and case-sensitive: "pan" −1 … 1, "volume" 0 … 1.5, "channel"
// rounded (halves away from zero) to 0 … 15, "active" and "solo" on from 0.5. An unknown key, a
// negative row or a row past the end changes nothing (false).
bool set_beat_row_param(daw::Project& project, std::string_view key, std::int64_t row, float value);

// Copies for the clipboards: nothing when there is nothing to copy. The row is max(row, 0).
struct CopiedBeatRow {
    std::vector<std::uint8_t> steps;
    daw::BeatRow row;
};
std::optional<CopiedBeatRow> copy_beat_row(const daw::Project& project, std::int64_t row);
std::optional<daw::BeatPattern> copy_beat_pattern(const daw::Project& project);

// A sample path stored in the row at `at`, the row renamed after the sample: `name` when given, else the
// path's stem (the name stays when the path has no last ordinary component). An empty path clears the
// row's sample and keeps its name. False for a row that does not exist.
bool set_beat_row_sample(daw::Project& project, BeatRowPlace at, const std::string& path,
                         const std::optional<std::string>& name = std::nullopt);

// The file's stem (daw::file_stem), or the whole path text when there is none.
std::string beat_sample_name(std::string_view path);

}  // namespace zorvi
