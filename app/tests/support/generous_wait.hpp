#pragma once
// How long a test waits for something another thread (or the event loop) does before calling it failed.
// The limit only ends a wait that failed; a wait that succeeds returns as soon as its condition holds.
// A short limit fails healthy tests on a loaded machine: a decode that takes 3 s alone took over 10 s
// under `ctest -j`.

#include <chrono>
#include <functional>
#include <thread>

namespace zorvi::test {

inline constexpr int kGenerousWaitMs = 120'000;
inline constexpr std::chrono::milliseconds kGenerousWait{kGenerousWaitMs};

// Looks at `done` every millisecond, without an event loop, until it holds (true) or the generous limit passes.
inline bool poll_until(const std::function<bool()>& done)
{
    const auto limit = std::chrono::steady_clock::now() + kGenerousWait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zorvi::test
