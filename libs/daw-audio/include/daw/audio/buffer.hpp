#pragma once
// A loaded sample: a whole file as two channels of floats at the engine's rate, shared read-only by reference
// count between the sample cache, arrangement snapshots and voices.

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace daw {

// An allocator whose resize leaves new values unset: an hour's channel is hundreds of megabytes, and zeroing it
// first would fault every page in on one thread before the threads that compute its values start.
template <class T>
struct LeftUnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = LeftUnsetAllocator<U>;
    };
    LeftUnsetAllocator() = default;
    template <class U>
    LeftUnsetAllocator(const LeftUnsetAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// One channel of a loaded sample.
using SampleChannel = std::vector<float, LeftUnsetAllocator<float>>;

struct SampleBuffer {
    SampleChannel left;
    SampleChannel right;  // always as long as `left`
    std::uint32_t sample_rate = 0;

    std::size_t frames() const { return left.size(); }
};

// A loaded sample, or the mark that loading failed: an empty handle is "Failed" (and, in a voice slot, "free").
using SampleHandle = std::shared_ptr<const SampleBuffer>;

// Decodes one audio file, splits it into left and right, resamples it to `rate` and fades its last 48 frames out.
// An empty handle on any failure (unknown extension, unreadable or undecodable file, too large to hold).
SampleHandle load_sample_file(std::string_view path, std::uint32_t rate);

// Scales the last min(frames, 48) frames by 1 − (j + 1) / k, so that the last frame is 0 and a voice ends clicklessly.
void apply_tail_fade(SampleChannel& left, SampleChannel& right);

}  // namespace daw
