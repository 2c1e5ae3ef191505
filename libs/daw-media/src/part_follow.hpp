#pragma once
// A stream whose parts differ (chained Ogg: stereo at 44.1 kHz, then 5.1 at 22.05 kHz) is kept in its first
// part's rate and channel layout. A later part of another rate is resampled, so it keeps its pitch and length;
// one of another layout is mixed down or up with libswresample's standard matrix (a 5.1 part's centre reaches
// both channels of a stereo track), so no channel of it is lost.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

namespace daw {

class PartFollow {
public:
    // `rate` and `channels` are the track's: what every part ends up as. `layout` is the track's as its
    // parameters describe it; one of another channel count (none at all) stands for the default layout of
    // `channels`.
    PartFollow(std::uint32_t rate, const AVChannelLayout& layout, std::size_t channels);
    ~PartFollow();
    PartFollow(const PartFollow&) = delete;
    PartFollow& operator=(const PartFollow&) = delete;

    // Appends the frame's samples to `samples` as the track's channels at the track's rate.
    void append(std::vector<float>& samples, const AVFrame& frame);
    // Lets out what the converter still holds (call at the end of the stream).
    void finish(std::vector<float>& samples);

private:
    struct Converter;
    void convert(std::vector<float>& samples, const float* in, int frames);

    std::uint32_t rate_;
    std::size_t channels_;
    AVChannelLayout layout_{};
    std::vector<float> part_;  // a frame of a part in its own layout and rate
    std::unique_ptr<Converter> converter_;
};

}  // namespace daw
