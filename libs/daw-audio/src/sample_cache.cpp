#include <daw/audio/sample_cache.hpp>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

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

SampleHandle sample_cache_find(const SampleCache& cache, std::string_view path)
{
    const auto found = cache.entries.find(std::string(path));
    return found == cache.entries.end() ? SampleHandle{} : found->second;
}

bool sample_cache_adopt(SampleCache& cache, std::string_view path, SampleHandle sample)
{
    if (!sample || sample->sample_rate != cache.engine_rate) return false;
    const SampleBuffer* const buffer = sample.get();
    if (!cache.entries.emplace(std::string(path), std::move(sample)).second) return false;
    // A buffer let go of and taken again (its file's decode still held elsewhere answered the new load) is an
    // entry's once more: left among the released ones, it would wait there for as long as the entry holds it.
    std::erase_if(cache.released, [buffer](const SampleHandle& held) { return held.get() == buffer; });
    return true;
}

SampleHandle sample_cache_share(SampleCache& cache, std::string_view path, SampleHandle sample)
{
    if (const auto found = cache.entries.find(std::string(path)); found != cache.entries.end()) return found->second;
    return sample_cache_adopt(cache, path, sample) ? sample : SampleHandle{};
}

std::size_t sample_cache_release(SampleCache& cache, const std::function<bool(const std::string&)>& in_use)
{
    std::size_t released = 0;
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        if (in_use(it->first)) {
            ++it;
            continue;
        }
        if (it->second) cache.released.push_back(std::move(it->second));
        it = cache.entries.erase(it);
        ++released;
    }
    return released;
}

std::size_t sample_cache_collect(SampleCache& cache)
{
    // A count of 1 is the cache's own reference: nobody else holds the buffer, and nobody can take a new one from
    // it, so dropping it here frees it on this thread. The render's last decrement came before and is ordered
    // before the free by the count itself.
    std::erase_if(cache.released, [](const SampleHandle& sample) { return sample.use_count() == 1; });
    return cache.released.size();
}

std::size_t sample_cache_bytes(const SampleCache& cache)
{
    std::unordered_set<const SampleBuffer*> counted;
    std::size_t bytes = 0;
    const auto add = [&](const SampleHandle& sample) {
        if (sample && counted.insert(sample.get()).second)
            bytes += (sample->left.size() + sample->right.size()) * sizeof(float);
    };
    for (const auto& [path, sample] : cache.entries) add(sample);
    for (const SampleHandle& sample : cache.released) add(sample);
    return bytes;
}

void sample_cache_set_rate(SampleCache& cache, std::uint32_t rate)
{
    if (cache.engine_rate == rate) return;
    cache.engine_rate = rate;
    cache.entries.clear();
}

}  // namespace daw
