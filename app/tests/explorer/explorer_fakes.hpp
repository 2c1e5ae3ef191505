// Stand-ins for what the shell gives the explorer in the program: the window side as a plain record, and
// the main thread's event loop as a queue of posted answers that the test runs itself.
#pragma once

#include "explorer/explorer.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace zorvi::test {

struct FakeExplorerView : ExplorerView {
    std::string path() const override { return shown_path; }
    void set_path(const std::string& p) override { shown_path = p, paths_shown.push_back(p); }
    void set_entries(ExplorerRows rows) override;
    void add_entries(ExplorerRows rows) override;
    void set_examined(std::shared_ptr<const ExplorerListing> listing) override;
    std::vector<std::string> history() const override { return shown_history; }
    void set_history(std::vector<std::string> h) override { shown_history = std::move(h); }
    std::int32_t history_index() const override { return index; }
    void set_history_index(std::int32_t i) override { index = i; }
    void set_can_go_up(bool can) override { can_go_up = can; }
    std::string search_text() const override { return search; }
    void set_message(const std::string& text) override { message = text, ++answers; }

    std::vector<std::string> names() const;

    std::string shown_path;
    std::vector<std::string> paths_shown;  // every path written, in order
    std::vector<ExplorerEntry> entries;
    ExplorerRows rows;  // what `entries` was made from
    std::vector<std::string> shown_history;
    std::int32_t index = -1;
    bool can_go_up = false;
    std::string search;
    std::string message;
    int entry_writes = 0;
    int examined_writes = 0;
    int added_writes = 0;  // the whole listing of a folder whose first part was shown
    int answers = 0;       // writes of the rows or of the message: each answer the explorer applies makes one
};

// The main thread's queue: the explorer's thread posts, the test runs what was posted.
class PostedAnswers {
public:
    MainThreadPost post();
    // Runs posted functions, waiting for them, until `done` holds; false when it still does not after the
    // generous wait.
    bool run_until(const std::function<bool()>& done);
    // Waits, running nothing, until `count` functions wait in the queue; false when they do not come.
    bool wait_for_posts(std::size_t count);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace zorvi::test
