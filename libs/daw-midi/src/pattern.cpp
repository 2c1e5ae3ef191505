/*
 * Builds and edits step patterns as plain values, keeping the step lists and row settings
 * parallel: a new pattern sizes both from one row count, and removing or duplicating a row touches
 * the same index in both. Indices are checked before anything changes, so a refused call leaves
 * its arguments as they were.
 */
#include <daw/midi/pattern.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace daw {

namespace {

constexpr std::array<std::string_view, 8> kDrumNames = {"Kick",     "Snare", "Clap",   "Closed Hat",
                                                        "Open Hat", "Tom",   "Cymbal", "Perc"};

}  // namespace

BeatPattern beat_pattern_new(std::string name, std::size_t row_count, std::uint32_t step_count)
{
    BeatPattern pattern;
    pattern.name = std::move(name);
    pattern.step_count = step_count;
    pattern.steps.assign(row_count, std::vector<std::uint8_t>(step_count, 0));
    pattern.rows = default_beat_rows(0, row_count);
    return pattern;
}

std::vector<BeatRow> default_beat_rows(std::size_t first, std::size_t end)
{
    std::vector<BeatRow> rows;
    for (std::size_t i = first; i < end; ++i) {
        BeatRow row;
        // The name depends on the absolute index, not on the place in the returned list: first 7
        // and end 9 give "Perc" and "Track 9".
        row.name = i < kDrumNames.size() ? std::string(kDrumNames[i]) : "Track " + std::to_string(i + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool remove_beat_row(BeatPattern& pattern, std::size_t index)
{
    if (index >= pattern.rows.size() || pattern.rows.size() <= 1) return false;
    const auto at = static_cast<std::ptrdiff_t>(index);
    pattern.rows.erase(pattern.rows.begin() + at);
    // The check above covers only rows; erasing past the end of a shorter steps list would be
    // undefined behaviour.
    if (index < pattern.steps.size()) pattern.steps.erase(pattern.steps.begin() + at);
    return true;
}

void duplicate_beat_row(BeatPattern& pattern, std::size_t index)
{
    if (index >= pattern.rows.size() || index >= pattern.steps.size()) return;
    // Copy first: appending may move the vector's storage under a reference to its own element.
    std::vector<std::uint8_t> steps = pattern.steps[index];
    BeatRow row = pattern.rows[index];
    pattern.steps.push_back(std::move(steps));
    pattern.rows.push_back(std::move(row));
}

void duplicate_current_pattern(std::vector<BeatPattern>& patterns, std::uint64_t& current)
{
    if (current >= patterns.size()) return;
    BeatPattern copy = patterns[current];
    // Numbered by its place in the list, never a name another pattern has: copies of copies stay told apart.
    const auto taken = [&patterns](const std::string& name) {
        return std::any_of(patterns.begin(), patterns.end(), [&name](const BeatPattern& p) { return p.name == name; });
    };
    // The copy counts itself: with two patterns the search starts at 3, and moves on to 4 if
    // "Pattern 3" is taken. It ends because the list holds finitely many names.
    std::size_t number = patterns.size() + 1;
    while (taken("Pattern " + std::to_string(number))) ++number;
    copy.name = "Pattern " + std::to_string(number);
    patterns.push_back(std::move(copy));
    current = patterns.size() - 1;
}

}  // namespace daw
