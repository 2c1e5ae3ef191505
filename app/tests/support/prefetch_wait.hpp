// Waiting for a decode store's prefetch threads, and a clip cache with a store of its own, for the tests of the
// rooms that link the import. Header only.
#pragma once

#include "import/clip_cache.hpp"
#include "import/decode_store.hpp"
#include "support/generous_wait.hpp"
#include "support/manual_timers.hpp"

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

// What the roads that decode for a store on threads of its own (a hover's prefetch, the decode worker) start from:
// the store, a clip cache converting to 48 kHz in it, and a context whose drain a manual clock ticks.
struct StoreRoads {
    DecodeStore store;
    ClipCache cache;
    ManualClock clock;
    ImportContext context;

    StoreRoads() : context(new_import_context(clock.factory(), store))
    {
        cache.store = &store;
        cache.engine_rate = 48000;
    }
};

}  // namespace zorvi::test
