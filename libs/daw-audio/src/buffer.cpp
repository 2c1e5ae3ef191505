// Preparing a decoded file for the engine: two channels at the engine's rate, with a short fade at the end.

#include <daw/audio/buffer.hpp>
#include <daw/audio/resample.hpp>
#include <daw/audio/sample_builder.hpp>

#include <algorithm>

namespace daw {
namespace {

// Scales the last min(frames, 48) frames by 1 − (j + 1) / k, so that the last frame is 0 and a voice ends clicklessly.
void apply_tail_fade(std::vector<float>& left, std::vector<float>& right)
{
    const std::size_t m = std::min(left.size(), right.size());
    const std::size_t k = std::min<std::size_t>(m, 48);
    for (std::size_t j = 0; j < k; ++j) {
        const float scale = 1.0f - static_cast<float>(j + 1) / static_cast<float>(k);
        left[m - k + j] *= scale;
        right[m - k + j] *= scale;
    }
}

}  // namespace

SampleHandle make_sample_buffer(const std::vector<float>& interleaved, std::uint16_t channels,
                                std::uint32_t source_rate, std::uint32_t rate)
{
    auto buffer = std::make_shared<SampleBuffer>();
    if (channels >= 2) {
        // A last, incomplete frame is dropped, so that both channels stay equally long.
        const std::size_t frames = interleaved.size() / channels;
        buffer->left.resize(frames);
        buffer->right.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            buffer->left[f] = interleaved[f * channels];
            buffer->right[f] = interleaved[f * channels + 1];
        }
    } else {
        buffer->left = interleaved;
        buffer->right = interleaved;
    }
    if (source_rate != rate) {
        buffer->left = resample_sinc(buffer->left, source_rate, rate);
        buffer->right = resample_sinc(buffer->right, source_rate, rate);
    }
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate;
    return buffer;
}

SampleHandle SampleBufferBuilder::finish(std::uint32_t rate)
{
    // Each channel is converted while the other waits at the file's rate, and its source goes as soon as the
    // conversion is done.
    auto buffer = std::make_shared<SampleBuffer>();
    const bool convert = source_rate_ != rate;
    buffer->left = std::move(left_);
    if (convert) buffer->left = resample_sinc(buffer->left, source_rate_, rate);
    if (channels_ >= 2) {
        buffer->right = std::move(right_);
        if (convert) buffer->right = resample_sinc(buffer->right, source_rate_, rate);
    } else {
        buffer->right = buffer->left;  // a one-channel file converts alike on both sides
    }
    clear();
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate;
    return buffer;
}

}  // namespace daw
