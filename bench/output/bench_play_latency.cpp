// bench play-latency ms=<start of playback to its first sound, median of 5> stream_ms=<the stream's latency>
//   raises=<raises during the run> min_ms=<fastest> max_ms=<slowest> baseline_ms=<the same at 200 ms>
//   ratio=<ms/baseline>
//
// On a machine at rest the engine plays through a real sound server (with-sound-server), and playback is started
// five times, a second apart, at a metronome beat. The recording is read while it is written: each time it grows,
// the newest frame it holds has just been played, so every frame's time is known on the steady clock that the
// child stamps each start with. The figure is the time from a start to the first frame of its click. The baseline
// is the same run with the stream opened at the latency cap, as it always was before it was raised only where the
// machine needs it. Without the sound server the line says why and the program fails.

#include "sound_capture.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/engine.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kStarts = 5;

// The default device, which names the latency cap as its own default latency.
class CappedDevice final : public daw::OutputDevice {
public:
    explicit CappedDevice(std::unique_ptr<daw::OutputDevice> inner) : inner_(std::move(inner)) {}
    std::variant<daw::OutputConfig, daw::DeviceError> default_output_config() override
    {
        return inner_->default_output_config();
    }
    double default_output_latency() override { return daw::kOutputLatencyCap; }
    std::variant<std::unique_ptr<daw::OutputStream>, daw::DeviceError> build_output_stream(
        const daw::OutputConfig& config, daw::StreamCallbacks callbacks, double latency) override
    {
        return inner_->build_output_stream(config, std::move(callbacks), latency);
    }

private:
    std::unique_ptr<daw::OutputDevice> inner_;
};

class CappedHost final : public daw::AudioHost {
public:
    std::unique_ptr<daw::OutputDevice> default_output_device() override
    {
        auto device = inner_->default_output_device();
        return device ? std::make_unique<CappedDevice>(std::move(device)) : nullptr;
    }

private:
    std::unique_ptr<daw::AudioHost> inner_ = daw::make_portaudio_host();
};

std::int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void set_playing(daw::SharedTransport& transport, bool playing)
{
    std::lock_guard lock(transport.mutex);
    daw::Transport& t = transport.state;
    t.start_tick = 0;
    t.metronome_on = true;
    t.metronome_volume = 1.0f;
    t.playing = playing;
    ++t.position_serial;
}

// The child under the sound server: once the recording `raw` runs, five starts at beat 0, each stopped before
// its second beat; the time of each start and the stream's latency go to `report`. `capped`: at the cap.
int play(const char* raw, const char* report, bool capped)
{
    auto transport = daw::make_shared_transport();
    std::unique_ptr<daw::AudioHost> host = capped ? std::make_unique<CappedHost>() : daw::make_portaudio_host();
    auto started = daw::engine_start(transport, *host);
    auto* engine = std::get_if<daw::Engine>(&started);
    if (!engine) {
        std::fprintf(stderr, "bench play-latency: %s\n",
                     daw::engine_error_text(std::get<daw::EngineError>(started)).c_str());
        return 1;
    }
    // The recorder's first frames come a second or two after it starts; then the stream settles at rest.
    std::error_code error;
    for (int n = 0; n < 1000 && !(std::filesystem::file_size(raw, error) > 0); ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::vector<std::int64_t> starts;
    for (std::size_t n = 0; n < kStarts; ++n) {
        set_playing(*transport, true);
        starts.push_back(now_ns());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the second beat is 500 ms on
        set_playing(*transport, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    std::ofstream out(report);
    const daw::OutputState state = daw::engine_output_state(*engine);
    out << state.latency << " " << state.raises << "\n";
    for (const std::int64_t t : starts) out << t << "\n";
    return 0;
}

// How far the recording had grown, and when.
struct Growth {
    std::int64_t at = 0;
    std::size_t frames = 0;
};

// The steady-clock time a frame was played: the newest frame of the first look that found it had just come.
double played_at(const std::vector<Growth>& growth, std::size_t frame)
{
    for (const Growth& g : growth)
        if (g.frames > frame)
            return static_cast<double>(g.at) -
                   static_cast<double>(g.frames - 1 - frame) * 1e9 / bench_output::kCaptureRate;
    return NAN;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

struct Measured {
    std::vector<double> ms;
    double stream_latency = 0;
    unsigned raises = 0;
    std::string failure;
};

// One run under the sound server, the stream at the device's latency or at the cap.
Measured measure(bool capped)
{
    Measured result;
    daw::testing::ScratchFolder scratch;
    const std::string raw = scratch / "captured.raw";
    const std::string report = scratch / "starts.txt";
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string command = "'" + bench_output::sound_server_tool() + "' '" + raw + "' 30 -- '" + self + "' " +
                                (capped ? "--play-capped" : "--play") + " '" + raw + "' '" + report +
                                "' >/dev/null 2>&1";

    std::vector<Growth> growth;
    std::atomic<bool> done{false};
    std::thread watch([&] {
        std::size_t last = 0;
        while (!done.load()) {
            struct stat st {};
            if (::stat(raw.c_str(), &st) == 0 && static_cast<std::size_t>(st.st_size) / 4 > last) {
                last = static_cast<std::size_t>(st.st_size) / 4;
                growth.push_back({now_ns(), last});
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    const int status = std::system(command.c_str());
    done.store(true);
    watch.join();
    if (status != 0) {
        result.failure = "the recording did not run";
        return result;
    }

    std::ifstream in(report);
    std::vector<std::int64_t> starts;
    if (!(in >> result.stream_latency >> result.raises)) {
        result.failure = "the engine did not start";
        return result;
    }
    for (std::int64_t t = 0; in >> t;) starts.push_back(t);
    const std::vector<std::int16_t> left = bench_output::left_channel(raw);
    for (const std::int64_t start : starts) {
        // The first frame played after the start that is not silence.
        std::size_t frame = 0;
        while (frame < left.size() && !(played_at(growth, frame) >= static_cast<double>(start))) ++frame;
        while (frame < left.size() && std::abs(static_cast<int>(left[frame])) < 300) ++frame;
        if (frame >= left.size()) {
            result.failure = "a start was not heard";
            return result;
        }
        result.ms.push_back((played_at(growth, frame) - static_cast<double>(start)) / 1e6);
        std::printf("# play-latency%s: start %zu heard after %.1f ms\n", capped ? " (at the cap)" : "",
                    result.ms.size(), result.ms.back());
    }
    if (result.ms.size() != kStarts) result.failure = std::to_string(result.ms.size()) + " of 5 starts recorded";
    return result;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--play") return play(argv[2], argv[3], false);
    if (argc == 4 && std::string(argv[1]) == "--play-capped") return play(argv[2], argv[3], true);

    if (const std::string missing = bench_output::missing_sound_server(); !missing.empty()) {
        std::printf("bench play-latency failed: %s\n", missing.c_str());
        return 1;
    }
    const Measured own = measure(false);
    const Measured capped = own.failure.empty() ? measure(true) : Measured{};
    for (const Measured* m : {&own, &capped})
        if (!m->failure.empty()) {
            std::printf("bench play-latency failed: %s\n", m->failure.c_str());
            return 1;
        }
    const double ms = median(own.ms), baseline = median(capped.ms);
    std::printf(
        "bench play-latency ms=%.1f stream_ms=%.0f raises=%u min_ms=%.1f max_ms=%.1f baseline_ms=%.1f ratio=%.2f\n", ms,
        own.stream_latency * 1000.0, own.raises, *std::min_element(own.ms.begin(), own.ms.end()),
        *std::max_element(own.ms.begin(), own.ms.end()), baseline, ms / baseline);
    return 0;
}
