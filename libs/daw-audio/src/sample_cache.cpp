#include <daw/audio/sample_cache.hpp>

#include <cstdio>

namespace daw {

SampleHandle sample_cache_get_or_load(SampleCache& cache, std::string_view path)
{
    std::string key(path);
    if (auto found = cache.entries.find(key); found != cache.entries.end()) return found->second;
    SampleHandle loaded = load_sample_file(path, cache.engine_rate);
    if (!loaded) {
        const std::string line = "audio: falha ao carregar " + key + "\n";
        std::fputs(line.c_str(), stderr);
    }
    cache.entries.emplace(std::move(key), loaded);
    return loaded;
}

bool sample_cache_adopt(SampleCache& cache, std::string_view path, SampleHandle sample)
{
    if (!sample || sample->sample_rate != cache.engine_rate) return false;
    return cache.entries.emplace(std::string(path), std::move(sample)).second;
}

void sample_cache_set_rate(SampleCache& cache, std::uint32_t rate)
{
    if (cache.engine_rate == rate) return;
    cache.engine_rate = rate;
    cache.entries.clear();
}

}  // namespace daw
