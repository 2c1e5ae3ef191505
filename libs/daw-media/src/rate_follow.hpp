#pragma once
// A stream whose sample rate changes part-way (chained Ogg: one part at 44.1 kHz, the next at 22.05 kHz) is
// kept at its first part's rate: later parts are resampled to it, so they play at their own pitch and length.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace daw {

class RateFollow {
public:
    // `rate` and `channels` are the track's: what every part ends up as.
    RateFollow(std::uint32_t rate, std::size_t channels);
    ~RateFollow();
    RateFollow(const RateFollow&) = delete;
    RateFollow& operator=(const RateFollow&) = delete;

    // Appends the frame's samples to `samples` as the track's channels at the track's rate.
    void append(std::vector<float>& samples, const AVFrame& frame);
    // Lets out what the resampler still holds (call at the end of the stream).
    void finish(std::vector<float>& samples);

private:
    struct Resampler;
    void convert(std::vector<float>& samples, const float* in, int frames);

    std::uint32_t rate_;
    std::size_t channels_;
    std::vector<float> part_;  // a frame at its own rate, mapped onto the track's channels
    std::unique_ptr<Resampler> resampler_;
};

}  // namespace daw
