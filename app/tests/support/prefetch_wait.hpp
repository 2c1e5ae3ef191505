// Waiting for the clip cache's prefetch threads, for the tests of the rooms that link the import. Header only.
#pragma once

#include "import/clip_cache.hpp"
#include "support/generous_wait.hpp"

#include <chrono>
#include <thread>

namespace zorvi::test {

// Waits, up to `limit`, for every prefetch thread to finish.
inline bool prefetches_settle(std::chrono::milliseconds limit = kGenerousWait)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (clip_cache_prefetches_in_flight() != 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace zorvi::test
