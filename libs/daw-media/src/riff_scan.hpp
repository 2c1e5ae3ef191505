#pragma once
// A look at a WAV file's chunk list before either reader sees it: is it RIFF/WAVE, what samples does its format
// chunk describe, how long does its header say the data chunk is, and does any other chunk claim more bytes than
// the file holds.

#include <daw/media/media_result.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace daw {

// Plain samples as the format chunk describes them: integers or IEEE floats, each in a container of `bytes`
// (an extensible header's container size, whatever number of its bits it calls valid).
struct WavePcm {
    bool is_float = false;
    std::uint16_t bytes = 0;
};

struct RiffScan {
    bool is_riff_wave = false;
    std::optional<WavePcm> pcm;              // absent for compressed formats (ADPCM, µ-law, ...) or no format chunk
    std::optional<std::uint64_t> data_size;  // the data chunk's size field, when a data chunk was found
    // A chunk before the data chunk whose size field runs past the end of the file, as "'LIST' claims
    // 2147483647 bytes where 28 remain". Readers allocate what such a field claims, and the audio cannot be
    // found past it, so the file is refused before either of them sees it. (A data chunk cut short is read up to
    // the cut.)
    std::optional<std::string> lying_chunk;
    // How much of the file the readers are shown: all of it, or up to a chunk after the data chunk that claims
    // more than remains. Such a chunk (metadata written wrongly) leaves the audio whole; it is left out rather
    // than handed to a reader that would allocate what it claims.
    std::uint64_t usable_size = 0;
    std::uint64_t reads = 0;  // read calls made: one per buffer of chunk headers, not one per chunk
};

// Reads only chunk headers (and the format chunk), through a buffer; walks at most to the end of the file,
// whatever the size fields claim.
RiffScan scan_riff_wave(int fd, std::uint64_t file_size);

// The error both readers give for a file with a lying chunk: "invalid audio header: <lying_chunk>".
MediaError lying_chunk_error(const std::string& lying_chunk);

}  // namespace daw
