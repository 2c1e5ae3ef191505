#pragma once
// How long a test waits for something another thread (or the event loop) does before calling it failed.
// The limit only ends a wait that failed; a wait that succeeds returns as soon as its condition holds.
// A short limit fails healthy tests on a loaded machine: a decode that takes 3 s alone took over 10 s
// under `ctest -j`.

#include <chrono>

namespace zorvi::test {

inline constexpr int kGenerousWaitMs = 120'000;
inline constexpr std::chrono::milliseconds kGenerousWait{kGenerousWaitMs};

}  // namespace zorvi::test
