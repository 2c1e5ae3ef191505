// Loading a sample file: the engine's own dispatch by extension onto the two readers of daw-media.

#include <daw/audio/buffer.hpp>
#include <daw/media/decode.hpp>
#include <daw/media/file_extension.hpp>

#include <exception>
#include <filesystem>
#include <string>

namespace daw {
namespace {

// A WAV file the WAV reader refuses (ADPCM, 64-bit float, cut short) goes to the decoding framework.
MediaResult<DecodedAudio> decode_by_extension(const std::filesystem::path& path, const std::string& extension)
{
    if (extension == "WAV") {
        auto wav = decode_wav(path);
        return wav ? std::move(wav) : decode_compressed(path);
    }
    if (extension == "FLAC" || extension == "MP3" || extension == "OGG" || extension == "OGA")
        return decode_compressed(path);
    return MediaError{MediaErrorKind::UnsupportedFormat, "unsupported audio format: " + extension};
}

}  // namespace

SampleHandle load_sample_file(std::string_view path, std::uint32_t rate)
{
    try {
        const std::filesystem::path file{std::string(path)};
        const auto extension = file_extension(file);
        if (!extension) return {};
        const auto decoded = decode_by_extension(file, upper_case(*extension));
        if (!decoded) return {};
        return make_sample_buffer(decoded->samples, decoded->channels, decoded->sample_rate, rate);
    } catch (const std::exception&) {
        // A file whose rate conversion would not fit in memory (a header claiming 1 Hz, say) is a failed load.
        return {};
    }
}

}  // namespace daw
