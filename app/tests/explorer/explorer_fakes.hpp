// A stand-in for what the shell drives in the program: the window side of the explorer as a plain record.
#pragma once

#include "explorer/explorer.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvi::test {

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
