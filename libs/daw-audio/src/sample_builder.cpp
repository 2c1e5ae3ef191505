// The engine's buffer filled chunk by chunk as a file decodes (see sample_builder.hpp).

#include <daw/audio/resample.hpp>
#include <daw/audio/sample_builder.hpp>

#include <algorithm>
#include <exception>

namespace daw {
namespace {

// Room for `needed` values, doubling as push_back would: pages reserved and not yet written cost no memory.
void make_room(std::vector<float>& v, std::size_t needed)
{
    if (needed > v.capacity()) v.reserve(std::max(needed, 2 * v.capacity()));
}

}  // namespace

void SampleBufferBuilder::begin(std::uint32_t sample_rate, std::uint16_t channels, std::uint64_t frames_hint)
{
    clear();
    source_rate_ = sample_rate;
    channels_ = channels;
    try {
        left_.reserve(static_cast<std::size_t>(frames_hint));
        if (channels_ >= 2) right_.reserve(static_cast<std::size_t>(frames_hint));
    } catch (const std::exception&) {
        // The hint is only a claim (a header's duration); the channels grow as they fill instead.
        clear();
    }
}

bool SampleBufferBuilder::write(std::span<const float> interleaved)
{
    const std::size_t c = std::max<std::size_t>(channels_, 1);
    const std::size_t frames = interleaved.size() / c;
    const std::size_t old = left_.size();
    make_room(left_, old + frames);
    if (c == 1) {
        left_.insert(left_.end(), interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(frames));
        return true;
    }
    make_room(right_, old + frames);
    left_.resize(old + frames);
    right_.resize(old + frames);
    const float* in = interleaved.data();
    for (std::size_t f = 0; f < frames; ++f) {
        left_[old + f] = in[f * c];
        right_[old + f] = in[f * c + 1];
    }
    return true;
}

void SampleBufferBuilder::clear()
{
    std::vector<float>().swap(left_);
    std::vector<float>().swap(right_);
}

}  // namespace daw
