// The WAV reader: RIFF/WAVE files with PCM 8/16/24/32-bit or 32-bit float data, read through libsndfile.
// Anything else is refused so that decode_audio_file hands it to the decoding framework.

#include "large_buffer.hpp"
#include "out_of_memory.hpp"
#include "regular_file.hpp"
#include "riff_scan.hpp"
#include "sink_support.hpp"

#include <daw/media/decode.hpp>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace daw {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

MediaError reader_error(std::string what)
{
    return MediaError{MediaErrorKind::WavReader, "WAV reader: " + std::move(what)};
}

// Bytes per sample of the subtypes we accept; 0 for every other one.
std::size_t sample_bytes(int subtype)
{
    switch (subtype) {
    case SF_FORMAT_PCM_U8: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32: return 4;
    case SF_FORMAT_FLOAT: return 4;
    default: return 0;
    }
}

// libsndfile hands integer samples over left-aligned in 32 bits (a 16-bit v arrives as v << 16), so one division by
// 2^31 is the division by 2^(bits-1) of the sample itself, exactly: the numerator has at most 24 significant bits
// below 32-bit width, and 2,147,483,647 rounds to 2^31 and so to +1.0 as it should.
constexpr float kIntScale = 2147483648.0f;

// Frames read and converted at a time: the only buffer the reader holds besides the sink's.
constexpr std::size_t kBlockValues = 65536;

MediaResult<StreamedAudio> read_wav(const std::filesystem::path& path, AudioSink& sink)
{
    auto opened = open_regular_file(path);
    if (!opened) return opened.error();
    const UniqueFd& fd = opened->fd;
    const std::uint64_t file_size = opened->size;

    const RiffScan riff = scan_riff_wave(fd.get(), file_size);
    if (!riff.is_riff_wave) return reader_error("not a RIFF/WAVE file");
    if (riff.lying_chunk) return lying_chunk_error(*riff.lying_chunk);

    SF_INFO info{};
    SndfileHandle file(sf_open_fd(fd.get(), SFM_READ, &info, SF_FALSE));
    if (!file) return reader_error(sf_strerror(nullptr));

    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const std::size_t width = sample_bytes(subtype);
    if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || width == 0) {
        return reader_error("unsupported sample format");
    }
    if (info.channels < 1 || info.channels > 0xFFFF) return reader_error("unsupported channel count");
    if (info.samplerate <= 0)
        return MediaError{MediaErrorKind::InvalidHeader, "invalid audio header: sample rate of 0"};

    const auto channels = static_cast<std::size_t>(info.channels);
    const auto frames = static_cast<std::uint64_t>(std::max<sf_count_t>(info.frames, 0));
    // libsndfile quietly shortens a data chunk that runs past the end of the file; the header's own figure
    // tells a file cut short, which is not ours to read.
    if (riff.data_size.has_value() && frames < *riff.data_size / (width * channels)) {
        return reader_error("data chunk shorter than its header says");
    }
    if (frames * width * channels > file_size) return reader_error("data chunk larger than the file");

    sink.begin(static_cast<std::uint32_t>(info.samplerate), static_cast<std::uint16_t>(channels), frames);
    const std::size_t block = std::max<std::size_t>(1, kBlockValues / channels);
    std::vector<float> out(block * channels);
    std::vector<int> ints(subtype == SF_FORMAT_FLOAT ? 0 : block * channels);
    std::uint64_t done = 0;
    while (done < frames) {
        const auto want = static_cast<sf_count_t>(std::min<std::uint64_t>(block, frames - done));
        sf_count_t got = 0;
        if (subtype == SF_FORMAT_FLOAT) {
            got = sf_readf_float(file.get(), out.data(), want);
            // NaN and infinities are not sound; every consumer downstream would carry them into its mix.
            for (sf_count_t i = 0; i < got * static_cast<sf_count_t>(channels); ++i) {
                if (!std::isfinite(out[static_cast<std::size_t>(i)])) out[static_cast<std::size_t>(i)] = 0.0f;
            }
        } else {
            got = sf_readf_int(file.get(), ints.data(), want);
            for (sf_count_t i = 0; i < got * static_cast<sf_count_t>(channels); ++i) {
                out[static_cast<std::size_t>(i)] = static_cast<float>(ints[static_cast<std::size_t>(i)]) / kIntScale;
            }
        }
        if (got <= 0) return reader_error("data ends before the header says");
        if (!sink.write(std::span<const float>(out.data(), static_cast<std::size_t>(got) * channels)) ||
            sink.stop_requested())
            return stopped_error();
        done += static_cast<std::uint64_t>(got);
    }
    return StreamedAudio{static_cast<std::uint32_t>(info.samplerate), static_cast<std::uint16_t>(channels), frames};
}

}  // namespace

MediaResult<StreamedAudio> stream_wav(const std::filesystem::path& path, AudioSink& sink)
{
    return unless_out_of_memory([&] { return read_wav(path, sink); });
}

MediaResult<DecodedAudio> decode_wav(const std::filesystem::path& path)
{
    return decode_into_memory([&](AudioSink& sink) { return stream_wav(path, sink); });
}

}  // namespace daw
