#pragma once
// Decoding audio files into 32-bit float samples, with the mono mix, the display copy and the peak pyramid.
//
//   decode_audio_file   chooses the reader by extension: .wav, .flac, .mp3, .ogg, .oga in any case
//   decode_wav          the WAV reader (PCM 8/16/24/32-bit and 32-bit float in RIFF/WAVE)
//   decode_compressed   the decoding framework (FLAC, MP3 and Ogg files, PCM and ADPCM WAV); a file the framework
//                       takes for another container (a playlist, an SDP description, an image) is refused. The
//                       framework is a module of its own, loaded by the first call on the calling thread; when it
//                       cannot be loaded, every call fails with "audio decoding framework unavailable: <why>"
//
//   stream_audio_file   the same choice of reader, handing the samples to an AudioSink chunk by chunk instead of
//                       holding the whole file: a caller that keeps them in another shape (the engine's two
//                       channels) never holds the decoder's interleaved copy as well
//
// Calls keep no state: each opens, reads and closes its file on the calling thread and may run on any thread at
// once with others. Damaged files decode as far as they can or fail with a message; they never crash. A file that
// does not fit in memory fails with "out of memory" (nothing is thrown).

#include <daw/media/media_result.hpp>
#include <daw/media/peaks.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace daw {

struct DecodedAudio {
    std::vector<float> mono;     // one value per frame (downmix_to_mono)
    std::vector<float> display;  // the mono mix, or min/max pairs of it when longer than 1,048,576 values
    PeakPyramid pyramid;         // built from `display`
    std::vector<float> samples;  // interleaved frame by frame in the file's channel order, nominally -1 ... 1
    std::uint32_t sample_rate = 0;
    float duration_s = 0.0f;  // len(mono) / sample_rate in single precision
    std::uint16_t channels = 0;
};

// Longest display copy that is a plain copy of the mono mix; longer mixes are reduced to min/max pairs.
inline constexpr std::size_t kDisplayCopyLimit = 1'048'576;

// Where a streaming decode puts its samples. `begin` comes once, before any samples; `write` then takes whole
// frames, interleaved, in order. `frames_hint` is the container's own count of frames where it states one (a WAV's
// data size, a FLAC's header, an estimate from a duration bounded by the file's size), 0 where it states none: a
// size to reserve, never a promise. A `write` that answers false stops the decode, which then fails with
// MediaErrorKind::Stopped. A `begin` after samples starts over (a WAV the plain reader gave up on halfway goes to the
// framework): what came before it is dropped. `write` may run on another thread than `begin` (a compressed file's
// decoder fills its next chunk while the last one is written), one call at a time, each after the `begin` before it.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void begin(std::uint32_t sample_rate, std::uint16_t channels, std::uint64_t frames_hint) = 0;
    virtual bool write(std::span<const float> interleaved) = 0;
    // Asked on the decoding thread wherever the decode may spend time (each read of the file while it is opened
    // and its header read, each packet, the conversion's waits): true stops the decode, which then fails with
    // MediaErrorKind::Stopped. May be asked while `write` runs on another thread, and before `begin`.
    virtual bool stop_requested() const { return false; }
};

// What a streaming decode delivered in all.
struct StreamedAudio {
    std::uint32_t sample_rate = 0;
    std::uint16_t channels = 0;
    std::uint64_t frames = 0;
};

// The decoding framework's module, loaded while somebody holds it: by the first holder, on its thread. A program
// that decodes on threads of its own holds it for as long as they may decode and lets go once they are joined,
// so nothing of it is left to the exit handlers while a decode runs; a call made while nobody holds it holds it
// for the call (loading the module again costs the dynamic loader a look-up: its mapping is never undone, as
// FFmpeg's libraries are not made to be unloaded).
struct DecodingModule;
std::shared_ptr<const DecodingModule> hold_decoding_module();

MediaResult<DecodedAudio> decode_audio_file(const std::filesystem::path& path);
MediaResult<StreamedAudio> stream_audio_file(const std::filesystem::path& path, AudioSink& sink);
MediaResult<StreamedAudio> stream_wav(const std::filesystem::path& path, AudioSink& sink);
MediaResult<StreamedAudio> stream_compressed(const std::filesystem::path& path, AudioSink& sink);
MediaResult<DecodedAudio> decode_wav(const std::filesystem::path& path);
MediaResult<DecodedAudio> decode_compressed(const std::filesystem::path& path);

// The last step of every reader: drops an incomplete last frame, then derives mono, display, pyramid and
// duration. A sample rate of 0 is an error (the duration would be infinite).
MediaResult<DecodedAudio> finish_decoded_audio(std::vector<float> samples, std::uint32_t sample_rate,
                                               std::uint16_t channels);

// 0 or 1 channel: a copy. 2: (left + right) * 0.5 per frame. 3 or more: the first channel.
// A shorter frame at the end contributes its first value.
std::vector<float> downmix_to_mono(std::span<const float> samples, std::uint16_t channels);
// The same into `mono`, whose room is reused: a file's chunks are mixed one after another into one buffer.
void downmix_to_mono(std::span<const float> samples, std::uint16_t channels, std::vector<float>& mono);

// A copy up to kDisplayCopyLimit values; beyond, buckets of ceil(n / kDisplayCopyLimit) values each give their
// clamped smallest and largest value in the order in which they first occur.
std::vector<float> decimate_for_display(std::span<const float> mono);

}  // namespace daw
