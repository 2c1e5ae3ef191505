#pragma once
// Counts every allocation and release made on a thread while it has counting switched on, and fails them on
// demand. The global operator new and delete of the binary that links alloc_hook.cpp go through it.

#include <atomic>
#include <cstddef>

namespace daw::testing {

struct AllocCounts {
    std::atomic<long> allocations{0};
    std::atomic<long> releases{0};
};

AllocCounts& alloc_counts();

// While alive on a thread, that thread's allocations and releases are counted.
class CountAllocations {
public:
    CountAllocations();
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
};

// While alive on a thread, that thread's allocations succeed `allowed` times and then throw std::bad_alloc.
class FailAllocationsAfter {
public:
    explicit FailAllocationsAfter(long allowed);
    ~FailAllocationsAfter();
    FailAllocationsAfter(const FailAllocationsAfter&) = delete;
    FailAllocationsAfter& operator=(const FailAllocationsAfter&) = delete;
};

}  // namespace daw::testing
