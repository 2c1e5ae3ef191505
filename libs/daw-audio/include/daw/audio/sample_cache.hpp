#pragma once
// The sample cache: every path looked up so far with its loaded buffer or the fact that loading failed, so that
// each file is decoded once per run. Main thread only, behind the engine's cache mutex.
//
// The cache also keeps every buffer it hands out alive for the engine's whole life: that is what guarantees that
// the audio thread never holds the last reference to a sample.

#include <daw/audio/buffer.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace daw {

struct SampleCache {
    std::unordered_map<std::string, SampleHandle> entries;  // keys exactly as passed in, failures included
    std::uint32_t engine_rate = 48000;
};

// The remembered result for the path, or the result of loading it now at the cache's rate. A first failure
// writes "audio: falha ao carregar <path>"; later lookups of that path answer the failure silently.
SampleHandle sample_cache_get_or_load(SampleCache& cache, std::string_view path);

// Takes a buffer loaded elsewhere (on a loader's thread) for a path the cache has no entry for yet; a buffer
// at another rate than the cache's, an empty handle or a path already looked up is left out (false).
bool sample_cache_adopt(SampleCache& cache, std::string_view path, SampleHandle sample);

// Sets the rate buffers are loaded for; a different rate empties the cache. Only before any buffer has been
// handed to the render (the engine calls it while starting).
void sample_cache_set_rate(SampleCache& cache, std::uint32_t rate);

}  // namespace daw
