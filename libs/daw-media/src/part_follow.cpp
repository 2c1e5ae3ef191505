#include "part_follow.hpp"

#include "frame_convert.hpp"
#include "large_buffer.hpp"

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace daw {
namespace {

// The layout as the converter needs it: one that only counts its channels stands for the default layout of
// that count (which has none from 9 to 15 channels, and then no standard matrix is to be had).
void positioned(AVChannelLayout& out, const AVChannelLayout& in)
{
    if (in.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_copy(&out, &in) < 0) {
        av_channel_layout_default(&out, in.nb_channels);
    }
}

}  // namespace

struct PartFollow::Converter {
    SwrContext* context = nullptr;
    int in_rate = 0;
    AVChannelLayout in_layout{};  // the part's layout as its frames give it
    ~Converter()
    {
        swr_free(&context);
        av_channel_layout_uninit(&in_layout);
    }
};

PartFollow::PartFollow(std::uint32_t rate, const AVChannelLayout& layout, std::size_t channels)
    : rate_(rate), channels_(channels)
{
    if (static_cast<std::size_t>(layout.nb_channels) != channels || av_channel_layout_copy(&layout_, &layout) < 0) {
        av_channel_layout_uninit(&layout_);
        av_channel_layout_default(&layout_, static_cast<int>(channels));
    }
}

PartFollow::~PartFollow() { av_channel_layout_uninit(&layout_); }

void PartFollow::append(std::vector<float>& samples, const AVFrame& frame)
{
    if (frame.nb_samples <= 0 || frame.ch_layout.nb_channels <= 0) return;
    const int in_rate = frame.sample_rate > 0 ? frame.sample_rate : static_cast<int>(rate_);
    if (static_cast<std::uint32_t>(in_rate) == rate_ && av_channel_layout_compare(&frame.ch_layout, &layout_) == 0) {
        finish(samples);  // a part like the first follows what the last part left
        append_frame_samples(samples, frame, channels_);
        return;
    }
    if (converter_ &&
        (converter_->in_rate != in_rate || av_channel_layout_compare(&converter_->in_layout, &frame.ch_layout) != 0)) {
        finish(samples);
    }
    if (!converter_) {
        // Frames are converted to packed floats of their own layout first, so the converter changes only the
        // layout and the rate.
        auto made = std::make_unique<Converter>();
        made->in_rate = in_rate;
        AVChannelLayout in{};
        positioned(in, frame.ch_layout);
        const int rc = swr_alloc_set_opts2(&made->context, &layout_, AV_SAMPLE_FMT_FLT, static_cast<int>(rate_), &in,
                                           AV_SAMPLE_FMT_FLT, in_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        if (rc < 0 || made->context == nullptr || swr_init(made->context) < 0 ||
            av_channel_layout_copy(&made->in_layout, &frame.ch_layout) < 0) {
            // No converter to be had (channels without positions, no default layout for their count): the
            // track's channels are taken from the part's in order, so the interleaving still holds.
            append_frame_samples(samples, frame, channels_);
            return;
        }
        converter_ = std::move(made);
    }
    part_.clear();
    const auto in_channels = static_cast<std::size_t>(frame.ch_layout.nb_channels);
    if (!append_frame_samples(part_, frame, in_channels)) return;
    convert(samples, part_.data(), static_cast<int>(part_.size() / in_channels));
}

void PartFollow::finish(std::vector<float>& samples)
{
    if (!converter_) return;
    convert(samples, nullptr, 0);
    converter_.reset();
}

void PartFollow::convert(std::vector<float>& samples, const float* in, int frames)
{
    const int room = swr_get_out_samples(converter_->context, frames);
    if (room <= 0) return;
    const std::size_t old = samples.size();
    grow_for(samples, old + static_cast<std::size_t>(room) * channels_);
    samples.resize(old + static_cast<std::size_t>(room) * channels_);
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + old);
    const auto* source = reinterpret_cast<const std::uint8_t*>(in);
    const int got = swr_convert(converter_->context, &out, room, in ? &source : nullptr, frames);
    samples.resize(old + static_cast<std::size_t>(got > 0 ? got : 0) * channels_);
}

}  // namespace daw
