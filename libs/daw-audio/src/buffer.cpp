// Preparing a decoded file for the engine: the short fade at the end of its two channels.

#include <daw/audio/buffer.hpp>

#include <algorithm>

namespace daw {

void apply_tail_fade(SampleChannel& left, SampleChannel& right)
{
    const std::size_t m = std::min(left.size(), right.size());
    const std::size_t k = std::min<std::size_t>(m, 48);
    for (std::size_t j = 0; j < k; ++j) {
        const float scale = 1.0f - static_cast<float>(j + 1) / static_cast<float>(k);
        left[m - k + j] *= scale;
        right[m - k + j] *= scale;
    }
}

}  // namespace daw
