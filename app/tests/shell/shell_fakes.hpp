// Stand-ins for what the shell drives in the program: the window sides of playback and the explorer as
// plain records.
#pragma once

#include "explorer.hpp"
#include "transport_clock.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvi::test {

// Keeps the last value written and a write count for each setter. The count tells a repeated write
// of the same value from no write at all, and the odd start values show whether a setter was
// called.
struct FakeTransportView : TransportView {
    void set_playhead_seconds(float s) override { seconds = s, ++seconds_writes; }
    void set_playhead_tick(std::int32_t t) override { tick = t, ++tick_writes; }
    void set_bpm(std::int32_t b) override { bpm = b, ++bpm_writes; }
    std::int32_t step_count() const override { return steps; }
    void set_playing_step(std::int32_t s) override { playing_step = s, ++step_writes; }

    float seconds = -1;
    std::int32_t tick = -1;
    std::int32_t bpm = -1;
    // What step_count() reports; a test changes it to stand for a pattern of another length.
    std::int32_t steps = 16;
    std::int32_t playing_step = -99;
    int seconds_writes = 0, tick_writes = 0, bpm_writes = 0, step_writes = 0;
};

// Getters hand back what the setters stored, so the explorer reads its own path and history back
// as from a window. A test may also fill these fields directly beforehand.
struct FakeExplorerView : ExplorerView {
    std::string path() const override { return shown_path; }
    void set_path(const std::string& p) override { shown_path = p; }
    // The one setter here that counts its calls.
    void set_entries(std::vector<ExplorerEntry> e) override { entries = std::move(e), ++entry_writes; }
    std::vector<std::string> history() const override { return shown_history; }
    void set_history(std::vector<std::string> h) override { shown_history = std::move(h); }
    std::int32_t history_index() const override { return index; }
    void set_history_index(std::int32_t i) override { index = i; }
    void set_can_go_up(bool can) override { can_go_up = can; }
    std::string search_text() const override { return search; }

    std::vector<std::string> names() const;

    std::string shown_path;
    std::vector<ExplorerEntry> entries;
    std::vector<std::string> shown_history;
    std::int32_t index = -1;
    bool can_go_up = false;
    // No setter writes this: the test plays the user typing.
    std::string search;
    int entry_writes = 0;
};

}  // namespace zorvi::test
