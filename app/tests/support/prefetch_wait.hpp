// Waiting for a decode store's prefetch threads, and a clip cache with a store of its own, for the tests of the
// rooms that link the import. Header only.
#pragma once

#include "import/clip_cache.hpp"
#include "import/decode_store.hpp"
#include "support/generous_wait.hpp"

#include <chrono>
#include <thread>

namespace zorvi::test {

// Waits, up to `limit`, for every prefetch thread of `store` to finish.
inline bool prefetches_settle(const DecodeStore& store, std::chrono::milliseconds limit = kGenerousWait)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (clip_cache_prefetches_in_flight(store) != 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A clip cache that decodes in a store of its own, closed (its threads joined) before the cache's entries go.
struct CacheWithStore : ClipCache {
    CacheWithStore() { store = &owned; }
    DecodeStore owned;
};

}  // namespace zorvi::test
