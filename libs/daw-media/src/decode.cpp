// Choosing the reader by extension, and the finishing step every reader ends with.

#include <daw/media/decode.hpp>
#include <daw/media/file_extension.hpp>

namespace daw {

MediaResult<DecodedAudio> decode_audio_file(const std::filesystem::path& path)
{
    const std::string ext = upper_extension(path);
    if (!decodable_extension(ext)) {
        return MediaError{MediaErrorKind::UnsupportedFormat, "unsupported audio format: " + ext};
    }
    if (ext == "WAV") {
        // The WAV reader takes plain PCM and float; everything else in a WAV (ADPCM, 64-bit float, a cut data
        // chunk) goes to the framework, and only the framework's outcome is reported. A file that does not fit
        // in memory, or whose header cannot be true, fails here: the framework would only fail it again, slowly.
        auto wav = decode_wav(path);
        if (wav.ok()) return wav;
        const MediaErrorKind kind = wav.error().kind;
        if (kind == MediaErrorKind::OutOfMemory || kind == MediaErrorKind::InvalidHeader) return wav;
    }
    return decode_compressed(path);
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
