#include "riff_scan.hpp"

#include <daw/core/text.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace daw {
namespace {

constexpr std::size_t kScanBuffer = 64 * 1024;

std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A window on the file: bytes at an offset come from the buffer while they lie in it, else one read refills
// it from that offset. A file of many small chunks then costs one read per 64 KiB, as reading it does.
class ChunkReader {
public:
    ChunkReader(int fd, std::uint64_t file_size, std::uint64_t& reads)
        : fd_(fd), file_size_(file_size), reads_(reads), buffer_(kScanBuffer)
    {
    }

    // The n bytes at `offset`, or nullptr when the file ends (or a read fails) before them.
    const unsigned char* at(std::uint64_t offset, std::size_t n)
    {
        if (offset < start_ || offset + n > start_ + filled_) {
            if (offset + n > file_size_ || !fill(offset)) return nullptr;
            if (filled_ < n) return nullptr;
        }
        return buffer_.data() + (offset - start_);
    }

private:
    bool fill(std::uint64_t offset)
    {
        start_ = offset;
        filled_ = 0;
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kScanBuffer, file_size_ - offset));
        while (filled_ < want) {
            ++reads_;
            const ssize_t got =
                ::pread(fd_, buffer_.data() + filled_, want - filled_, static_cast<off_t>(offset + filled_));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            filled_ += static_cast<std::size_t>(got);
        }
        return filled_ > 0;
    }

    int fd_;
    std::uint64_t file_size_;
    std::uint64_t& reads_;
    std::vector<unsigned char> buffer_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;

// The format chunk's body (at least 16 bytes; 40 for an extensible header): plain integer or float samples, or
// nothing for every other format.
std::optional<WavePcm> pcm_of(const unsigned char* fmt, std::uint32_t size)
{
    std::uint16_t tag = le16(fmt);
    if (tag == kTagExtensible) {
        // The sub-format GUID: the format tag in its first two bytes, then the fixed tail every WAVE tag shares.
        static constexpr unsigned char kTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        if (size < 40 || std::memcmp(fmt + 26, kTail, sizeof kTail) != 0) return std::nullopt;
        tag = le16(fmt + 24);
    }
    const std::uint16_t bits = le16(fmt + 14);
    if ((tag != kTagPcm && tag != kTagFloat) || bits == 0) return std::nullopt;
    return WavePcm{tag == kTagFloat, static_cast<std::uint16_t>((bits + 7) / 8)};
}

std::string chunk_name(const unsigned char* id)
{
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = id[i];
        name += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return name;
}

}  // namespace

RiffScan scan_riff_wave(int fd, std::uint64_t file_size)
{
    RiffScan scan;
    scan.usable_size = file_size;
    ChunkReader reader(fd, file_size, scan.reads);
    const unsigned char* header = reader.at(0, 12);
    if (header == nullptr) return scan;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return scan;
    scan.is_riff_wave = true;
    // Each step moves at least 8 bytes forward, so the walk ends at the end of the file. It goes on past the
    // data chunk, where metadata chunks often follow, unless the data chunk itself reaches the end.
    bool seen_format = false;  // the first format chunk counts, as it does for both readers
    for (std::uint64_t offset = 12; offset + 8 <= file_size;) {
        const unsigned char* chunk = reader.at(offset, 8);
        if (chunk == nullptr) break;
        const std::uint32_t size = le32(chunk + 4);
        const std::uint64_t remaining = file_size - offset - 8;
        const bool is_data = std::memcmp(chunk, "data", 4) == 0;
        if (is_data && !scan.data_size) scan.data_size = size;
        if (size > remaining) {
            // A data chunk cut short is read up to the cut; a chunk after the audio ends what the readers see.
            if (scan.data_size && !is_data) {
                scan.usable_size = offset;
            } else if (!is_data) {
                scan.lying_chunk = joined({"'", chunk_name(chunk), "' claims ", std::to_string(size), " bytes where ",
                                           std::to_string(remaining), " remain"});
            }
            break;
        }
        if (!seen_format && std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            seen_format = true;
            // Last use of `chunk`: reading the body may refill the buffer it points into.
            const std::uint32_t wanted = std::min<std::uint32_t>(size, 40);
            if (const unsigned char* fmt = reader.at(offset + 8, wanted)) scan.pcm = pcm_of(fmt, wanted);
        }
        offset += 8 + static_cast<std::uint64_t>(size) + (size & 1u);  // chunks are padded to even length
    }
    return scan;
}

MediaError lying_chunk_error(const std::string& lying_chunk)
{
    return MediaError{MediaErrorKind::InvalidHeader, "invalid audio header: " + lying_chunk};
}

}  // namespace daw
