// The room of a sample's channels, and preparing a decoded file for the engine: the short fade at the end of its
// two channels.

#include <daw/audio/buffer.hpp>
#include <daw/core/sanitizer.hpp>

#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels answer EINVAL, and the pages fault in as written
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace daw {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on a channel gets a mapping of its own (the size the heap is told to map on its own from, too).
// Under AddressSanitizer every channel comes from the heap, whose blocks it watches.
constexpr std::size_t kOwnMapping = kAddressSanitizer ? static_cast<std::size_t>(-1) : std::size_t{1} << 20;

std::size_t mapped_size(std::size_t bytes) { return (bytes + kPage - 1) & ~(kPage - 1); }

}  // namespace

void* allocate_channel(std::size_t bytes)
{
    if (bytes < kOwnMapping) {
        void* p = std::malloc(std::max<std::size_t>(bytes, 1));
        if (!p) throw std::bad_alloc();
        return p;
    }
    const std::size_t size = mapped_size(bytes);
    const bool huge = size >= 2 * kHugePage;
    // A huge-page channel is mapped one huge page longer and trimmed to start on a huge page, so that every
    // 2 MiB of it can be one page.
    const std::size_t span = huge ? size + kHugePage : size;
    void* const mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    if (!huge) return mapped;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (begin + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > begin) ::munmap(mapped, aligned - begin);
    const std::size_t tail = begin + span - (aligned + size);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    ::madvise(reinterpret_cast<void*>(aligned), size & ~(kHugePage - 1), MADV_HUGEPAGE);  // advice only
    return reinterpret_cast<void*>(aligned);
}

bool large_channels_mapped() { return kOwnMapping != static_cast<std::size_t>(-1); }

void release_channel(void* p, std::size_t bytes) noexcept
{
    if (!p) return;
    if (bytes < kOwnMapping) {
        std::free(p);
        return;
    }
    ::munmap(p, mapped_size(bytes));
}

void fault_in_room(void* room, std::size_t room_bytes, std::size_t from, std::size_t bytes) noexcept
{
    if (room == nullptr || bytes == 0 || room_bytes < kOwnMapping) return;  // heap room: not ours to advise
    // The mapping starts on a page and spans whole pages, so the range widened to pages stays inside it.
    const auto begin = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t first = (begin + from) & ~(kPage - 1);
    const std::uintptr_t last =
        std::min(begin + mapped_size(room_bytes), (begin + from + bytes + kPage - 1) & ~(kPage - 1));
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);  // advice only
}

void apply_tail_fade(SampleChannel& left, SampleChannel& right)
{
    const std::size_t m = std::min(left.size(), right.size());
    const std::size_t k = std::min<std::size_t>(m, 48);
    for (std::size_t j = 0; j < k; ++j) {
        const float scale = 1.0f - static_cast<float>(j + 1) / static_cast<float>(k);
        left[m - k + j] *= scale;
        right[m - k + j] *= scale;
    }
}

}  // namespace daw
