#include "riff_scan.hpp"

#include <cstring>
#include <unistd.h>

namespace daw {
namespace {

std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool read_at(int fd, std::uint64_t offset, unsigned char* buf, std::size_t n)
{
    return ::pread(fd, buf, n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n);
}

}  // namespace

RiffScan scan_riff_wave(int fd, std::uint64_t file_size)
{
    RiffScan scan;
    unsigned char header[12];
    if (!read_at(fd, 0, header, sizeof header)) return scan;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return scan;
    scan.is_riff_wave = true;
    // Each step moves at least 8 bytes forward, so the walk ends at the end of the file.
    for (std::uint64_t offset = 12; offset + 8 <= file_size;) {
        unsigned char chunk[8];
        if (!read_at(fd, offset, chunk, sizeof chunk)) break;
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            scan.data_size = size;
            break;
        }
        offset += 8 + static_cast<std::uint64_t>(size) + (size & 1u);  // chunks are padded to even length
    }
    return scan;
}

}  // namespace daw
