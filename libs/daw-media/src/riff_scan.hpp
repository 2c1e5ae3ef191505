#pragma once
// A look at a WAV file's chunk list before the WAV reader sees it: is it RIFF/WAVE, and how long does its
// header say the data chunk is.

#include <cstdint>
#include <optional>

namespace daw {

struct RiffScan {
    bool is_riff_wave = false;
    std::optional<std::uint64_t> data_size;  // the data chunk's size field, when a data chunk was found
};

// Reads only chunk headers; walks at most to the end of the file, whatever the size fields claim.
RiffScan scan_riff_wave(int fd, std::uint64_t file_size);

}  // namespace daw
