/*
 * Gives tests timers that fire when told to, and temporary folders and files on the real disk. The
 * bank's factory adds one shared record per timer, and the timer it returns writes its state
 * there, so a test sees and fires through the bank what the tested code started.
 */
#include "shell_fakes.hpp"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace zorvi::test {
namespace {

class FakeTimer final : public MainTimer {
public:
    explicit FakeTimer(std::shared_ptr<TimerState> state) : state_(std::move(state)) {}
    // The right side is built before the assignment, so starts + 1 still reads the old record and
    // the count survives restarts.
    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override {
        *state_ = TimerState{true, repeating, interval, std::move(tick), state_->starts + 1};
    }
    void stop() override { state_->active = false; }
    bool active() const override { return state_->active; }

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace

TempTree::TempTree() {
    // The process id keeps parallel test programs apart, the counter the trees within one.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("zorvi-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
}

TempTree::~TempTree() {
    // The error_code overload does not report a failed removal by throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempTree::folder(const std::string& relative) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path TempTree::file(const std::string& relative, std::size_t bytes) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
}

MainTimerFactory TimerBank::factory() {
    return [list = list_] {
        list->push_back(std::make_shared<TimerState>());
        return std::make_unique<FakeTimer>(list->back());
    };
}

bool TimerBank::tick(std::size_t index) {
    TimerState& state = at(index);
    if (!state.active) return false;
    // A one-shot goes inactive before its body runs, so a restart from inside the body stays in
    // force.
    if (!state.repeating) state.active = false;
    auto tick = state.tick;  // the body may restart its own timer
    tick();
    return true;
}

std::vector<std::string> FakeExplorerView::names() const {
    std::vector<std::string> out;
    for (const ExplorerEntry& entry : entries) out.push_back(entry.name);
    return out;
}

}  // namespace zorvi::test
