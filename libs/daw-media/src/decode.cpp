// Choosing the reader by extension, and the finishing step every reader ends with.

#include "large_buffer.hpp"
#include "out_of_memory.hpp"
#include "sink_support.hpp"

#include <daw/media/decode.hpp>
#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <new>

namespace daw {
namespace {

// The whole file, interleaved, gathered from the stream.
class MemorySink final : public AudioSink {
public:
    void begin(std::uint32_t, std::uint16_t channels, std::uint64_t frames_hint) override
    {
        samples.clear();
        try {
            reserve_large(samples, static_cast<std::size_t>(frames_hint) * std::max<std::size_t>(channels, 1));
        } catch (const std::bad_alloc&) {
            // The hint is only a claim; without its room the buffer grows as it fills, up to what the file holds.
        }
    }
    bool write(std::span<const float> interleaved) override
    {
        grow_for(samples, samples.size() + interleaved.size());
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
        return true;
    }
    std::vector<float> samples;
};

}  // namespace

MediaResult<DecodedAudio> decode_into_memory(const std::function<MediaResult<StreamedAudio>(AudioSink&)>& stream)
{
    return unless_out_of_memory([&]() -> MediaResult<DecodedAudio> {
        MemorySink sink;
        auto streamed = stream(sink);
        if (!streamed) return streamed.error();
        return finish_decoded_audio(std::move(sink.samples), streamed->sample_rate, streamed->channels);
    });
}

MediaResult<StreamedAudio> stream_audio_file(const std::filesystem::path& path, AudioSink& sink)
{
    const std::string ext = upper_extension(path);
    if (!decodable_extension(ext)) {
        return MediaError{MediaErrorKind::UnsupportedFormat, "unsupported audio format: " + ext};
    }
    if (ext == "WAV") {
        // The WAV reader takes plain PCM and float; everything else in a WAV (ADPCM, 64-bit float, a cut data
        // chunk) goes to the framework, and only the framework's outcome is reported. A file that does not fit
        // in memory, whose header cannot be true or whose decode was stopped fails here: the framework would
        // only fail it again, slowly.
        auto wav = stream_wav(path, sink);
        if (wav.ok()) return wav;
        const MediaErrorKind kind = wav.error().kind;
        if (kind == MediaErrorKind::OutOfMemory || kind == MediaErrorKind::InvalidHeader ||
            kind == MediaErrorKind::Stopped) {
            return wav;
        }
    }
    return stream_compressed(path, sink);
}

MediaResult<DecodedAudio> decode_audio_file(const std::filesystem::path& path)
{
    return decode_into_memory([&](AudioSink& sink) { return stream_audio_file(path, sink); });
}

MediaResult<DecodedAudio> finish_decoded_audio(std::vector<float> samples, std::uint32_t sample_rate,
                                               std::uint16_t channels)
{
    if (sample_rate == 0) {
        return MediaError{MediaErrorKind::InvalidHeader, "invalid audio header: sample rate of 0"};
    }
    // Every consumer reads frames whole (the engine splits left and right at one index), so a value count that
    // is not a multiple of the channel count loses its incomplete last frame.
    if (channels > 1) samples.resize(samples.size() - samples.size() % channels);

    DecodedAudio audio;
    audio.mono = downmix_to_mono(samples, channels);
    audio.display = decimate_for_display(audio.mono);
    audio.pyramid = build_peak_pyramid(audio.display);
    audio.duration_s = static_cast<float>(audio.mono.size()) / static_cast<float>(sample_rate);
    audio.samples = std::move(samples);
    audio.sample_rate = sample_rate;
    audio.channels = channels;
    return audio;
}

}  // namespace daw
