/*
 * Stands in for the explorer's window and for the main thread's queue. The view keeps the rows it
 * is given, copies them out as plain entries and counts each kind of write. Posted answers wait in
 * a mutex-guarded queue until the test thread runs them, so the test decides when they take
 * effect.
 */
#include "explorer_fakes.hpp"

#include "support/generous_wait.hpp"

#include <chrono>

namespace zorvi::test {

void FakeExplorerView::set_entries(ExplorerRows shown)
{
    rows = std::move(shown);
    entries.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) entries.push_back(rows[i]);
    ++entry_writes;
    ++answers;
}

void FakeExplorerView::add_entries(ExplorerRows shown)
{
    set_entries(std::move(shown));
    // Takes back the count set_entries made, so an addition counts as one answer but not as a full
    // write.
    --entry_writes;
    ++added_writes;
}

void FakeExplorerView::set_examined(std::shared_ptr<const ExplorerListing> listing)
{
    rows.listing = std::move(listing);
    entries.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) entries.push_back(rows[i]);
    ++examined_writes;
    ++answers;
}

std::vector<std::string> FakeExplorerView::names() const
{
    std::vector<std::string> out;
    for (const ExplorerEntry& entry : entries) out.push_back(entry.name);
    return out;
}

MainThreadPost PostedAnswers::post()
{
    return [this](std::function<void()> run) {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(run));
        posted_.notify_all();
    };
}

bool PostedAnswers::run_until(const std::function<bool()>& done)
{
    // One deadline covers the whole call, not each answer.
    const auto limit = std::chrono::steady_clock::now() + kGenerousWait;
    while (!done()) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_until(lock, limit, [this] { return !queue_.empty(); })) return false;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the mutex released, so an answer may post another without deadlock.
        next();
    }
    return true;
}

bool PostedAnswers::wait_for_posts(std::size_t count)
{
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, kGenerousWait, [&] { return queue_.size() >= count; });
}

}  // namespace zorvi::test
