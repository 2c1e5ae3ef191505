// The main thread's cost of placing 56 dropped clips (files already decoded, as after their hover) into a song
// of 2,000 clips, against placing them into an empty song: an import must not cost more as the song grows
// (finding room for each clip once read the whole song for every clip in the way).
#include "bench_audio_file.hpp"
#include "support/engine_import_rig.hpp"

#include <daw/core/edits.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorvi::bench {
namespace {

constexpr int kDropped = 56;
constexpr int kSongClips = 2000;

double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A song (the default one, ten tracks) of `clips` clips spread over eight tracks, and the time its 56 drops take on
// this thread.
double place_into(const std::string& path, int clips)
{
    test::EngineImportRig rig;
    clip_cache_prefetch(*rig.clip_cache, path);
    while (clip_cache_prefetches_in_flight(rig.store()) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    daw::Project& song = *rig.project;
    for (int i = 0; i < clips; ++i) {
        const daw::TrackId track = song.tracks[static_cast<std::size_t>(i % 8)].id;
        (void)daw::add_clip(song, track, daw::ClipKind::Audio, "old", static_cast<float>(i / 8) * 4.0f, 2.0f, 0.0f,
                            path);
    }
    ImportContext context = new_import_context([] { return nullptr; }, rig.store());
    const double t0 = thread_cpu_ms();
    // One drop of 56 files at the song's start, as a file manager's drop brings them: each goes to the next free
    // track, and once none is free, after whatever is on the dropped one.
    for (int i = 0; i < kDropped; ++i) import_audio_file(path, 0, 0.0f, 120.0f, rig.targets, context);
    const double took = thread_cpu_ms() - t0;
    return song.clips.size() == static_cast<std::size_t>(clips + kDropped) ? took : -1.0;
}

}  // namespace

bool bench_import_grow()
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvi-bench-grow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = write_long_audio(folder / "two-seconds.wav", 2, SF_FORMAT_WAV);
    // Medians of five, alternated.
    std::vector<double> empty_runs, full_runs;
    for (int run = 0; run < 5 && !path.empty(); ++run) {
        empty_runs.push_back(place_into(path, 0));
        full_runs.push_back(place_into(path, kSongClips));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1.0 : v[v.size() / 2];
    };
    const auto placed_all = [](const std::vector<double>& v) {
        return !v.empty() && std::all_of(v.begin(), v.end(), [](double ms) { return ms > 0; });
    };
    const double empty = placed_all(empty_runs) ? median(empty_runs) : -1;
    const double full = placed_all(full_runs) ? median(full_runs) : -1;
    std::filesystem::remove_all(folder);
    if (empty <= 0 || full <= 0) {
        std::printf("bench import-grow failed=clips-not-placed\n");
        return false;
    }
    std::printf("bench import-grow ratio=%.3f (56 clips into a song of 2,000: %.2f ms; into an empty song: %.2f ms)\n",
                full / empty, full, empty);
    return true;
}

}  // namespace zorvi::bench
