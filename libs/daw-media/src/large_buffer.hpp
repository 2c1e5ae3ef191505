#pragma once
// Storage for whole decoded files. A five-minute stereo file is about 100 MB of samples, and touching that many
// fresh 4 KiB pages one fault at a time costs more than decoding it; asking for transparent huge pages on the
// inside of such a buffer cuts the faults 512-fold. The advice is only a hint: where huge pages are off it
// changes nothing.

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace daw {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From two huge pages up, a buffer is sure to hold a whole aligned one.
inline constexpr std::size_t kAdviseFrom = 2 * kHugePage;

// Reserves room for n elements, advising huge pages when the buffer spans at least one whole huge page.
template <class T>
void reserve_large(std::vector<T>& v, std::size_t n)
{
    if (n <= v.capacity()) return;
    v.reserve(n);
    const std::size_t bytes = v.capacity() * sizeof(T);
    if (bytes < kAdviseFrom) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(v.data());
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Makes room for `needed` elements, growing geometrically as push_back would.
template <class T>
void grow_for(std::vector<T>& v, std::size_t needed)
{
    if (needed > v.capacity()) reserve_large(v, std::max(needed, 2 * v.capacity()));
}

// A vector of n copies of `value` in advised storage.
template <class T>
std::vector<T> large_vector(std::size_t n, const T& value = T())
{
    std::vector<T> v;
    reserve_large(v, n);
    v.resize(n, value);
    return v;
}

}  // namespace daw
