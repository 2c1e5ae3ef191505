// Stand-ins for what the shell drives in the program: main-thread timers ticked by hand, one state per
// timer, and the window sides of playback and the explorer as plain records.
#pragma once

#include "explorer.hpp"
#include "main_timer.hpp"
#include "transport_clock.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvi::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path folder(const std::string& relative) const;                       // created
    std::filesystem::path file(const std::string& relative, std::size_t bytes = 0) const;  // written

private:
    std::filesystem::path root_;
};

struct TimerState {
    bool active = false;
    bool repeating = false;
    std::chrono::milliseconds interval{0};
    std::function<void()> tick;
    int starts = 0;
};

// Every timer the factory makes gets a state of its own, in order of creation.
class TimerBank {
public:
    MainTimerFactory factory();
    TimerState& at(std::size_t index) { return *timers_.at(index); }
    std::size_t size() const { return timers_.size(); }
    // One tick of timer `index` when it runs; false when it does not.
    bool tick(std::size_t index);

private:
    std::shared_ptr<std::vector<std::shared_ptr<TimerState>>> list_ =
        std::make_shared<std::vector<std::shared_ptr<TimerState>>>();
    std::vector<std::shared_ptr<TimerState>>& timers_ = *list_;
};

struct FakeTransportView : TransportView {
    void set_playhead_seconds(float s) override { seconds = s, ++seconds_writes; }
    void set_playhead_tick(std::int32_t t) override { tick = t, ++tick_writes; }
    void set_bpm(std::int32_t b) override { bpm = b, ++bpm_writes; }
    std::int32_t step_count() const override { return steps; }
    void set_playing_step(std::int32_t s) override { playing_step = s, ++step_writes; }

    float seconds = -1;
    std::int32_t tick = -1;
    std::int32_t bpm = -1;
    std::int32_t steps = 16;
    std::int32_t playing_step = -99;
    int seconds_writes = 0, tick_writes = 0, bpm_writes = 0, step_writes = 0;
};

struct FakeExplorerView : ExplorerView {
    std::string path() const override { return shown_path; }
    void set_path(const std::string& p) override { shown_path = p; }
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
    std::string search;
    int entry_writes = 0;
};

}  // namespace zorvi::test
