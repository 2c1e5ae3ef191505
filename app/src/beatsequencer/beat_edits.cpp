/*
 * Edits the song's beat patterns in place. Row and step edits go through the current pattern,
 * whose index is checked first; the sample setter takes a pattern and row of its own. A missing
 * target changes nothing. A pattern holds its rows and their step lists as two parallel vectors,
 * and its step count says how much of each list is shown, so a list may be longer. Marking the
 * song dirty and showing it again are left to the caller.
 */
#include "beatsequencer/beat_edits.hpp"

#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvi {
namespace {

// std::clamp would hand NaN back unchanged, so it is replaced first: by 0 where the range has 0
// strictly inside, as for pan's −1 to 1, else by the low end, as for volume.
float clamped(float value, float low, float high)
{
    if (std::isnan(value)) return low < 0 && high > 0 ? 0.0f : low;
    return std::clamp(value, low, high);
}

// Every step list of the pattern at least `count` long, new steps silent; none is cut, so that a count
// made smaller and then larger again gives back the steps it hid.
void fit_rows(daw::BeatPattern& pattern, std::size_t count)
{
    pattern.steps.resize(pattern.rows.size());
    for (auto& steps : pattern.steps)
        if (steps.size() < count) steps.resize(count, 0);
}

// A row counts only when it has both an entry in `rows` and a step list, so the result may index
// either vector.
std::optional<std::size_t> row_index(const daw::BeatPattern& pattern, std::int64_t row)
{
    if (row < 0 || static_cast<std::uint64_t>(row) >= pattern.rows.size() ||
        static_cast<std::uint64_t>(row) >= pattern.steps.size())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

}  // namespace

daw::BeatPattern* current_beat_pattern(daw::Project& project)
{
    return project.current_pattern < project.patterns.size() ? &project.patterns[project.current_pattern] : nullptr;
}

const daw::BeatPattern* current_beat_pattern(const daw::Project& project)
{
    return project.current_pattern < project.patterns.size() ? &project.patterns[project.current_pattern] : nullptr;
}

daw::BeatRow* current_beat_row(daw::Project& project, std::int64_t row)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern || row < 0 || static_cast<std::uint64_t>(row) >= pattern->rows.size()) return nullptr;
    return &pattern->rows[static_cast<std::size_t>(row)];
}

const daw::BeatRow* current_beat_row(const daw::Project& project, std::int64_t row)
{
    // The cast lets both overloads share one lookup, which only reads; the result is const again.
    return current_beat_row(const_cast<daw::Project&>(project), row);
}

daw::BeatRow* beat_row_at(daw::Project& project, BeatRowPlace at)
{
    if (at.pattern >= project.patterns.size() || at.row >= project.patterns[at.pattern].rows.size()) return nullptr;
    return &project.patterns[at.pattern].rows[at.row];
}

// Splits the grid's row × step count + step: with 16 steps, 35 is row 2, step 3. A count of 0 is
// divided by as 1.
FlatStep decode_flat_step(std::int32_t flat_index, std::uint32_t step_count)
{
    const std::uint64_t stride = step_count == 0 ? 1 : step_count;
    // Widened as a signed number first, then read as unsigned: −1 is 2^64 − 1, far past every row.
    const auto flat = static_cast<std::uint64_t>(static_cast<std::int64_t>(flat_index));
    return {flat / stride, flat % stride};
}

// Returns the row to sound, or nothing when the step was switched off. The row comes back even
// where the grid has no such step, so the caller has to look it up again. With 16 steps, index −1
// gives row 2^60 − 1, whose low 32 bits read as −1, and nothing is returned.
std::optional<std::int64_t> toggle_beat_step(daw::Project& project, std::int32_t flat_index, bool on)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    const FlatStep at = decode_flat_step(flat_index, pattern ? pattern->step_count : 16);
    if (pattern && at.row < pattern->steps.size() && at.step < pattern->steps[at.row].size())
        pattern->steps[at.row][at.step] = on ? 1 : 0;
    const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(at.row));
    if (!on || row < 0) return std::nullopt;
    return row;
}

void clear_beat_pattern(daw::Project& project)
{
    if (daw::BeatPattern* pattern = current_beat_pattern(project))
        for (auto& steps : pattern->steps) std::fill(steps.begin(), steps.end(), 0);
}

void clear_beat_row(daw::Project& project, std::int64_t row)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern) return;
    if (const auto index = row_index(*pattern, row)) {
        auto& steps = pattern->steps[*index];
        std::fill(steps.begin(), steps.end(), 0);
    }
}

bool remove_current_beat_row(daw::Project& project, std::int64_t row)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern || row < 0) return false;
    return daw::remove_beat_row(*pattern, static_cast<std::size_t>(row));
}

void duplicate_current_beat_row(daw::Project& project, std::int64_t row)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (pattern && row >= 0) daw::duplicate_beat_row(*pattern, static_cast<std::size_t>(row));
}

// The last remaining pattern is never deleted. The index stays put and so names the pattern that
// followed, unless the end of the list was erased: of 3 patterns with index 2 current, it becomes
// 1.
bool delete_current_beat_pattern(daw::Project& project)
{
    const std::size_t n = project.patterns.size();
    if (n <= 1 || project.current_pattern >= n) return false;
    project.patterns.erase(project.patterns.begin() + static_cast<std::ptrdiff_t>(project.current_pattern));
    if (project.current_pattern >= n - 1) project.current_pattern = n - 2;
    return true;
}

bool select_beat_pattern(daw::Project& project, std::int64_t index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= project.patterns.size()) return false;
    project.current_pattern = static_cast<std::uint64_t>(index);
    return true;
}

// The range is checked before the narrowing cast, and the lists are lengthened once the count is
// set, so each covers it.
bool set_beat_step_count(daw::Project& project, std::int64_t steps)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern || steps < kMinBeatStepCount || steps > kMaxBeatStepCount) return false;
    pattern->step_count = static_cast<std::uint32_t>(steps);
    fit_rows(*pattern, pattern->step_count);
    return true;
}

// Silent steps enter at the front and the shown ones move right; those pushed past the step count
// are lost. With 16 steps and a count of 4, steps 0–11 move to 4–15, while the old 12–15 rotate to
// the front and are cleared there. Steps hidden beyond the count keep their places.
void insert_beat_steps(daw::Project& project, std::int64_t count)
{
    daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern || count <= 0) return;
    const auto k = static_cast<std::size_t>(std::min<std::int64_t>(count, pattern->step_count));
    for (auto& steps : pattern->steps) {
        const auto shown =
            steps.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(pattern->step_count, steps.size()));
        // Capped by the row's own length too, since a short list has fewer steps to rotate than
        // the pattern shows.
        const auto shift =
            static_cast<std::ptrdiff_t>(std::min<std::size_t>(k, static_cast<std::size_t>(shown - steps.begin())));
        std::rotate(steps.begin(), shown - shift, shown);
        std::fill(steps.begin(), steps.begin() + shift, 0);
    }
}

void set_beat_humanize(daw::Project& project, float value)
{
    if (daw::BeatPattern* pattern = current_beat_pattern(project)) pattern->humanize = clamped(value, 0.0f, 1.0f);
}

void set_beat_swing(daw::Project& project, float value)
{
    if (daw::BeatPattern* pattern = current_beat_pattern(project)) pattern->swing = clamped(value, 0.0f, 1.0f);
}

bool set_beat_row_param(daw::Project& project, std::string_view key, std::int64_t row, float value)
{
    daw::BeatRow* target = current_beat_row(project, row);
    if (!target) return false;
    if (key == "pan") {
        target->pan = clamped(value, -1.0f, 1.0f);
    } else if (key == "volume") {
        target->volume = clamped(value, 0.0f, 1.5f);
    } else if (key == "channel") {
        // Rounded before the clamp, so 15.6 becomes 16 and then 15. NaN is turned into 0 before
        // the cast, which is undefined for it.
        target->channel = static_cast<std::int32_t>(clamped(std::round(value), 0.0f, 15.0f));
    } else if (key == "active") {
        target->enabled = value >= 0.5f;
    } else if (key == "solo") {
        target->soloed = value >= 0.5f;
    } else {
        return false;
    }
    return true;
}

std::optional<CopiedBeatRow> copy_beat_row(const daw::Project& project, std::int64_t row)
{
    const daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern) return std::nullopt;
    // A negative row copies row 0.
    const auto index = row_index(*pattern, std::max<std::int64_t>(row, 0));
    if (!index) return std::nullopt;
    return CopiedBeatRow{pattern->steps[*index], pattern->rows[*index]};
}

std::optional<daw::BeatPattern> copy_beat_pattern(const daw::Project& project)
{
    const daw::BeatPattern* pattern = current_beat_pattern(project);
    if (!pattern) return std::nullopt;
    return *pattern;
}

// An empty path takes the sample away but leaves the row's name. Otherwise the name is the one
// given, if not empty, else the file's stem; without a stem the old name stays.
bool set_beat_row_sample(daw::Project& project, BeatRowPlace at, const std::string& path,
                         const std::optional<std::string>& name)
{
    daw::BeatRow* target = beat_row_at(project, at);
    if (!target) return false;
    if (path.empty()) {
        target->sample_path.reset();
        return true;
    }
    target->sample_path = path;
    if (name && !name->empty())
        target->name = *name;
    else if (auto stem = daw::file_stem(path))
        target->name = std::move(*stem);
    return true;
}

std::string beat_sample_name(std::string_view path) { return daw::file_stem(path).value_or(std::string(path)); }

}  // namespace zorvi
