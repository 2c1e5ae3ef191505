// The clip cache: decoded files waiting to become clips at once. A file that hovers over the window is
// decoded ahead of time on a short-lived thread of its own; the finished entry waits in a process-wide
// inbox until the main thread next looks into the cache and takes it in.
#pragma once

#include "waveform/waveform.hpp"

#include <daw/media/decode.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace zorvi {

struct ClipCacheEntry {
    std::string name;  // clip name of the path
    // Of all the file's mono samples. Like the audio, shared by every copy of the entry and read by every
    // clip placed from it: a drop copies neither.
    std::shared_ptr<const WaveformTiles> tiles;
    std::shared_ptr<const daw::DecodedAudio> audio;
    float duration = 0;  // seconds
};

// Main thread only. Entries are never dropped.
struct ClipCache {
    std::unordered_map<std::string, ClipCacheEntry> entries;
};

// The path exactly as given: Linux paths are case-sensitive, so "Kick.wav" and "kick.wav" are two files.
std::string clip_cache_key(const std::string& path);

// Both take in the inbox first.
bool clip_cache_lookup(ClipCache& cache, const std::string& path);
std::optional<ClipCacheEntry> clip_cache_get(ClipCache& cache, const std::string& path);

// Starts decoding the file in the background unless it is cached, waiting in the inbox or already being
// decoded. Returns at once. A thread that cannot be started is logged and the prefetch skipped.
void clip_cache_prefetch(ClipCache& cache, const std::string& path);

void clip_cache_drain_inbox(ClipCache& cache);

// Files whose prefetch thread is still decoding.
std::size_t clip_cache_prefetches_in_flight();

}  // namespace zorvi
