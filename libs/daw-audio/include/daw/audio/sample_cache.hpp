#pragma once
// The sample cache: every path looked up so far with its loaded buffer or the fact that loading failed, so that
// each file is decoded once while something uses it. Main thread only, behind the engine's cache mutex.
//
// The cache keeps a reference to every buffer it handed out until nothing else holds one: an entry that is let
// go of leaves its buffer in `released`, which the main thread frees once the snapshots, triggers and voices that
// read it have let go too. That is what guarantees that the audio thread never holds the last reference.

#include <daw/audio/buffer.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace daw {

struct SampleCache {
    std::unordered_map<std::string, SampleHandle> entries;  // keys exactly as passed in, failures included
    std::vector<SampleHandle> released;                     // let go of, perhaps still read by the render
    std::uint32_t engine_rate = 48000;
};

// The remembered result for the path, or the result of loading it now at the cache's rate. A first failure
// writes "audio: falha ao carregar <path>"; later lookups of that path answer the failure silently.
SampleHandle sample_cache_get_or_load(SampleCache& cache, std::string_view path);

// The remembered buffer for the path; empty when the path failed or was never loaded. Never loads.
SampleHandle sample_cache_find(const SampleCache& cache, std::string_view path);

// Takes a buffer loaded elsewhere (on a loader's thread) for a path the cache has no entry for yet; a buffer
// at another rate than the cache's, an empty handle or a path already looked up is left out (false). A released
// buffer taken again is no longer among the released ones.
bool sample_cache_adopt(SampleCache& cache, std::string_view path, SampleHandle sample);

// As sample_cache_adopt, answering with the buffer the cache now holds for the path: the one given when it was
// taken, the one it already had otherwise (empty for a remembered failure). One file, one buffer.
SampleHandle sample_cache_share(SampleCache& cache, std::string_view path, SampleHandle sample);

// Forgets every path `in_use` answers false for; their buffers move to `released`. Returns how many went.
std::size_t sample_cache_release(SampleCache& cache, const std::function<bool(const std::string&)>& in_use);

// Frees the released buffers that nothing else holds any more (the cache's is their last reference), and answers
// how many are still held elsewhere. Main thread, like every other call here.
std::size_t sample_cache_collect(SampleCache& cache);

// The bytes of audio the cache holds, entries and released buffers alike.
std::size_t sample_cache_bytes(const SampleCache& cache);

// Sets the rate buffers are loaded for; a different rate empties the cache. Only before any buffer has been
// handed to the render (the engine calls it while starting).
void sample_cache_set_rate(SampleCache& cache, std::uint32_t rate);

}  // namespace daw
