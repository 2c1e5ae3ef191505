#include "import/clip_cache.hpp"

#include "import/decode_worker.hpp"

#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace zorvi {
namespace {

// Finished prefetches and the keys still being decoded, behind one mutex. Process-wide; never held while
// another lock is taken.
struct Inbox {
    std::mutex mutex;
    std::unordered_map<std::string, ClipCacheEntry> ready;
    std::unordered_set<std::string> in_flight;
};

Inbox& inbox() {
    static Inbox box;
    return box;
}

// The entry a prefetch thread builds: nothing when decoding fails.
std::optional<ClipCacheEntry> build_clip_cache_entry(const std::string& path) {
    auto audio = daw::decode_audio_file(path);
    if (!audio) return std::nullopt;
    ClipCacheEntry entry;
    entry.name = clip_name_of_path(path);
    entry.tiles = std::make_shared<const WaveformTiles>(WaveformTiles{peaks_for_clip(audio->mono), audio->mono.size()});
    entry.duration = audio->duration_s;
    entry.audio = std::make_shared<const daw::DecodedAudio>(std::move(*audio));
    return entry;
}

void prefetch_thread(std::string path, std::string key) {
    std::optional<ClipCacheEntry> entry = build_clip_cache_entry(path);
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    box.in_flight.erase(key);
    if (!entry) return;  // the drop will take the worker road, which reports the failure
    box.ready.insert_or_assign(std::move(key), std::move(*entry));
}

}  // namespace

std::string clip_cache_key(const std::string& path) { return path; }

void clip_cache_drain_inbox(ClipCache& cache) {
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    for (auto& [key, entry] : box.ready) cache.entries.insert_or_assign(key, std::move(entry));
    box.ready.clear();
}

bool clip_cache_lookup(ClipCache& cache, const std::string& path) {
    clip_cache_drain_inbox(cache);
    return cache.entries.contains(clip_cache_key(path));
}

std::optional<ClipCacheEntry> clip_cache_get(ClipCache& cache, const std::string& path) {
    clip_cache_drain_inbox(cache);
    const auto it = cache.entries.find(clip_cache_key(path));
    if (it == cache.entries.end()) return std::nullopt;
    return it->second;
}

void clip_cache_prefetch(ClipCache& cache, const std::string& path) {
    std::string key = clip_cache_key(path);
    if (cache.entries.contains(key)) return;
    Inbox& box = inbox();
    {
        std::lock_guard lock(box.mutex);
        // However many hover events arrive, one decode per file at a time.
        if (box.ready.contains(key) || box.in_flight.contains(key)) return;
        box.in_flight.insert(key);
    }
    try {
        std::thread(prefetch_thread, path, key).detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "[import] prefetch de %s não iniciou: %s\n", clip_name_of_path(path).c_str(), e.what());
        std::lock_guard lock(box.mutex);
        box.in_flight.erase(key);
    }
}

std::size_t clip_cache_prefetches_in_flight() {
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    return box.in_flight.size();
}

}  // namespace zorvi
