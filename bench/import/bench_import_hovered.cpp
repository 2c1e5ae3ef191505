// Drop-to-placed-clip on the main thread for a 5-minute stereo FLAC that was prefetched while it hovered,
// against decoding the same file (what the drop would wait for without the prefetch).
#include "bench_audio_file.hpp"
#include "bench_clock.hpp"
#include "import/importer.hpp"
#include "support/prefetch_wait.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace zorvi::bench {
namespace {

std::unique_ptr<MainTimer> no_timer() { return nullptr; }  // the cached road never starts one

}  // namespace

bool bench_import_hovered()
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvi-bench-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = write_long_audio(folder / "five-minutes.flac", 300, SF_FORMAT_FLAC);
    if (path.empty()) {
        std::printf("bench import-hovered failed=cannot-write-flac\n");
        return false;
    }

    ImportTargets targets;
    targets.tiles = std::make_shared<WaveformTileCache>(256);
    targets.clip_cache = std::make_shared<test::CacheWithStore>();
    clip_cache_prefetch(*targets.clip_cache, path);
    while (clip_cache_prefetches_in_flight(*targets.clip_cache->store) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!clip_cache_lookup(*targets.clip_cache, path)) {
        std::printf("bench import-hovered failed=prefetch-failed\n");
        return false;
    }

    std::size_t placed = 0;
    targets.clip_placed = [&](daw::ClipId) { ++placed; };
    ImportContext context = new_import_context(no_timer, *targets.clip_cache->store);
    const double drop = median_ms(21, [&] {
        targets.project = std::make_shared<daw::Project>(daw::project_new());
        import_audio_file(path, 2, 4.0f, 120.0f, targets, context);
    });
    const double decode = median_ms(3, [&] { (void)daw::decode_audio_file(path); });
    std::printf("bench import-hovered ms=%.3f (decoding it instead: %.1f ms, ratio=%.4f, %zu clips placed)\n", drop,
                decode, drop / decode, placed);
    std::filesystem::remove_all(folder);
    return true;
}

}  // namespace zorvi::bench
