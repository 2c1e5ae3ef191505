/*
 * Gives each beat row a key that stays with it while its position changes, so a load that ends
 * late can find its row or learn that it is gone. Tickets order the loads of a row: `started`
 * holds the newest begun, `newest` the newest accepted.
 */
#include "beatsequencer/beat_row_keys.hpp"

#include <algorithm>

namespace zorvi {

// Adds and drops keys only at the end. A removal elsewhere must be told through the remove methods
// before the next call: if the middle of keys 1, 2, 3 went untold, the third row would inherit key
// 2.
void BeatRowKeys::follow(const daw::Project& project)
{
    patterns_.resize(project.patterns.size());
    for (std::size_t p = 0; p < patterns_.size(); ++p) {
        std::vector<Row>& rows = patterns_[p];
        const std::size_t count = project.patterns[p].rows.size();
        if (rows.size() > count) rows.resize(count);
        while (rows.size() < count) rows.push_back(Row{next_key_++, 0});
    }
}

void BeatRowKeys::remove_row(std::size_t pattern, std::size_t row)
{
    if (pattern < patterns_.size() && row < patterns_[pattern].size())
        patterns_[pattern].erase(patterns_[pattern].begin() + static_cast<std::ptrdiff_t>(row));
}

void BeatRowKeys::remove_pattern(std::size_t pattern)
{
    if (pattern < patterns_.size()) patterns_.erase(patterns_.begin() + static_cast<std::ptrdiff_t>(pattern));
}

std::optional<std::uint64_t> BeatRowKeys::key_at(const daw::Project& project, BeatRowPlace place)
{
    follow(project);
    if (place.pattern >= patterns_.size() || place.row >= patterns_[place.pattern].size()) return std::nullopt;
    return patterns_[place.pattern][place.row].key;
}

std::optional<BeatRowPlace> BeatRowKeys::place_of(std::uint64_t key) const
{
    for (std::size_t p = 0; p < patterns_.size(); ++p)
        for (std::size_t r = 0; r < patterns_[p].size(); ++r)
            if (patterns_[p][r].key == key) return BeatRowPlace{p, r};
    return std::nullopt;
}

bool BeatRowKeys::take(std::uint64_t key, std::uint64_t ticket)
{
    Row* row = find(key);
    if (!row || ticket <= row->newest) return false;
    row->newest = ticket;
    return true;
}

void BeatRowKeys::start(std::uint64_t key, std::uint64_t ticket)
{
    if (Row* row = find(key)) row->started = std::max(row->started, ticket);
}

// A load begun as ticket 5 makes ticket 4 unwanted at once, though 5 has not landed; 5 itself
// stays wanted until taken.
bool BeatRowKeys::wants(std::uint64_t key, std::uint64_t ticket) const
{
    const std::optional<BeatRowPlace> at = place_of(key);
    if (!at) return false;
    const Row& row = patterns_[at->pattern][at->row];
    return ticket > row.newest && ticket >= row.started;
}

// The pointer holds only until rows or patterns are added or removed.
BeatRowKeys::Row* BeatRowKeys::find(std::uint64_t key)
{
    const std::optional<BeatRowPlace> at = place_of(key);
    return at ? &patterns_[at->pattern][at->row] : nullptr;
}

}  // namespace zorvi
