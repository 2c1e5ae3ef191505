// Loading a sample file: decoded by daw-media's choice of reader by extension, straight into the engine's two
// channels and converted to the engine's rate as it decodes (sample_builder.hpp).

#include <daw/audio/buffer.hpp>
#include <daw/audio/sample_builder.hpp>
#include <daw/media/decode.hpp>

#include <exception>
#include <filesystem>
#include <string>

namespace daw {
namespace {

class StoppableBuilder final : public SampleBufferBuilder {
public:
    StoppableBuilder(std::uint32_t rate, const std::atomic<bool>* stop) : SampleBufferBuilder(rate), stop_(stop) {}
    bool write(std::span<const float> interleaved) override
    {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return false;
        return SampleBufferBuilder::write(interleaved);
    }
    bool stop_requested() const override { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* stop_;
};

}  // namespace

SampleHandle load_sample_file(std::string_view path, std::uint32_t rate, const std::atomic<bool>* stop)
{
    try {
        StoppableBuilder builder(rate, stop);
        if (!stream_audio_file(std::filesystem::path{std::string(path)}, builder)) return {};
        return builder.finish();  // empty when stopped while the last runs convert
    } catch (const std::exception&) {
        // A file whose rate conversion would not fit in memory (a header claiming 1 Hz, say) is a failed load.
        return {};
    }
}

SampleHandle load_sample_file(std::string_view path, std::uint32_t rate)
{
    return load_sample_file(path, rate, nullptr);
}

}  // namespace daw
