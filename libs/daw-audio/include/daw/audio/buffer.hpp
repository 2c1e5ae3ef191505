#pragma once
// A loaded sample: a whole file as two channels of floats at the engine's rate, shared read-only by reference
// count between the sample cache, arrangement snapshots and voices.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace daw {

struct SampleBuffer {
    std::vector<float> left;
    std::vector<float> right;  // always as long as `left`
    std::uint32_t sample_rate = 0;

    std::size_t frames() const { return left.size(); }
};

// A loaded sample, or the mark that loading failed: an empty handle is "Failed" (and, in a voice slot, "free").
using SampleHandle = std::shared_ptr<const SampleBuffer>;

// Decodes one audio file, splits it into left and right, resamples it to `rate` and fades its last 48 frames out.
// An empty handle on any failure (unknown extension, unreadable or undecodable file, too large to hold).
SampleHandle load_sample_file(std::string_view path, std::uint32_t rate);

// The loader's steps after decoding, for callers that already hold interleaved samples.
SampleHandle make_sample_buffer(const std::vector<float>& interleaved, std::uint16_t channels,
                                std::uint32_t source_rate, std::uint32_t rate);

}  // namespace daw
