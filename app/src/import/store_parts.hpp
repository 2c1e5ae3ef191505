// The parts of a DecodeStore (decode_store.hpp), each worked on by one file of the import room.
#pragma once

#include "import/clip_cache.hpp"
#include "import/decode_store.hpp"
#include "import/decode_worker.hpp"
#include "import/shared_decode.hpp"

#include <daw/media/decode.hpp>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorvi {

// One file being decoded at one engine rate: the requests that wait for it, each with its own stop flag, and
// once it has ended, what it gave.
struct RunningDecode {
    std::vector<DecodeStop> requests;  // null entries are never given up
    std::optional<SharedDecode> outcome;
    bool given_up = false;
};

using DecodeKey = std::pair<std::string, std::uint32_t>;

struct StoreDecodes {
    std::mutex mutex;
    std::condition_variable changed;  // an outcome arrived, a request was given up, or the store is closing
    std::map<DecodeKey, std::shared_ptr<RunningDecode>> running;
    std::map<DecodeKey, std::weak_ptr<const DecodedFile>> finished;  // weak: what nobody holds is given back
    std::uint64_t started = 0;
    bool closing = false;  // every decode stops and no new one starts
    // Taken by the first decode, on its thread, and kept until the store's threads are joined.
    std::mutex module_mutex;
    std::shared_ptr<const daw::DecodingModule> module;
};

struct PrefetchThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

// Finished prefetches, the keys still being decoded and those of them whose drag has ended, behind one mutex,
// and the prefetch threads, which the main thread alone starts and joins; the mutex is never held while another
// lock is taken.
struct StorePrefetches {
    std::mutex mutex;
    std::unordered_map<std::string, ClipCacheEntry> ready;
    std::unordered_map<std::string, DecodeStop> in_flight;  // each with its prefetch's own stop flag
    std::unordered_set<std::string> abandoned;              // in flight, and nobody wants them any more
    std::vector<PrefetchThread> threads;                    // main thread only
};

struct StoreSamples {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const SampleInfo>> entries;  // keyed by the path as asked
};

struct StoreWorker {
    std::mutex mutex;
    std::optional<Sender<DecodeJob>> jobs;  // none until the first request, and again once closed
    std::thread thread;
    WorkerStart start;  // empty: std::thread's own
    bool closed = false;
};

}  // namespace zorvi
