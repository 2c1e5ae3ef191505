/*
 * Converts libav audio frames to interleaved floats and appends them to the caller's vector.
 * track_format settles the rate and channel count from the codec parameters. append_frame_samples
 * makes room in the vector, then picks the append_typed instance that matches the frame's sample
 * type. The requested channel count may differ from the frame's own, so channels are dropped or
 * filled from the first one.
 */
#include "frame_convert.hpp"
#include "large_buffer.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace daw {
namespace {

// Unsigned 8-bit audio is centred on 128: 0 gives -1, 128 gives 0 and 255 gives 0.9921875.
inline float convert(std::uint8_t v) { return static_cast<float>(static_cast<int>(v) - 128) / 128.0f; }
inline float convert(std::int16_t v) { return static_cast<float>(v) / 32768.0f; }
// A float holds 24 significant bits, so the top values round up: 2147483647 gives exactly 1.
inline float convert(std::int32_t v) { return static_cast<float>(v) / 2147483648.0f; }
inline float convert(std::int64_t v) { return static_cast<float>(v) / 9223372036854775808.0f; }
// NaN and infinities become silence; finite values beyond -1 to 1 pass unclamped.
inline float convert(float v) { return std::isfinite(v) ? v : 0.0f; }
// Out-of-range doubles have no float value at all, so they are caught before the conversion.
inline float convert(double v) { return std::fabs(v) <= static_cast<double>(FLT_MAX) ? static_cast<float>(v) : 0.0f; }

// The caller must have sized out for nb_samples * channels values, and T must match the frame's
// sample type.
template <class T>
void append_typed(float* out, const AVFrame& frame, std::size_t in_channels, std::size_t channels, bool planar)
{
    const std::size_t frames = static_cast<std::size_t>(frame.nb_samples);
    // An output channel that the frame lacks repeats channel 0, so mono fills both sides of a
    // stereo output.
    const auto source_of = [&](std::size_t k) { return k < in_channels ? k : 0; };
    if (!planar) {
        const T* src = reinterpret_cast<const T*>(frame.extended_data[0]);
        if (in_channels == channels) {
            for (std::size_t i = 0; i < frames * channels; ++i) out[i] = convert(src[i]);
            return;
        }
        // The source steps by its own channel count: from six channels to two, frame 1 reads
        // src[6] and src[7] and the other four are skipped.
        for (std::size_t i = 0; i < frames; ++i) {
            for (std::size_t k = 0; k < channels; ++k)
                out[i * channels + k] = convert(src[i * in_channels + source_of(k)]);
        }
        return;
    }
    if (channels == 1) {
        const T* src = reinterpret_cast<const T*>(frame.extended_data[0]);
        for (std::size_t i = 0; i < frames; ++i) out[i] = convert(src[i]);
        return;
    }
    if (channels == 2) {
        const T* left = reinterpret_cast<const T*>(frame.extended_data[0]);
        const T* right = reinterpret_cast<const T*>(frame.extended_data[source_of(1)]);
        for (std::size_t i = 0; i < frames; ++i) {
            out[2 * i] = convert(left[i]);
            out[2 * i + 1] = convert(right[i]);
        }
        return;
    }
    // Each plane is spread over the output at a stride of channels, so plane 2 of 4 fills out[2],
    // out[6], out[10].
    for (std::size_t k = 0; k < channels; ++k) {
        const T* src = reinterpret_cast<const T*>(frame.extended_data[source_of(k)]);
        for (std::size_t i = 0; i < frames; ++i) out[i * channels + k] = convert(src[i]);
    }
}

}  // namespace

MediaResult<TrackFormat> track_format(const AVCodecParameters& params)
{
    if (params.codec_type != AVMEDIA_TYPE_AUDIO) {
        return MediaError{MediaErrorKind::NoCodecParameters, "no audio codec parameters"};
    }
    const int described = params.ch_layout.nb_channels;
    // The limit is what 16 bits can hold: 65535 channels pass, 65536 are refused.
    if (described > 0xFFFF) return MediaError{MediaErrorKind::Unsupported, "unsupported channel count"};
    return TrackFormat{params.sample_rate > 0 ? static_cast<std::uint32_t>(params.sample_rate) : 44'100u,
                       described > 0 ? static_cast<std::size_t>(described) : 1u};
}

bool append_frame_samples(std::vector<float>& samples, const AVFrame& frame, std::size_t channels)
{
    const int in = frame.ch_layout.nb_channels;
    // An empty frame is a success that adds nothing. A negative nb_samples must stop here, since
    // the cast to size_t would turn it into a huge length.
    if (frame.nb_samples <= 0 || in <= 0 || channels == 0 || frame.extended_data == nullptr) return true;
    const auto in_channels = static_cast<std::size_t>(in);
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;

    const std::size_t old = samples.size();
    grow_for(samples, old + static_cast<std::size_t>(frame.nb_samples) * channels);
    samples.resize(old + static_cast<std::size_t>(frame.nb_samples) * channels);
    // Taken after the resize, which may move the buffer.
    float* out = samples.data() + old;
    // The packed form of a format folds its planar and interleaved variants into one case; planar
    // carries the layout separately.
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8: append_typed<std::uint8_t>(out, frame, in_channels, channels, planar); return true;
    case AV_SAMPLE_FMT_S16: append_typed<std::int16_t>(out, frame, in_channels, channels, planar); return true;
    case AV_SAMPLE_FMT_S32: append_typed<std::int32_t>(out, frame, in_channels, channels, planar); return true;
    case AV_SAMPLE_FMT_S64: append_typed<std::int64_t>(out, frame, in_channels, channels, planar); return true;
    case AV_SAMPLE_FMT_FLT: append_typed<float>(out, frame, in_channels, channels, planar); return true;
    case AV_SAMPLE_FMT_DBL: append_typed<double>(out, frame, in_channels, channels, planar); return true;
    // Cutting back to the old length leaves the earlier samples as they were when the format is
    // not handled.
    default: samples.resize(old); return false;
    }
}

}  // namespace daw
