#pragma once
// The engine's buffer built while a file decodes. Each chunk the decoder hands over is split into left and right
// at the file's rate as it arrives, so the decoder's interleaved copy of the whole file is never held beside it;
// finish() converts the two channels to the engine's rate one after the other and fades the end. The values are
// make_sample_buffer's for the same file, and the most it holds at once is the two channels at the file's rate
// and one converted channel.

#include <daw/audio/buffer.hpp>
#include <daw/media/decode.hpp>

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace daw {

class SampleBufferBuilder : public AudioSink {
public:
    void begin(std::uint32_t sample_rate, std::uint16_t channels, std::uint64_t frames_hint) override;
    bool write(std::span<const float> interleaved) override;

    std::uint32_t source_rate() const { return source_rate_; }
    std::uint16_t channels() const { return channels_; }
    std::size_t frames() const { return left_.size(); }
    // The file's first channel and its second (the first again for a one-channel file), at the file's rate.
    std::span<const float> left() const { return left_; }
    std::span<const float> right() const { return channels_ >= 2 ? std::span<const float>(right_) : left(); }

    // The engine's buffer at `rate`; the builder is empty afterwards.
    SampleHandle finish(std::uint32_t rate);
    // Lets go of what was built.
    void clear();

private:
    std::vector<float> left_;
    std::vector<float> right_;  // empty for a one-channel file
    std::uint32_t source_rate_ = 0;
    std::uint16_t channels_ = 0;
};

// load_sample_file that stops, keeping nothing, as soon as `stop` reads true (checked at every chunk).
SampleHandle load_sample_file(std::string_view path, std::uint32_t rate, const std::atomic<bool>* stop);

}  // namespace daw
