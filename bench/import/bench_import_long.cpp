// Long files: a 60-minute FLAC dropped a moment after it began to hover (the drop waits for the hover's decode
// instead of starting its own), timed from the drop to the placed clip against the framework's own decode and
// conversion to the engine's rate (`ffmpeg -i F -ar 48000 -f f32le -`, its output thrown away), with the peak of
// the process's memory over the clip's audio; and a
// 60-minute WAV loaded as a beat row's sample, whole and given up halfway. The files are written at run time
// in the temporary folder and removed afterwards. Each line fails the program when it cannot be measured.
#include "bench_audio_file.hpp"
#include "polled_timer.hpp"
#include "process_memory.hpp"
#include "support/engine_import_rig.hpp"

#include "beatsequencer/beat_loader.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace zorvi::bench {
namespace {

constexpr int kLongSeconds = 3600;

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double sample_bytes(const daw::SampleHandle& s)
{
    return s ? static_cast<double>((s->left.size() + s->right.size()) * sizeof(float)) : 0.0;
}

// ffmpeg decoding the file and converting it to 48 kHz, its output thrown away: what any program that decodes the
// file and plays it at the engine's rate has to do, done by the framework we decode with. `flac -d` alone beside it.
double baseline_seconds(const std::filesystem::path& flac, const std::filesystem::path& folder, double& decode_only)
{
    const std::filesystem::path out = folder / "decoded.wav";
    const std::string command = "flac -d -s -f -o '" + out.string() + "' '" + flac.string() + "'";
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    decode_only = seconds_since(t0);
    std::filesystem::remove(out);
    const std::string framework = "ffmpeg -v quiet -i '" + flac.string() + "' -ar 48000 -f f32le - > /dev/null";
    const auto t1 = std::chrono::steady_clock::now();
    if (std::system(framework.c_str()) != 0) return -1;
    return seconds_since(t1);
}

bool bench_long_import(const std::filesystem::path& folder, const std::string& wav)
{
    const std::filesystem::path flac = folder / "sixty-minutes.flac";
    const std::string encode = "flac -0 -s -f -o '" + flac.string() + "' '" + wav + "'";
    if (std::system(encode.c_str()) != 0) {
        std::printf("bench long-import failed=cannot-run-flac (install the flac package)\n");
        return false;
    }
    double flac_d = 0;
    const double baseline = baseline_seconds(flac, folder, flac_d);
    if (baseline <= 0) {
        std::printf("bench long-import failed=flac-d-or-ffmpeg\n");
        return false;
    }

    test::EngineImportRig rig;
    auto tick = std::make_shared<std::function<void()>>();
    ImportContext context = new_import_context([tick] { return std::make_unique<PolledTimer>(tick); }, rig.store());
    trim_freed_memory();
    const double before = rss_bytes();
    reset_peak_rss();
    // Hovered, then dropped 0.15 s later; the drag's end gives the hover's prefetch up right after the drop.
    clip_cache_prefetch(*rig.clip_cache, flac.string());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto dropped = std::chrono::steady_clock::now();
    import_audio_file(flac.string(), 0, 0.0f, 120.0f, rig.targets, context);
    clip_cache_release_spares(*rig.clip_cache);
    tick_until_stopped(tick);
    const double took = seconds_since(dropped);
    const double peak = peak_rss_bytes() - before;
    if (rig.project->clips.size() != 1) {
        std::printf("bench long-import failed=no-clip-placed\n");
        return false;
    }
    const double audio = static_cast<double>(daw::sample_cache_bytes(rig.engine));  // the clip's file alone
    if (audio <= 0) {
        std::printf("bench long-import failed=no-engine-audio\n");
        return false;
    }
    std::printf(
        "bench long-import ratio=%.3f peak-ratio=%.3f (drop to clip %.2f s, ffmpeg decode and conversion %.2f s, "
        "flac -d alone %.2f s; peak growth %.0f MB over %.0f MB of clip audio)\n",
        took / baseline, peak / audio, took, baseline, flac_d, peak / 1e6, audio / 1e6);
    return true;
}

// One beat row load of the file at 48 kHz through the program's loader; `give_up_at` > 0 gives it up once
// the process has grown by that many bytes. The sample, or none.
daw::SampleHandle beat_load(const std::string& path, double give_up_at, double before)
{
    DecodeStore store;
    auto loader = std::make_shared<SampleLoaderState>();
    loader->store = &store;
    auto tick = std::make_shared<std::function<void()>>();
    loader->make_timer = [tick] { return std::make_unique<PolledTimer>(tick); };
    daw::SampleHandle got;
    bool wanted = true;
    load_sample_async(
        loader, path, 48000, [&](const std::string&, const LoadedSample& loaded) { got = loaded.sample; },
        [&] {
            if (give_up_at > 0 && rss_bytes() - before > give_up_at) wanted = false;
            return wanted;
        });
    tick_until_stopped(tick);
    // Let the loader's thread finish letting go before anything is counted.
    while (shared_decodes_in_flight(store) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return got;
}

bool bench_long_load(const std::string& wav)
{
    trim_freed_memory();
    const double before = rss_bytes();
    reset_peak_rss();
    daw::SampleHandle sample = beat_load(wav, 0, before);
    const double peak = peak_rss_bytes() - before;
    const double audio = sample_bytes(sample);
    if (audio <= 0) {
        std::printf("bench long-load failed=not-loaded\n");
        return false;
    }
    sample.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the loader's thread ends
    trim_freed_memory();
    const double idle = rss_bytes();
    const daw::SampleHandle dropped = beat_load(wav, audio / 2, idle);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    trim_freed_memory();
    const double after = rss_bytes();
    std::printf(
        "bench long-load peak-ratio=%.3f dropped-ratio=%.3f (peak growth %.0f MB over %.0f MB of buffer; "
        "given up halfway: %.0f MB before, %.0f MB after, %s)\n",
        peak / audio, after / idle, peak / 1e6, audio / 1e6, idle / 1e6, after / 1e6,
        dropped ? "loaded anyway" : "nothing kept");
    return !dropped;
}

}  // namespace

bool bench_import_long()
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvi-bench-long-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string wav = write_long_audio(folder / "sixty-minutes.wav", kLongSeconds, SF_FORMAT_WAV);
    bool ok = !wav.empty();
    if (!ok) std::printf("bench long-import failed=cannot-write-wav\nbench long-load failed=cannot-write-wav\n");
    if (ok) ok = bench_long_load(wav) & bench_long_import(folder, wav);
    std::filesystem::remove_all(folder);
    return ok;
}

}  // namespace zorvi::bench
