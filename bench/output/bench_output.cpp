// bench output-underruns count=<gaps in three runs of 60 s of tone> captured=<seconds of tone recorded in all>
//
// The engine plays a 60 s tone through a real sound server (with-sound-server: PulseAudio with a null sink,
// reached through ALSA's pulse plugin, as on a desktop) while a second process spins one thread per core, three
// times in a row. Every stretch of at least 5 ms of silence between the tone's first and last sound is a gap: an
// underrun the user hears. Without the sound server the line says why and the figure is absent.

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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kToneSeconds = 60.0;
constexpr std::uint32_t kFileRate = 48000;
constexpr std::size_t kCaptureRate = 48000;  // with-sound-server records s16le stereo at 48 kHz
constexpr std::size_t kWindow = kCaptureRate / 200;  // 5 ms

// The child under the sound server: the engine on the default device, the tone triggered once, then waiting
// for it to end.
int play(const char* path)
{
    auto started = daw::engine_start(daw::make_shared_transport());
    auto* engine = std::get_if<daw::Engine>(&started);
    if (!engine) {
        std::fprintf(stderr, "bench output-underruns: %s\n", daw::engine_error_text(std::get<daw::EngineError>(started)).c_str());
        return 1;
    }
    if (!daw::preload_sample(*engine, path) || !daw::trigger_sample(*engine, path, 1.0f, 0.0f)) return 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(kToneSeconds + 1.0));
    return 0;
}

struct Capture {
    std::size_t gaps = 0;
    double tone_seconds = 0;
    bool heard = false;
};

// Gaps in the recorded tone: 5 ms windows whose loudest sample stays under a tenth of the tone's level.
Capture count_gaps(const std::string& raw)
{
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frames = bytes.size() / 4;
    std::vector<bool> loud;
    for (std::size_t w = 0; (w + 1) * kWindow <= frames; ++w) {
        int peak = 0;
        for (std::size_t f = w * kWindow; f < (w + 1) * kWindow; ++f) {
            std::int16_t left = 0;
            std::memcpy(&left, &bytes[4 * f], 2);
            peak = std::max(peak, std::abs(static_cast<int>(left)));
        }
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
    result.tone_seconds = static_cast<double>(last + 1 - first) * kWindow / kCaptureRate;
    for (std::size_t w = first + 1; w <= last; ++w)
        if (!loud[w] && loud[w - 1]) ++result.gaps;
    return result;
}

std::string sound_server_tool()
{
    if (const char* set = std::getenv("ZORVI_SOUND_SERVER")) return set;
    for (const char* up : {"/../shared/tools/with-sound-server", "/../../shared/tools/with-sound-server"}) {
        const std::string candidate = std::string(ZORVI_SOURCE_DIR) + up;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool have(const char* program)
{
    const std::string probe = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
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
    if (argc == 3 && std::string(argv[1]) == "--play") return play(argv[2]);

    const std::string tool = sound_server_tool();
    if (tool.empty() || !have("pulseaudio") || !have("parec")) {
        std::printf("bench output-underruns failed: no sound server (with-sound-server, pulseaudio, parec)\n");
        return 1;
    }
    daw::testing::ScratchFolder scratch;
    const std::string wav = scratch / "tone.wav";
    const std::string raw = scratch / "captured.raw";
    {
        const auto frames = static_cast<std::size_t>(kToneSeconds * kFileRate);
        std::vector<float> tone(frames);
        for (std::size_t i = 0; i < frames; ++i)
            tone[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / kFileRate));
        daw::testing::write_float_wav(wav, 1, kFileRate, tone);
    }

    constexpr int kRuns = 3;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string command = "'" + tool + "' '" + raw + "' " + std::to_string(static_cast<int>(kToneSeconds) + 15) +
                                " -- '" + self + "' --play '" + wav + "' >/dev/null 2>&1";
    std::size_t gaps = 0;
    double captured = 0;
    for (int run = 0; run < kRuns; ++run) {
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
        std::printf("# output-underruns: run %d, %zu gaps in %.2f s of tone\n", run + 1, capture.gaps, capture.tone_seconds);
        std::fflush(stdout);
        gaps += capture.gaps;
        captured += capture.tone_seconds;
    }
    std::printf("bench output-underruns count=%zu captured=%.2f\n", gaps, captured);
    return 0;
}
