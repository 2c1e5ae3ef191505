#pragma once
// Storage for whole decoded files and their peaks. A five-minute stereo file is about 100 MB of samples, and
// touching that many fresh 4 KiB pages one fault at a time can cost more than decoding it (on virtual machines
// a fault costs tens of microseconds). Buffers of two huge pages and more ask for transparent huge pages, which
// cut the faults 512-fold; a buffer that is about to be filled whole also has its pages faulted in by one call
// instead of one trap per page. All of it is advice: where the kernel lacks it nothing changes.

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace daw {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kPage = 4096;
inline constexpr std::size_t kPopulateFrom = 64 * 1024;

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels answer EINVAL, which is ignored
#endif

// Applies `advice` to the part of [begin, begin + bytes) that lies on whole units of `unit` bytes.
inline void advise_range(std::uintptr_t begin, std::size_t bytes, std::size_t unit, int advice)
{
    const std::uintptr_t first = (begin + unit - 1) & ~(unit - 1);
    const std::uintptr_t last = (begin + bytes) & ~(unit - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, advice);
}

// Reserves room for n elements with huge pages advised. The pages are only touched as the vector fills, so a
// reservation from an estimate (a header's claimed duration) costs no memory beyond what is written.
template <class T>
void reserve_large(std::vector<T>& v, std::size_t n)
{
    if (n <= v.capacity()) return;
    v.reserve(n);
    const std::size_t bytes = v.capacity() * sizeof(T);
    if (bytes >= 2 * kHugePage)
        advise_range(reinterpret_cast<std::uintptr_t>(v.data()), bytes, kHugePage, MADV_HUGEPAGE);
}

// As reserve_large, for a buffer that the caller fills to n elements at once: its pages are faulted in up front.
template <class T>
void reserve_to_fill(std::vector<T>& v, std::size_t n)
{
    if (n <= v.capacity()) return;
    reserve_large(v, n);
    const std::size_t bytes = v.capacity() * sizeof(T);
    if (bytes >= kPopulateFrom)
        advise_range(reinterpret_cast<std::uintptr_t>(v.data()), bytes, kPage, MADV_POPULATE_WRITE);
}

// Makes room for `needed` elements, growing geometrically as push_back would.
template <class T>
void grow_for(std::vector<T>& v, std::size_t needed)
{
    if (needed > v.capacity()) reserve_large(v, std::max(needed, 2 * v.capacity()));
}

// A vector of n copies of `value` in prepared storage.
template <class T>
std::vector<T> large_vector(std::size_t n, const T& value = T())
{
    std::vector<T> v;
    reserve_to_fill(v, n);
    v.resize(n, value);
    return v;
}

}  // namespace daw
