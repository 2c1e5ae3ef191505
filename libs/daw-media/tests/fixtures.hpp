#pragma once
// Audio fixtures written at test time: libsndfile for real encoders, a byte builder for hand-made WAV headers.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace daw::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes interleaved floats with libsndfile; `format` is an SF_FORMAT_* major|subtype. Throws on failure.
void write_sndfile(const std::filesystem::path& path, int format, int channels, int rate,
                   const std::vector<float>& interleaved);

// Interleaved frames of a sine per channel (channel k at frequency * (k + 1)), amplitude `amp`.
std::vector<float> sine(std::size_t frames, int channels, int rate, double frequency, float amp);

// A tone with noise over it: compresses like music rather than like a pure tone, so lossy files have many pages.
std::vector<float> noisy_tone(std::size_t frames, int channels, int rate, std::uint32_t seed = 1);

// Values that say where they are: frame i of channel k is ((i * 7 + k * 3001) % 1999 - 999) / 1024,
// exact in 16-bit PCM and in FLAC.
std::vector<float> staircase(std::size_t frames, int channels);

// A RIFF/WAVE file built byte by byte, for headers no encoder would write.
struct WavBytes {
    std::uint16_t format_tag = 1;  // 1 PCM, 3 IEEE float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t sample_rate = 44'100;
    std::uint16_t bits = 16;
    std::vector<std::uint8_t> data;
    std::int64_t declared_data_size = -1;  // the data chunk's size field; -1 for data.size()
    std::uint16_t valid_bits = 0;          // extensible only: bits in use of each sample; 0 for all of them
    std::uint16_t sub_format = 1;          // extensible only: the sub-format GUID's tag, 1 PCM, 3 IEEE float
};
std::vector<std::uint8_t> wav_file_bytes(const WavBytes& wav);

void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path);

// Little-endian sample bytes for the builder.
void put_le(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes);

// One Ogg page holding one whole packet (at most 255 bytes), with its checksum. `flags`: 2 first page, 4 last.
std::vector<std::uint8_t> ogg_page(std::uint8_t flags, std::uint32_t sequence, std::uint64_t granule,
                                   const std::vector<std::uint8_t>& packet);

// A FLAC stream built byte by byte, for streams no encoder writes: every frame holds verbatim samples of its own
// bit depth (8, 16, 24 or 32), so a stream can change depth halfway, claim another block size in its header, or
// have frames spoilt on purpose.
struct FlacFrameBytes {
    int bits = 16;
    std::vector<std::int32_t> samples;  // interleaved, within the frame's bit depth
    bool spoilt = false;                // its first subframe's header is one no decoder takes
};
struct FlacBytes {
    int channels = 1;
    int sample_rate = 44'100;
    int bits = 16;              // STREAMINFO's bit depth
    int block_size = 0;         // STREAMINFO's block size (minimum and maximum); 0 for the frames' own
    std::size_t tag_count = 0;  // entries of a Vorbis comment block after STREAMINFO
    std::vector<FlacFrameBytes> frames;
};
std::vector<std::uint8_t> flac_file_bytes(const FlacBytes& flac);

// Files that the framework's probe takes for a container other than an audio file's, whatever their extension:
// an SDP description (its reader binds UDP ports and waits for RTP packets), playlists that name addresses to
// open, an image, subtitles.
struct ForeignFile {
    std::string what;
    std::string container;  // the framework's name for the reader the probe picks
    std::vector<std::uint8_t> bytes;
};
const std::vector<ForeignFile>& foreign_files();

// The formats the readers are tested with, each a small file with a known content.
struct FixtureFormat {
    std::string name;       // "wav16", "flac", ...
    std::string extension;  // "wav", "flac", "ogg", "mp3"
    int sf_format;
};
const std::vector<FixtureFormat>& fixture_formats();
inline void PrintTo(const FixtureFormat& format, std::ostream* os) { *os << format.name; }

}  // namespace daw::test
