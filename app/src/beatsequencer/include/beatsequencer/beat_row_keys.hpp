// Which row of which pattern a sample load is for, kept across the edits that move rows. A load
// decodes in the background, and meanwhile rows above its own may be removed, its pattern deleted or
// another pattern made current: an index taken when the load started would then name another row.
// Every row of the song therefore has a key for as long as it exists, and the key remembers the newest
// load applied to it, so an older, slower load never lands over a newer one.
//
// Rows and patterns leave only through `remove_row` and `remove_pattern`; every other change of shape
// is taken up by `follow`, which gives appended rows and patterns keys of their own (a duplicated row
// or pattern is a new one, which no earlier load was for). Main thread only.
#pragma once

#include "beatsequencer/beat_edits.hpp"

#include <daw/core/project.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorvi {

class BeatRowKeys {
public:
    // The song's rows as they are now: rows and patterns past what is kept get new keys, kept ones past
    // the song's end go.
    void follow(const daw::Project& project);
    void remove_row(std::size_t pattern, std::size_t row);
    void remove_pattern(std::size_t pattern);

    // The key of row `row` of pattern `pattern` (after `follow`), or nothing when there is no such row.
    std::optional<std::uint64_t> key_at(const daw::Project& project, BeatRowPlace place);
    // Where the row of `key` is now, or nothing once it is gone.
    std::optional<BeatRowPlace> place_of(std::uint64_t key) const;

    // True, and remembered, when `ticket` is newer than every ticket taken for the row so far; false for
    // an older one and for a key whose row is gone. Tickets grow with the start of each load.
    bool take(std::uint64_t key, std::uint64_t ticket);
    // Marks `ticket` as the newest load started for the row: older loads still running are not wanted any more.
    void start(std::uint64_t key, std::uint64_t ticket);
    // Whether a load of `ticket` may still land: its row is there and no newer load started or landed.
    bool wants(std::uint64_t key, std::uint64_t ticket) const;

private:
    struct Row {
        std::uint64_t key = 0;
        std::uint64_t newest = 0;   // the ticket of the newest load applied to the row, 0 for none
        std::uint64_t started = 0;  // the ticket of the newest load started for it, 0 for none
    };
    Row* find(std::uint64_t key);

    std::vector<std::vector<Row>> patterns_;
    std::uint64_t next_key_ = 1;
};

}  // namespace zorvi
