#pragma once
// The engine's buffer built while a file decodes. Each chunk the decoder hands over is split into left and right
// and converted to the engine's rate as it arrives: as soon as a run of outputs reads only values already
// decoded, it goes to the builder's conversion threads (up to four) with the part of the input it reads, and
// each thread writes its values straight into the buffer's channels, whose pages it is the first to touch. The
// decode waits for the conversion only where the channels must grow past the decoder's count of frames (a run
// queued holds its input until it is converted), and finish() converts the last run and fades the end. The
// values are those of the whole file's conversion, sample for sample.

#include <daw/audio/buffer.hpp>
#include <daw/media/decode.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace daw {

class SampleBufferBuilder : public AudioSink {
public:
    // `rate`: the engine's rate the buffer is built at; 0 builds none (a sink derived from this one may still
    // read the decode).
    explicit SampleBufferBuilder(std::uint32_t rate);
    ~SampleBufferBuilder() override;
    SampleBufferBuilder(const SampleBufferBuilder&) = delete;
    SampleBufferBuilder& operator=(const SampleBufferBuilder&) = delete;

    void begin(std::uint32_t sample_rate, std::uint16_t channels, std::uint64_t frames_hint) override;
    bool write(std::span<const float> interleaved) override;

    std::uint32_t source_rate() const { return source_rate_; }
    std::uint16_t channels() const { return channels_; }
    std::size_t frames() const { return frames_; }  // received so far, at the file's rate

    // The engine's buffer (empty for a rate of 0, and when stop_requested() turns true while the last runs
    // convert); the builder is empty afterwards. Throws std::bad_alloc when the buffer does not fit in memory.
    SampleHandle finish();
    // Lets go of what was built; runs still converting are waited for, those queued are dropped.
    void clear();

private:
    struct Crew;

    bool converts() const { return rate_ != 0 && source_rate_ != 0 && source_rate_ != rate_; }
    void append_unconverted(std::span<const float> interleaved, std::size_t frames);
    void send_run(std::size_t end, bool last);
    void make_room(std::size_t outputs);

    std::uint32_t rate_;
    std::uint32_t source_rate_ = 0;
    std::uint16_t channels_ = 0;
    std::size_t frames_ = 0;
    std::size_t out_hint_ = 0;
    // The input not yet handed to a run, per channel (the second empty for one channel), from input index
    // pending_first_ on; the next run reads from there.
    SampleChannel pending_[2];
    std::size_t pending_first_ = 0;
    std::size_t sent_ = 0;  // outputs handed to runs
    SampleChannel out_[2];
    std::unique_ptr<Crew> crew_;
};

// load_sample_file that stops, keeping nothing, as soon as `stop` reads true (checked at every chunk).
SampleHandle load_sample_file(std::string_view path, std::uint32_t rate, const std::atomic<bool>* stop);

}  // namespace daw
