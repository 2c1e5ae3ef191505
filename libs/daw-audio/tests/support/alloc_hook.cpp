/*
 * Replaces the program's global operator new and delete with versions built on malloc,
 * aligned_alloc and free. Each call consults two thread-local switches that the scoped guards set
 * and clear, so one thread's guard leaves other threads alone. The counters are shared by all
 * threads, and nothing here resets them.
 */
#include "support/alloc_hook.hpp"

#include <cstdlib>
#include <new>

namespace daw::testing {
namespace {

thread_local bool t_counting = false;
thread_local long t_allowed = -1;  // allocations left before they fail; -1: never

void* allocate(std::size_t n, std::size_t align)
{
    if (t_counting) alloc_counts().allocations.fetch_add(1, std::memory_order_relaxed);
    // Comes after the count, so a refused attempt is counted too. With 2 allowed, two calls bring
    // this to 0, and later ones throw until the guard ends.
    if (t_allowed == 0) throw std::bad_alloc();
    if (t_allowed > 0) --t_allowed;
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 128. malloc(0) may
    // return null, which would look like failure, hence the 1.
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

FailAllocationsAfter::FailAllocationsAfter(long allowed) { t_allowed = allowed; }
FailAllocationsAfter::~FailAllocationsAfter() { t_allowed = -1; }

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
// free also takes memory from aligned_alloc, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
