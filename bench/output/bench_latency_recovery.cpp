// bench latency-recovery ratio=<the latency in force 2 minutes after a storm ended, over the first stream's>
//
// The engine runs on the default device through a real sound server (with-sound-server), the transport stopped.
// The benchmark makes the storm itself: it stops the sound server for 300 ms at a time, a second apart, until the
// latency has been raised to the top (or ten stops have passed). Then two minutes pass on the output keeper's
// clock, which the benchmark drives a second at a time, 50 ms apart, so they take seconds; the streams, the
// sound server and the machine run on real time meanwhile. Without the sound server the line says why and the
// program fails; so does a storm that raised nothing.

#include "sound_capture.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kAfterStorm = 120s;
constexpr int kMostStops = 10;

// The steady clock, moved on by what the benchmark skips.
class SkippingClock final : public daw::KeeperClock {
public:
    Clock::time_point now() override { return Clock::now() + Clock::duration(skipped_.load()); }
    void wait(const daw::Bell& bell, std::uint32_t rung_before, std::chrono::nanoseconds limit) override
    {
        bell.wait(rung_before, limit);  // a skip only makes a wait end later on this clock than it asked
    }
    void skip(Clock::duration by) { skipped_.fetch_add(by.count()); }

private:
    std::atomic<Clock::rep> skipped_{0};
};

long milliseconds(double seconds) { return std::lround(seconds * 1000.0); }

// The sound server of with-sound-server: its pid file lies in the runtime folder it was started in.
pid_t sound_server_pid()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return 0;
    long pid = 0;
    std::ifstream(std::string(runtime) + "/pulse/pid") >> pid;
    return static_cast<pid_t>(pid);
}

// The child under the sound server; what it saw goes to `report` as "first peak after raises lowerings wall".
int play(const char* report)
{
    // A sound server started a moment ago asks for no sound for its first second or so (see bench_output).
    std::this_thread::sleep_for(3s);
    const pid_t server = sound_server_pid();
    if (server <= 0) {
        std::fprintf(stderr, "bench latency-recovery: no sound server pid\n");
        return 1;
    }
    auto clock = std::make_shared<SkippingClock>();
    daw::KeeperTimes times;
    times.clock = clock;
    const std::unique_ptr<daw::AudioHost> host = daw::make_portaudio_host();
    auto started = daw::engine_start(daw::make_shared_transport(), *host, times);
    auto* engine = std::get_if<daw::Engine>(&started);
    if (!engine) {
        std::fprintf(stderr, "bench latency-recovery: %s\n",
                     daw::engine_error_text(std::get<daw::EngineError>(started)).c_str());
        return 1;
    }
    std::this_thread::sleep_for(1s);
    const double first = daw::engine_output_state(*engine).latency;
    for (int stop = 0; stop < kMostStops && daw::engine_output_state(*engine).latency < daw::kOutputLatencyCap;
         ++stop) {
        ::kill(server, SIGSTOP);
        std::this_thread::sleep_for(300ms);
        ::kill(server, SIGCONT);
        std::this_thread::sleep_for(1s);
    }
    const double peak = daw::engine_output_state(*engine).latency;
    const auto wall = Clock::now();
    const auto ended = clock->now();
    while (clock->now() - ended < kAfterStorm) {
        clock->skip(1s);
        std::this_thread::sleep_for(50ms);
    }
    const daw::OutputState after = daw::engine_output_state(*engine);
    std::ofstream(report) << milliseconds(first) << ' ' << milliseconds(peak) << ' ' << milliseconds(after.latency)
                          << ' ' << after.raises << ' ' << after.lowerings << ' '
                          << std::chrono::duration<double>(Clock::now() - wall).count() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--play") return play(argv[2]);

    if (const std::string missing = bench_output::missing_sound_server(); !missing.empty()) {
        std::printf("bench latency-recovery failed: %s\n", missing.c_str());
        return 1;
    }
    daw::testing::ScratchFolder scratch;
    const std::string raw = scratch / "captured.raw";
    const std::string report = scratch / "report.txt";
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string command = "'" + bench_output::sound_server_tool() + "' '" + raw + "' 90 -- '" + self +
                                "' --play '" + report + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::printf("bench latency-recovery failed: the run under the sound server did not run\n");
        return 1;
    }
    long first = 0, peak = 0, after = 0, raises = 0, lowerings = 0;
    double wall = 0;
    if (!(std::ifstream(report) >> first >> peak >> after >> raises >> lowerings >> wall) || first <= 0) {
        std::printf("bench latency-recovery failed: the engine did not play (no report)\n");
        return 1;
    }
    std::printf(
        "# latency-recovery: first stream %ld ms, raised to %ld ms by the storm, %ld ms %lld s after it "
        "(%ld raises, %ld steps down; the keeper's clock driven, %.1f s of wall time)\n",
        first, peak, after, static_cast<long long>(kAfterStorm.count()), raises, lowerings, wall);
    if (peak <= first) {
        std::printf("bench latency-recovery failed: the storm raised nothing\n");
        return 1;
    }
    std::printf("bench latency-recovery ratio=%.2f\n", static_cast<double>(after) / static_cast<double>(first));
    return 0;
}
