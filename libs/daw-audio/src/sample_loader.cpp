// Loading a sample file: decoded by daw-media's choice of reader by extension, then prepared for the engine.

#include <daw/audio/buffer.hpp>
#include <daw/media/decode.hpp>

#include <exception>
#include <filesystem>
#include <string>

namespace daw {

SampleHandle load_sample_file(std::string_view path, std::uint32_t rate)
{
    try {
        const auto decoded = decode_audio_file(std::filesystem::path{std::string(path)});
        if (!decoded) return {};
        return make_sample_buffer(decoded->samples, decoded->channels, decoded->sample_rate, rate);
    } catch (const std::exception&) {
        // A file whose rate conversion would not fit in memory (a header claiming 1 Hz, say) is a failed load.
        return {};
    }
}

}  // namespace daw
