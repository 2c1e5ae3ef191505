// Long audio files written for the import benchmarks: stereo noise at 44.1 kHz after a quarter second of
// silence, so that an import trims it.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvi::bench {

inline constexpr int kBenchRate = 44100;

// `seconds` of it as 16-bit FLAC or WAV; the path, or nothing when the file cannot be written.
inline std::string write_long_audio(const std::filesystem::path& path, int seconds, int format)
{
    constexpr int channels = 2;
    const std::size_t frames = std::size_t{kBenchRate} * static_cast<std::size_t>(seconds);
    constexpr std::size_t lead = kBenchRate / 4;
    std::vector<float> block(std::size_t{kBenchRate} * channels);
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = kBenchRate;
    info.format = format | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return {};
    std::uint32_t noise = 12345;
    for (std::size_t done = 0; done < frames; done += kBenchRate) {
        for (std::size_t f = 0; f < static_cast<std::size_t>(kBenchRate); ++f) {
            noise = noise * 1664525u + 1013904223u;
            const float v = done + f < lead ? 0.0f : (static_cast<float>(noise >> 8) / 16777216.0f - 0.5f) * 0.8f;
            block[2 * f] = v;
            block[2 * f + 1] = -v;
        }
        sf_writef_float(file, block.data(), kBenchRate);
    }
    sf_close(file);
    return path.string();
}

}  // namespace zorvi::bench
