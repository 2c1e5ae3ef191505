// bench output-underruns count=<most gaps in one run> late=<gaps past each run's first 20 s, all runs>
//   runs=<gaps per run> latency_ms=<the latency each run settled at> captured=<seconds of tone recorded in all>
//
// The engine plays a 60 s tone through a real sound server (with-sound-server) while a second process spins one
// thread per core, three times in a row. Every stretch of at least 5 ms of silence between the tone's first and
// last sound is a gap: an underrun the user hears. The stream opens at the device's own latency and is raised
// where it runs dry, so a gap or two at a run's start are the raises; none may come after them. Without the
// sound server the line says why and the program fails.

#include "sound_capture.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kToneSeconds = 60.0;
constexpr double kSettleSeconds = 20.0;  // the raises come in a run's first seconds; none after this
constexpr std::uint32_t kFileRate = 48000;
constexpr std::size_t kWindow = bench_output::kCaptureRate / 200;  // 5 ms

// The child under the sound server: the engine on the default device, the tone triggered once, then waiting
// for it to end; the latency it settled at goes to `report`.
int play(const char* path, const char* report)
{
    // A sound server started a moment ago asks for no sound for its first second or so: the engine would take its
    // first stream for dead, open another and drop the tone's trigger with the stall. A user's server has long
    // been running by then.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    auto started = daw::engine_start(daw::make_shared_transport());
    auto* engine = std::get_if<daw::Engine>(&started);
    if (!engine) {
        std::fprintf(stderr, "bench output-underruns: %s\n",
                     daw::engine_error_text(std::get<daw::EngineError>(started)).c_str());
        return 1;
    }
    if (!daw::preload_sample(*engine, path) || !daw::trigger_sample(*engine, path, 1.0f, 0.0f)) return 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(kToneSeconds + 1.0));
    std::ofstream(report) << std::lround(daw::engine_output_state(*engine).latency * 1000.0) << "\n";
    return 0;
}

struct Capture {
    std::size_t gaps = 0;
    std::size_t late_gaps = 0;  // past the first kSettleSeconds of tone
    double tone_seconds = 0;
    bool heard = false;
};

// Gaps in the recorded tone: 5 ms windows whose loudest sample stays under a tenth of the tone's level.
Capture count_gaps(const std::string& raw)
{
    const std::vector<std::int16_t> left = bench_output::left_channel(raw);
    std::vector<bool> loud;
    for (std::size_t w = 0; (w + 1) * kWindow <= left.size(); ++w) {
        int peak = 0;
        for (std::size_t f = w * kWindow; f < (w + 1) * kWindow; ++f)
            peak = std::max(peak, std::abs(static_cast<int>(left[f])));
        loud.push_back(peak > 1600);  // the tone peaks near 16384
    }
    Capture result;
    std::size_t first = loud.size(), last = 0;
    for (std::size_t w = 0; w < loud.size(); ++w) {
        if (!loud[w]) continue;
        first = std::min(first, w);
        last = w;
    }
    if (first > last || first == loud.size()) return result;
    result.heard = true;
    result.tone_seconds = static_cast<double>(last + 1 - first) * kWindow / bench_output::kCaptureRate;
    const auto settled = first + static_cast<std::size_t>(kSettleSeconds * bench_output::kCaptureRate / kWindow);
    for (std::size_t w = first + 1; w <= last; ++w) {
        if (loud[w] || !loud[w - 1]) continue;
        ++result.gaps;
        if (w >= settled) ++result.late_gaps;
    }
    return result;
}

// A process with one spinning thread per core, until it is killed.
pid_t start_load()
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> spinners;
    std::atomic<std::uint64_t> sink{0};
    for (unsigned i = 0; i < cores; ++i)
        spinners.emplace_back([&sink] {
            std::uint64_t x = 1;
            for (;;) {
                x = x * 6364136223846793005ull + 1442695040888963407ull;
                if ((x & 0xffffff) == 0) sink.fetch_add(1, std::memory_order_relaxed);
            }
        });
    for (auto& t : spinners) t.join();
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--play") return play(argv[2], argv[3]);

    if (const std::string missing = bench_output::missing_sound_server(); !missing.empty()) {
        std::printf("bench output-underruns failed: %s\n", missing.c_str());
        return 1;
    }
    daw::testing::ScratchFolder scratch;
    const std::string wav = scratch / "tone.wav";
    const std::string raw = scratch / "captured.raw";
    const std::string report = scratch / "latency.txt";
    {
        const auto frames = static_cast<std::size_t>(kToneSeconds * kFileRate);
        std::vector<float> tone(frames);
        for (std::size_t i = 0; i < frames; ++i)
            tone[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / kFileRate));
        daw::testing::write_float_wav(wav, 1, kFileRate, tone);
    }

    constexpr int kRuns = 3;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string command = "'" + bench_output::sound_server_tool() + "' '" + raw + "' " +
                                std::to_string(static_cast<int>(kToneSeconds) + 15) + " -- '" + self + "' --play '" +
                                wav + "' '" + report + "' >/dev/null 2>&1";
    std::size_t worst = 0, late = 0;
    double captured = 0;
    std::string runs, latencies;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove(report);
        const pid_t load = start_load();
        const int status = std::system(command.c_str());
        ::kill(load, SIGKILL);
        ::waitpid(load, nullptr, 0);
        if (status != 0) {
            std::printf("bench output-underruns failed: the recording did not run\n");
            return 1;
        }
        const Capture capture = count_gaps(raw);
        if (!capture.heard) {
            std::printf("bench output-underruns failed: no tone was recorded\n");
            return 1;
        }
        std::string latency = "?";
        std::ifstream(report) >> latency;
        std::printf(
            "# output-underruns: run %d, %zu gaps (%zu after the first %.0f s) in %.2f s of tone, settled at %s ms\n",
            run + 1, capture.gaps, capture.late_gaps, kSettleSeconds, capture.tone_seconds, latency.c_str());
        std::fflush(stdout);
        worst = std::max(worst, capture.gaps);
        late += capture.late_gaps;
        captured += capture.tone_seconds;
        runs += (run ? "/" : "") + std::to_string(capture.gaps);
        latencies += (run ? "/" : "") + latency;
    }
    std::printf("bench output-underruns count=%zu late=%zu runs=%s latency_ms=%s captured=%.2f\n", worst, late,
                runs.c_str(), latencies.c_str(), captured);
    return 0;
}
