#pragma once
// A loaded sample: a whole file as two channels of floats at the engine's rate, shared read-only by reference
// count between the sample cache, arrangement snapshots and voices.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace daw {

// Room for a channel of `bytes`: a large one in a mapping of its own, aligned to huge pages and advised to use them
// before any page is touched, so that it is faulted in and handed back 2 MiB at a time and freeing it gives its
// memory back at once; a small one from the heap. Throws std::bad_alloc.
void* allocate_channel(std::size_t bytes);
// Gives back room from allocate_channel, with the same `bytes`.
void release_channel(void* p, std::size_t bytes) noexcept;
// Whether large channels get mappings of their own: not under AddressSanitizer, which watches only the heap.
bool large_channels_mapped();
// Faults in the pages of values first … first + count − 1 of a channel's room (within its capacity) in one call,
// leaving their values as they are, so that the faults of a large channel can be taken where the caller chooses
// rather than one trap at a time wherever it is written. Advice only: a small channel is left alone.
template <class Channel>
void fault_in_channel(Channel& channel, std::size_t first, std::size_t count);
// The same, for bytes from … from + bytes − 1 of room from allocate_channel(room_bytes).
void fault_in_room(void* room, std::size_t room_bytes, std::size_t from, std::size_t bytes) noexcept;

// An allocator whose resize leaves new values unset: an hour's channel is hundreds of megabytes, and zeroing it
// first would fault every page in on one thread before the threads that compute its values start. Its room comes
// from allocate_channel: an hour's channels in 4 KiB pages are slow to free, at quit too, and the heap's
// debugging fill (MALLOC_PERTURB_) would write every page of a fresh channel before the decode begins.
template <class T>
struct LeftUnsetAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = LeftUnsetAllocator<U>;
    };
    LeftUnsetAllocator() = default;
    template <class U>
    LeftUnsetAllocator(const LeftUnsetAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocate_channel(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { release_channel(p, n * sizeof(T)); }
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

template <class Channel>
void fault_in_channel(Channel& channel, std::size_t first, std::size_t count)
{
    using T = typename Channel::value_type;
    if (first >= channel.capacity()) return;
    count = std::min(count, channel.capacity() - first);
    fault_in_room(channel.data(), channel.capacity() * sizeof(T), first * sizeof(T), count * sizeof(T));
}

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
