/*
 * Gives tests audio files with known content. A test creates a ScratchFolder, joins a file name to
 * it with operator/, and passes that path to write_float_wav with interleaved samples, which
 * numbered_frames can supply. The folder must outlive each use of its files, because its
 * destructor deletes the whole tree.
 */
#pragma once
// Small audio files written at test time: 32-bit float WAV with any channel count, in a folder of their own.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace daw::testing {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device rd;
        // Two random numbers in the name keep test processes running at once out of each other's
        // folders.
        path_ = std::filesystem::temp_directory_path() / ("zorvi-audio-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would hold the same path, and the first one destroyed would delete the other's files.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void write_float_wav(const std::string& path, std::uint16_t channels, std::uint32_t rate,
                            const std::vector<float>& interleaved)
{
    std::vector<std::uint8_t> bytes;
    // Appends the low n bytes of v, lowest first, as RIFF needs whatever the host's byte order:
    // put(16, 4) gives 16, 0, 0, 0.
    auto put = [&](std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto data_size = static_cast<std::uint32_t>(interleaved.size() * 4);
    tag("RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // chunk's header, then the samples. Two stereo frames are 16 bytes of data, so 52.
    put(36 + data_size, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(3, 2);  // IEEE float
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 4u, 4);
    put(channels * 4u, 2);
    put(32, 2);
    tag("data");
    put(data_size, 4);
    for (float v : interleaved) {
        std::uint32_t bits;
        static_assert(sizeof bits == sizeof v);
        __builtin_memcpy(&bits, &v, 4);
        put(bits, 4);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Frame i of channel k holds (i + 1) / 1024 + k: the value tells the frame and the channel.
inline std::vector<float> numbered_frames(std::size_t frames, std::uint16_t channels)
{
    // Values are distinct up to 1024 frames only: frame 1024 of channel 0 equals frame 0 of
    // channel 1, both 1025 / 1024.
    std::vector<float> v;
    for (std::size_t i = 0; i < frames; ++i)
        for (std::uint16_t k = 0; k < channels; ++k) v.push_back(static_cast<float>(i + 1) / 1024.0f + k);
    return v;
}

}  // namespace daw::testing
