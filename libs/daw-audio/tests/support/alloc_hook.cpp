#include "support/alloc_hook.hpp"

#include <cstdlib>
#include <new>

namespace daw::testing {
namespace {

thread_local bool t_counting = false;

void* allocate(std::size_t n, std::size_t align)
{
    if (t_counting) alloc_counts().allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align)
                                                : std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void release(void* p)
{
    if (p && t_counting) alloc_counts().releases.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

AllocCounts& alloc_counts()
{
    static AllocCounts counts;
    return counts;
}

CountAllocations::CountAllocations() { t_counting = true; }
CountAllocations::~CountAllocations() { t_counting = false; }

}  // namespace daw::testing

using daw::testing::allocate;
using daw::testing::release;

void* operator new(std::size_t n) { return allocate(n, 0); }
void* operator new[](std::size_t n) { return allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
