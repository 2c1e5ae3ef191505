#pragma once
// The engine's buffer made from a whole decoded file in one piece: split, each channel converted by
// resample_sinc whole, the tail faded. The reference the streamed build, converted run by run on threads while
// the file decodes, must match value for value.

#include <daw/audio/buffer.hpp>
#include <daw/audio/resample.hpp>

#include <memory>
#include <vector>

namespace daw::reference {

inline SampleHandle whole_file_buffer(const std::vector<float>& interleaved, std::uint16_t channels,
                                      std::uint32_t source_rate, std::uint32_t rate)
{
    std::vector<float> left;
    std::vector<float> right;
    if (channels >= 2) {
        // A last, incomplete frame is dropped, so that both channels stay equally long.
        const std::size_t frames = interleaved.size() / channels;
        for (std::size_t f = 0; f < frames; ++f) {
            left.push_back(interleaved[f * channels]);
            right.push_back(interleaved[f * channels + 1]);
        }
    } else {
        left = interleaved;
        right = interleaved;
    }
    if (source_rate != rate) {
        left = resample_sinc(left, source_rate, rate);
        right = resample_sinc(right, source_rate, rate);
    }
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->left.assign(left.begin(), left.end());
    buffer->right.assign(right.begin(), right.end());
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate;
    return buffer;
}

}  // namespace daw::reference
