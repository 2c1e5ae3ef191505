/*
 * Turns frames of changing sample rate into one run of samples at the track's rate. A frame
 * already at that rate, or with no rate given, is appended directly; one at another rate is mapped
 * to the track's channels in part_ and passed through a resampler that is kept while the rate
 * stays the same. A change of rate drains that resampler first, so samples stay in stream order,
 * and the caller must drain the last one with finish.
 */
#include "rate_follow.hpp"

#include "frame_convert.hpp"
#include "large_buffer.hpp"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace daw {

struct RateFollow::Resampler {
    SwrContext* context = nullptr;
    int in_rate = 0;
    ~Resampler() { swr_free(&context); }
};

RateFollow::RateFollow(std::uint32_t rate, std::size_t channels) : rate_(rate), channels_(channels) {}

RateFollow::~RateFollow() = default;

void RateFollow::append(std::vector<float>& samples, const AVFrame& frame)
{
    const int in_rate = frame.sample_rate;
    if (in_rate <= 0 || static_cast<std::uint32_t>(in_rate) == rate_) {
        finish(samples);  // a part back at the track's rate follows what the last part left
        append_frame_samples(samples, frame, channels_);
        return;
    }
    // When parts go from 22050 to 48000 Hz on a 44100 Hz track, the old resampler's tail must go
    // out before the new one's first samples.
    if (resampler_ && resampler_->in_rate != in_rate) finish(samples);
    if (!resampler_) {
        // Channels are mapped first (the rule of append_frame_samples), so the resampler only changes the rate;
        // same layout in and out, packed floats.
        auto made = std::make_unique<Resampler>();
        made->in_rate = in_rate;
        AVChannelLayout layout{};
        av_channel_layout_default(&layout, static_cast<int>(channels_));
        const int rc = swr_alloc_set_opts2(&made->context, &layout, AV_SAMPLE_FMT_FLT, static_cast<int>(rate_),
                                           &layout, AV_SAMPLE_FMT_FLT, in_rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        if (rc < 0 || made->context == nullptr || swr_init(made->context) < 0) {
            append_frame_samples(samples, frame, channels_);  // no resampler to be had: the part as it comes
            return;
        }
        resampler_ = std::move(made);
    }
    part_.clear();
    append_frame_samples(part_, frame, channels_);
    convert(samples, part_.data(), static_cast<int>(part_.size() / channels_));
}

void RateFollow::finish(std::vector<float>& samples)
{
    if (!resampler_) return;
    convert(samples, nullptr, 0);
    resampler_.reset();
}

void RateFollow::convert(std::vector<float>& samples, const float* in, int frames)
{
    // An upper bound in frames that counts what the resampler has buffered, so samples is grown to
    // it and then trimmed to what was written; a failed conversion gives a negative got and trims
    // back to old.
    const int room = swr_get_out_samples(resampler_->context, frames);
    if (room <= 0) return;
    const std::size_t old = samples.size();
    grow_for(samples, old + static_cast<std::size_t>(room) * channels_);
    samples.resize(old + static_cast<std::size_t>(room) * channels_);
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + old);
    const auto* source = reinterpret_cast<const std::uint8_t*>(in);
    const int got = swr_convert(resampler_->context, &out, room, in ? &source : nullptr, frames);
    samples.resize(old + static_cast<std::size_t>(got > 0 ? got : 0) * channels_);
}

}  // namespace daw
