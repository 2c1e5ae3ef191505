/*
 * Builds interleaved sample buffers in memory and writes such buffers to disk as one of four
 * formats, so a test can make a tone with silent margins and pass it straight to the writer.
 */
#include "support/audio_fixtures.hpp"

#include "fixtures.hpp"  // the media library's own test writer

#include <sndfile.h>

#include <cmath>

namespace zorvi::test {

std::string write_audio(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                        AudioFormat format)
{
    // A format not named here falls to 32-bit float WAV; FLAC is limited to 16 bits, and MP3 and
    // Vorbis are lossy.
    const int sf_format = format == AudioFormat::Flac  ? (SF_FORMAT_FLAC | SF_FORMAT_PCM_16)
                          : format == AudioFormat::Mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
                          : format == AudioFormat::Ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                                       : (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    daw::test::write_sndfile(path, sf_format, channels, rate, interleaved);
    return path;
}

std::vector<float> tone_with_silence(double lead, double seconds, double tail, int channels, int rate)
{
    // Each part is rounded to whole frames by itself: 0.1 s at 44100 Hz is 4410.
    const auto lead_frames = static_cast<std::size_t>(std::llround(lead * rate));
    const auto tone_frames = static_cast<std::size_t>(std::llround(seconds * rate));
    const auto tail_frames = static_cast<std::size_t>(std::llround(tail * rate));
    std::vector<float> out((lead_frames + tone_frames + tail_frames) * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t f = 0; f < tone_frames; ++f) {
        // A 441 Hz square wave at 44.1 kHz: no frame of it is silent, the first and last included.
        const float v = (f % 100) < 50 ? 0.5f : -0.5f;
        // With 4410 lead frames in stereo, the tone's first frame fills samples 8820 and 8821.
        for (int c = 0; c < channels; ++c)
            out[(lead_frames + f) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

}  // namespace zorvi::test
