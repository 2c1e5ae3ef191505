#pragma once
// The framework's track parameters and decoded frames in our terms.

#include <daw/media/media_result.hpp>

extern "C" {
#include <libavcodec/codec_par.h>
#include <libavutil/frame.h>
}

#include <cstddef>
#include <cstdint>
#include <vector>

namespace daw {

struct TrackFormat {
    std::uint32_t sample_rate;
    std::size_t channels;
};

// The rate the parameters give, else 44,100; the channel count of their layout (positions, discrete channels,
// ambisonic components or custom labels, which the framework all counts alike), else 1.
MediaResult<TrackFormat> track_format(const AVCodecParameters& params);

// Appends the frame's samples to `samples` interleaved as `channels` channels. Integers are divided by
// 2^(bits-1), floats kept, non-finite values become 0. A frame of another channel count is mapped onto `channels`
// (missing channels repeat the first, extra ones are dropped) so the interleaving never slips; a part of a stream
// in another layout is mixed properly by PartFollow, which leaves this mapping to layouts no standard matrix
// covers. False for a sample format we do not know (nothing appended).
bool append_frame_samples(std::vector<float>& samples, const AVFrame& frame, std::size_t channels);

}  // namespace daw
