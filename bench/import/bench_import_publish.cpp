// The first publish after a 5-minute stereo FLAC was placed (the explorer's road: decoded by the worker), on
// the main thread, against loading the file there (what that publish did when it decoded the file again).
// And the caches' bytes after 20 five-minute files hovered over the window and never dropped, over the bytes
// before (one such file placed as a clip).
#include "bench_audio_file.hpp"
#include "bench_clock.hpp"
#include "polled_timer.hpp"
#include "process_memory.hpp"
#include "support/engine_import_rig.hpp"

#include "import/shared_decode.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace zorvi::bench {
namespace {

// The program's import and engine, with the benchmark as the device, and what it times.
struct Session : test::EngineImportRig {
    // What the republish tick does, timed.
    double publish_ms()
    {
        const auto t0 = std::chrono::steady_clock::now();
        publish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    double cached_mb() { return static_cast<double>(bytes()) / 1e6; }
    // Places the file through the decode worker, as a drop from the explorer does.
    bool place(const std::string& path)
    {
        const std::size_t clips = project->clips.size();
        auto tick = std::make_shared<std::function<void()>>();
        ImportContext context = new_import_context([tick] { return std::make_unique<PolledTimer>(tick); }, store());
        request_decode(path, 0, 0, 120, targets, context);
        tick_until_stopped(tick);
        return project->clips.size() == clips + 1;
    }
};

bool bench_first_publish(const std::filesystem::path& folder)
{
    const std::string path = write_long_audio(folder / "five-minutes.flac", 300, SF_FORMAT_FLAC);
    Session session;
    if (path.empty() || !session.place(path)) {
        std::printf("bench import-publish failed=cannot-place-flac\n");
        return false;
    }
    const double first = session.publish_ms();
    const bool playable = daw::cached_sample_state(session.engine, path).value_or(false);
    const double loading = median_ms(3, [&] { (void)daw::load_sample_file(path, session.engine.sample_rate); });
    std::printf(
        "bench import-publish ms=%.3f (the file in the engine: %s; loading it at the publish instead: %.1f ms)\n",
        first, playable ? "yes" : "no", loading);
    return true;
}

bool bench_hovered_memory(const std::filesystem::path& folder)
{
    const std::string placed = write_long_audio(folder / "placed.wav", 300, SF_FORMAT_WAV);
    const std::string hovered = write_long_audio(folder / "hovered.wav", 300, SF_FORMAT_WAV);
    Session session;
    if (placed.empty() || hovered.empty() || !session.place(placed)) {
        std::printf("bench memory-release failed=cannot-place-wav\n");
        return false;
    }
    session.publish_ms();
    session.render();
    const double before = session.cached_mb();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the placing decode's thread lets go
    trim_freed_memory();
    const double rss_before = rss_bytes();
    ClipCache& cache = *session.clip_cache;
    double most = before;
    for (int i = 0; i < 20; ++i) {
        // Twenty files (links to one, so the disk holds one), each hovered until its decode is in and then
        // taken away again: what the window's drag handlers do.
        const std::filesystem::path link = folder / ("hovered-" + std::to_string(i) + ".wav");
        std::filesystem::create_hard_link(hovered, link);
        clip_cache_prefetch(cache, link.string());
        while (!clip_cache_lookup(cache, link.string()) && clip_cache_prefetches_in_flight(session.store()) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        most = std::max(most, session.cached_mb());
        clip_cache_release_spares(cache);
        session.publish_ms();
    }
    const double after = session.cached_mb();
    while (clip_cache_prefetches_in_flight(session.store()) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double rss_after = rss_bytes();
    std::printf(
        "bench memory-release ratio=%.3f rss-ratio=%.3f (caches: %.1f MB before, %.1f MB after 20 files "
        "hovered, %.1f MB at the most; process: %.1f MB before, %.1f MB after)\n",
        after / before, rss_after / rss_before, before, after, most, rss_before / 1e6, rss_after / 1e6);
    return true;
}

}  // namespace

bool bench_import_publish()
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvi-bench-publish-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const bool published = bench_first_publish(folder);
    const bool released = bench_hovered_memory(folder);
    std::filesystem::remove_all(folder);
    return published && released;
}

}  // namespace zorvi::bench
