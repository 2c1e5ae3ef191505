// The import's decode against the ffmpeg command line, and peak building against a plain copy, in the same run.
//
//   bench decode-<fmt> ratio=<import road / ffmpeg -i F -ar 48000 -f f32le ->   a 5-minute 44.1 kHz stereo file
//       decoded as every import decodes it (decode_file_shared: the streamed decode, its conversion to the
//       engine's rate of 48 kHz, the silence scan and the tiles) over the framework's own decode and resample to
//       the same rate, its output read and thrown away
//   bench peaks ratio=<decimate_for_display + build_peak_pyramid time / memcpy time>        (10-minute mono mix)
//
// Inputs are written at run time into a temporary folder; every figure is the best of a few runs.

#include "fixtures.hpp"
#include "large_buffer.hpp"

#include "import/shared_decode.hpp"

#include <daw/media/decode.hpp>

#include <sndfile.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr int kRate = 44100;
constexpr std::uint32_t kEngineRate = 48000;
constexpr int kRuns = 5;
constexpr int kPeakRuns = 7;

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best times of two pieces of work run in turns, so that both meet the same load on a shared machine.
std::pair<double, double> best_in_turns(int runs, const std::function<void()>& a, const std::function<void()>& b)
{
    double best_a = 1e30;
    double best_b = 1e30;
    for (int i = 0; i < runs; ++i) {
        best_a = std::min(best_a, seconds(a));
        best_b = std::min(best_b, seconds(b));
    }
    return {best_a, best_b};
}

// Something like music for the encoders: a chord that changes every half second, with noise and decay.
std::vector<float> music(std::size_t frames, int channels)
{
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const auto bar = static_cast<int>(t * 2);
        const double decay = std::exp(-4.0 * (t * 2 - bar));
        const double root = 110.0 * std::pow(2.0, (bar * 5 % 12) / 12.0);
        for (int k = 0; k < channels; ++k) {
            state = state * 1664525u + 1013904223u;
            const double noise = (static_cast<double>(state >> 8) / 8388608.0 - 1.0) * 0.05;
            double v = 0;
            for (const double ratio : {1.0, 1.25, 1.5, 2.0})
                v += std::sin(2 * std::numbers::pi * root * ratio * (t + k * 0.001));
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)] =
                static_cast<float>(0.18 * v * decay + noise);
        }
    }
    return out;
}

// The baseline: ffmpeg decoding the same file and converting it to the engine's rate, as raw 32-bit floats on
// its standard output (thrown away). No shell: the arguments go as they are.
bool run_ffmpeg(const std::filesystem::path& input)
{
    const std::string in = input.string();
    const std::string rate = std::to_string(kEngineRate);
    const char* argv[] = {"ffmpeg", "-v", "quiet", "-i", in.c_str(), "-ar", rate.c_str(), "-f", "f32le", "-", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool bench_decode(const daw::test::TempDir& dir)
{
    std::fprintf(stderr, "writing the 5-minute inputs...\n");
    const auto audio = music(static_cast<std::size_t>(5 * 60 * kRate), 2);
    const struct {
        const char* name;
        int format;
    } formats[] = {
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    };
    bool measured = true;
    for (const auto& f : formats) {
        const auto path = dir / (std::string("input.") + f.name);
        try {
            daw::test::write_sndfile(path, f.format, 2, kRate, audio);
        } catch (const std::exception& e) {
            std::printf("bench decode-%s failed: cannot write the input (%s)\n", f.name, e.what());
            measured = false;
            continue;
        }
        std::size_t frames = 0;
        bool ffmpeg_ok = true;
        zorvi::DecodeStore store;
        const auto [ours, theirs] = best_in_turns(
            kRuns,
            [&] {
                const zorvi::SharedDecode result = zorvi::decode_file_shared(store, path.string(), kEngineRate);
                frames = result.ok() && (*result)->audio ? (*result)->audio->frames() : 0;
            },
            [&] { ffmpeg_ok = ffmpeg_ok && run_ffmpeg(path); });
        if (frames == 0 || !ffmpeg_ok) {
            std::printf("bench decode-%s failed: %s\n", f.name, frames == 0 ? "decoding failed" : "no ffmpeg command");
            measured = false;
            continue;
        }
        std::fprintf(stderr, "  %s: %zu frames, ours %.1f ms, ffmpeg %.1f ms\n", f.name, frames, ours * 1e3,
                     theirs * 1e3);
        std::printf("bench decode-%s ratio=%.3f\n", f.name, ours / theirs);
        std::fflush(stdout);
    }
    return measured;
}

// The baseline copies the mix into a new buffer, allocated as the library allocates its own, since the reduction
// and the pyramid also write into new buffers; the copy into memory touched beforehand is shown beside it.
void bench_peaks()
{
    const auto mono = music(static_cast<std::size_t>(10 * 60 * kRate), 1);
    const std::size_t bytes = mono.size() * sizeof(float);
    std::size_t levels = 0;
    const auto [peaks_time, copy_time] = best_in_turns(
        kPeakRuns,
        [&] {
            const auto display = daw::decimate_for_display(mono);
            levels = daw::build_peak_pyramid(display).size();
        },
        [&] {
            std::vector<float> copy;
            daw::reserve_to_fill(copy, mono.size());
            std::memcpy(copy.data(), mono.data(), bytes);
        });
    std::vector<float> touched(mono.size(), 1.0f);
    const auto [touched_time, unused] = best_in_turns(
        kPeakRuns, [&] { std::memcpy(touched.data(), mono.data(), bytes); }, [] {});
    std::fprintf(stderr,
                 "  peaks: %zu samples, %zu levels, reduction + pyramid %.2f ms, memcpy into a new buffer %.2f ms, "
                 "into a touched one %.2f ms (ratio %.2f)\n",
                 mono.size(), levels, peaks_time * 1e3, copy_time * 1e3, touched_time * 1e3, peaks_time / touched_time);
    std::printf("bench peaks ratio=%.3f\n", peaks_time / copy_time);
}

}  // namespace

int main()
{
    const daw::test::TempDir dir;
    const bool decoded = bench_decode(dir);
    bench_peaks();
    return decoded ? 0 : 1;  // a format that could not be measured fails the run
}
