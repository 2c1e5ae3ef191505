// The clip cache: decoded files ready to become clips at once. A file that hovers over the window is
// decoded ahead of time on a short-lived thread of the store's (which the main thread joins); the finished entry
// waits in the store's inbox until the main thread next looks into the cache and takes it in. A file placed as a
// clip keeps its entry while something can still use it, so it is placed at once again and never decoded twice.
//
// Memory follows use: an entry holds the file's audio only as the engine plays it (shared with the
// engine's sample cache once a clip is placed from it) and its tiles (shared with the clips' waveforms).
// Entries nothing was placed from ("spares") are at most kSparePrefetches, and all of them go when their
// drag ends; placed entries go once no clip or undo step names their file (clip_cache_release_unused).
#pragma once

#include "import/decode_store.hpp"
#include "import/decode_worker.hpp"
#include "import/shared_decode.hpp"
#include "waveform/waveform.hpp"

#include <daw/audio/buffer.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace daw {
struct Engine;
}

namespace zorvi {

// A cached file: its one decode's record (tiles, span, duration and engine buffer), held, not copied; the clips
// placed from it read its tiles, and the engine plays its buffer.
struct ClipCacheEntry {
    std::shared_ptr<const DecodedFile> file;
    bool placed = false;        // a clip was placed from it
    std::uint64_t arrival = 0;  // order of arrival, for the spares' bound
};

// Spare entries kept at the most (the newest): a drag of many files prefetches each, and holds the last few.
inline constexpr std::size_t kSparePrefetches = 3;

// Main thread only.
struct ClipCache {
    std::unordered_map<std::string, ClipCacheEntry> entries;
    // The rate decodes convert a file's audio to, the engine's; 0 (no engine) converts nothing.
    std::uint32_t engine_rate = 0;
    // Hands a placed file's audio to the engine and answers the buffer the engine plays for it (its own
    // when it already had the file). Empty without an engine.
    std::function<daw::SampleHandle(const std::string& path, daw::SampleHandle sample)> hand_to_engine;
    std::uint64_t arrivals = 0;
    // Where files are decoded: the application's store, which outlives the cache's requests. Without one
    // nothing is prefetched.
    DecodeStore* store = nullptr;
};

// Decodes convert to the engine's rate, and a placed file's audio goes to the engine's sample cache.
void clip_cache_connect_engine(ClipCache& cache, daw::Engine& engine);

// The path exactly as given: Linux paths are case-sensitive, so "Kick.wav" and "kick.wav" are two files.
std::string clip_cache_key(const std::string& path);

// All three take in the inbox first. The pointer stays valid until the cache is next changed.
bool clip_cache_lookup(ClipCache& cache, const std::string& path);
std::optional<ClipCacheEntry> clip_cache_get(ClipCache& cache, const std::string& path);
ClipCacheEntry* clip_cache_find(ClipCache& cache, const std::string& path);

// Starts decoding the file in the background unless it is cached, waiting in the inbox or already being
// decoded. Returns at once. A thread that cannot be started is logged and the prefetch skipped.
void clip_cache_prefetch(ClipCache& cache, const std::string& path);

// Moves the finished prefetches into the cache (never over an entry already there), then lets go of the
// oldest spares beyond kSparePrefetches.
void clip_cache_drain_inbox(ClipCache& cache);

// A clip was placed from the file: its record goes to the engine, which plays it from then on, and the entry
// (replacing a spare of it) is kept while the file is in use.
void clip_cache_keep_placed(ClipCache& cache, const std::string& path, std::shared_ptr<const DecodedFile> file);

// Places a clip of the file from the answer to its clip request; true when a clip was placed.
using ClipPlace = std::function<bool(ClipDecodeReply reply)>;

// A file asked for as a clip: answered at once from its entry when the cache holds it and nothing asked through
// `context` is still outstanding (so that the files of one drop are placed in the order asked), else by the
// decode worker when its reply is drained. A file `place` placed is kept placed. `cache` may be null (nothing
// is converted for an engine, nothing kept).
void clip_cache_request(const std::shared_ptr<ClipCache>& cache, ImportContext& context, const std::string& path,
                        float tempo, ClipPlace place);
// The same through the decode worker whatever the cache holds.
void clip_cache_request_decode(const std::shared_ptr<ClipCache>& cache, ImportContext& context, const std::string& path,
                               float tempo, ClipPlace place);

// The drag is over: every spare goes, those in the inbox too, and the prefetches still decoding are let go
// of as they finish (unless the file hovers again meanwhile).
void clip_cache_release_spares(ClipCache& cache);

// Lets go of every placed entry whose path `in_use` answers false for. Returns how many went.
std::size_t clip_cache_release_unused(ClipCache& cache, const std::function<bool(const std::string&)>& in_use);

// The bytes of audio and tiles the cache and the inbox hold; a placed file's audio, which the engine's
// sample cache holds too, is counted there.
std::size_t clip_cache_bytes(const ClipCache& cache);

// The store's close: every prefetch is given up and its thread joined (threads that finished are joined as
// new prefetches start). Main thread.
void clip_cache_stop_prefetches(DecodeStore& store);

// Files whose prefetch thread is still decoding.
std::size_t clip_cache_prefetches_in_flight(const DecodeStore& store);

}  // namespace zorvi
