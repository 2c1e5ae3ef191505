#include "import/clip_cache.hpp"
#include "import/shared_decode.hpp"

#include "store_parts.hpp"

#include <daw/audio/engine.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

namespace zorvi {
namespace {

// Main thread: joins the prefetch threads that have finished.
void join_finished_prefetches(StorePrefetches& box)
{
    std::erase_if(box.threads, [](PrefetchThread& t) {
        if (!t.finished->load(std::memory_order_acquire)) return false;
        t.thread.join();
        return true;
    });
}

// A prefetch's entry holds the record of the file's one decode (shared_decode.hpp); a failed or given-up
// decode leaves none.
void prefetch_thread(DecodeStore& store, std::string path, std::string key, std::uint32_t engine_rate, DecodeStop stop)
{
    SharedDecode file = decode_file_shared(store, path, engine_rate, stop);
    std::shared_ptr<const DecodedFile> entry = file ? std::move(*file) : nullptr;
    StorePrefetches& box = store.prefetches();
    std::unique_lock lock(box.mutex);
    const auto mine = box.in_flight.find(key);
    if (mine == box.in_flight.end() || mine->second != stop) {
        // A later prefetch of the file took its place after this one was given up: that one answers.
        lock.unlock();
        entry.reset();
        return;
    }
    box.in_flight.erase(mine);
    const bool wanted = box.abandoned.erase(key) == 0;
    // A failure leaves nothing: the drop will take the worker road, which reports it.
    if (entry && wanted) {
        box.ready.insert_or_assign(std::move(key), ClipCacheEntry{std::move(entry)});
        return;
    }
    lock.unlock();
    entry.reset();  // an abandoned file's audio is freed here, off the main thread
}

std::size_t tiles_bytes(const WaveformTiles& tiles)
{
    std::size_t bytes = 0;
    for (const PeakLevel& level : tiles.levels) bytes += (level.minima.size() + level.maxima.size()) * sizeof(float);
    return bytes;
}

std::size_t sample_bytes(const daw::SampleHandle& sample)
{
    return sample ? (sample->left.size() + sample->right.size()) * sizeof(float) : 0;
}

// Oldest first, the spares beyond the bound go.
void bound_spares(ClipCache& cache)
{
    std::vector<std::pair<std::uint64_t, std::string>> spares;
    for (const auto& [key, entry] : cache.entries)
        if (!entry.placed) spares.emplace_back(entry.arrival, key);
    if (spares.size() <= kSparePrefetches) return;
    std::sort(spares.begin(), spares.end());
    for (std::size_t i = 0; i + kSparePrefetches < spares.size(); ++i) cache.entries.erase(spares[i].second);
}

// The reply's callback: places the clip and keeps the file placed. The file is kept like a prefetched one
// that was dropped: a second drop of it, or a copy of its clip, finds it and decodes nothing.
ClipDecodeCallback keep_if_placed(const std::shared_ptr<ClipCache>& cache, const std::string& path, ClipPlace place)
{
    return [weak = std::weak_ptr(cache), path, place = std::move(place)](ClipDecodeReply reply) {
        std::shared_ptr<const DecodedFile> file = reply ? reply->file : nullptr;
        if (!place(std::move(reply)) || !file) return;
        if (const std::shared_ptr<ClipCache> held = weak.lock()) clip_cache_keep_placed(*held, path, std::move(file));
    };
}

}  // namespace

void clip_cache_connect_engine(ClipCache& cache, daw::Engine& engine)
{
    cache.engine_rate = engine.sample_rate;
    cache.hand_to_engine = [&engine](const std::string& path, daw::SampleHandle sample) {
        return daw::share_sample(engine, path, std::move(sample));
    };
}

std::string clip_cache_key(const std::string& path) { return path; }

void clip_cache_drain_inbox(ClipCache& cache)
{
    if (!cache.store) return;
    std::unordered_map<std::string, ClipCacheEntry> ready;
    {
        StorePrefetches& box = cache.store->prefetches();
        std::lock_guard lock(box.mutex);
        if (box.ready.empty()) return;
        ready.swap(box.ready);
    }
    for (auto& [key, entry] : ready) {
        // An entry already here (a placed file, whose audio the engine plays) wins over a second decode of it.
        if (cache.entries.contains(key)) continue;
        entry.arrival = ++cache.arrivals;
        cache.entries.emplace(key, std::move(entry));
    }
    bound_spares(cache);
}

bool clip_cache_lookup(ClipCache& cache, const std::string& path) { return clip_cache_find(cache, path) != nullptr; }

std::optional<ClipCacheEntry> clip_cache_get(ClipCache& cache, const std::string& path)
{
    const ClipCacheEntry* entry = clip_cache_find(cache, path);
    if (!entry) return std::nullopt;
    return *entry;
}

ClipCacheEntry* clip_cache_find(ClipCache& cache, const std::string& path)
{
    clip_cache_drain_inbox(cache);
    const auto it = cache.entries.find(clip_cache_key(path));
    return it == cache.entries.end() ? nullptr : &it->second;
}

void clip_cache_prefetch(ClipCache& cache, const std::string& path)
{
    std::string key = clip_cache_key(path);
    if (cache.entries.contains(key) || !cache.store) return;
    DecodeStore& store = *cache.store;
    StorePrefetches& box = store.prefetches();
    DecodeStop stop = new_decode_stop();
    {
        std::lock_guard lock(box.mutex);
        // However many hover events arrive, one prefetch per file at a time; hovering again wants it again. A
        // prefetch already given up may have stopped its decode: a new one takes its place (and joins that
        // decode when it is still running).
        const auto running = box.in_flight.find(key);
        if (box.ready.contains(key)) return;
        if (running != box.in_flight.end() && !running->second->load()) return;
        box.abandoned.erase(key);
        box.in_flight.insert_or_assign(key, stop);
    }
    join_finished_prefetches(box);
    try {
        box.threads.reserve(box.threads.size() + 1);  // a failed growth leaves no thread unowned
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([&store, path, key, rate = cache.engine_rate, stop, finished] {
            prefetch_thread(store, path, key, rate, stop);
            finished->store(true, std::memory_order_release);
        });
        box.threads.push_back(PrefetchThread{std::move(thread), std::move(finished)});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[import] prefetch de %s não iniciou: %s\n", clip_name_of_path(path).c_str(), e.what());
        std::lock_guard lock(box.mutex);
        box.in_flight.erase(key);
    }
}

void clip_cache_stop_prefetches(DecodeStore& store)
{
    StorePrefetches& box = store.prefetches();
    std::vector<DecodeStop> stopping;
    {
        std::lock_guard lock(box.mutex);
        for (const auto& [key, stop] : box.in_flight) {
            box.abandoned.insert(key);
            stopping.push_back(stop);
        }
    }
    for (const DecodeStop& stop : stopping) give_up_decode_request(store, stop);
    for (PrefetchThread& t : box.threads) t.thread.join();
    box.threads.clear();
}

void clip_cache_keep_placed(ClipCache& cache, const std::string& path, std::shared_ptr<const DecodedFile> file)
{
    // The engine keeps its own buffer when it already plays the file.
    if (cache.hand_to_engine && file->audio) cache.hand_to_engine(path, file->sample());
    const std::string key = clip_cache_key(path);
    const auto it = cache.entries.find(key);
    if (it != cache.entries.end() && it->second.placed) return;
    cache.entries.insert_or_assign(key, ClipCacheEntry{std::move(file), true, ++cache.arrivals});
}

void clip_cache_request(const std::shared_ptr<ClipCache>& cache, ImportContext& context, const std::string& path,
                        float tempo, ClipPlace place)
{
    const ClipCacheEntry* found = cache ? clip_cache_find(*cache, path) : nullptr;
    if (!found || !found->file->tiles) {
        clip_cache_request_decode(cache, context, path, tempo, std::move(place));
        return;
    }
    // Placing runs the project's observers: the cache's own entry may move meanwhile.
    std::shared_ptr<const DecodedFile> file = found->file;
    if (!context.queue->empty()) {
        // Behind the other files of its drop: answered in its turn by the drain, from the record held here.
        answer_clip_request(context, clip_result_from_file(path, file, tempo),
                            keep_if_placed(cache, path, std::move(place)));
        return;
    }
    if (place(clip_result_from_file(path, file, tempo))) clip_cache_keep_placed(*cache, path, std::move(file));
    // Whoever watches the store's imports settle is told by a drain, as after a worker's reply.
    if (context.tally && context.tally->settled) start_decode_drain_timer(context);
}

void clip_cache_request_decode(const std::shared_ptr<ClipCache>& cache, ImportContext& context, const std::string& path,
                               float tempo, ClipPlace place)
{
    const std::uint32_t engine_rate = cache ? cache->engine_rate : 0;
    request_clip_decode(context, path, tempo, engine_rate, keep_if_placed(cache, path, std::move(place)));
}

void clip_cache_release_spares(ClipCache& cache)
{
    std::erase_if(cache.entries, [](const auto& item) { return !item.second.placed; });
    std::unordered_map<std::string, ClipCacheEntry> ready;
    std::vector<DecodeStop> stopping;
    if (!cache.store) return;
    {
        StorePrefetches& box = cache.store->prefetches();
        std::lock_guard lock(box.mutex);
        ready.swap(box.ready);
        for (const auto& [key, stop] : box.in_flight) {
            box.abandoned.insert(key);
            stopping.push_back(stop);
        }
    }
    // The decodes stop unless a drop or a beat row still waits for them.
    for (const DecodeStop& stop : stopping) give_up_decode_request(*cache.store, stop);
    // `ready` goes here, outside the lock.
}

std::size_t clip_cache_release_unused(ClipCache& cache, const std::function<bool(const std::string&)>& in_use)
{
    return std::erase_if(cache.entries, [&](const auto& item) { return item.second.placed && !in_use(item.first); });
}

std::size_t clip_cache_bytes(const ClipCache& cache)
{
    std::size_t bytes = 0;
    const auto add = [&](const ClipCacheEntry& entry) {
        if (!entry.placed) bytes += sample_bytes(entry.file->audio);  // a placed file's audio is the engine's
        if (entry.file->tiles) bytes += tiles_bytes(*entry.file->tiles);
    };
    for (const auto& [key, entry] : cache.entries) add(entry);
    if (!cache.store) return bytes;
    StorePrefetches& box = cache.store->prefetches();
    std::lock_guard lock(box.mutex);
    for (const auto& [key, entry] : box.ready) add(entry);
    return bytes;
}

std::size_t clip_cache_prefetches_in_flight(const DecodeStore& store)
{
    StorePrefetches& box = store.prefetches();
    std::lock_guard lock(box.mutex);
    return box.in_flight.size();
}

}  // namespace zorvi
