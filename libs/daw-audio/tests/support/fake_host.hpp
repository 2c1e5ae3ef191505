#pragma once
// A device layer without a device: its configuration and failures are set by the test, and the test drives the
// stream's data callback itself, in the stream's format.

#include <daw/audio/backend.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace daw::testing {

struct FakeStreamState {
    StreamCallbacks callbacks;
    bool playing = false;
    bool destroyed = false;
};

struct FakeSetup {
    bool has_device = true;
    std::variant<OutputConfig, DeviceError> config = OutputConfig{48000, 2, SampleFormat::F32};
    std::optional<std::string> build_error;
    std::optional<std::string> play_error;
    std::uint32_t buffer_frames = 4800;  // what the stream reports it buffers
};

class FakeStream final : public OutputStream {
public:
    FakeStream(std::shared_ptr<FakeStreamState> state, std::optional<std::string> play_error, std::uint32_t buffer_frames)
        : state_(std::move(state)), play_error_(std::move(play_error)), buffer_frames_(buffer_frames)
    {
    }
    ~FakeStream() override
    {
        state_->callbacks = {};  // releases the render context, as a real stream does once stopped
        state_->destroyed = true;
    }
    std::optional<DeviceError> play() override
    {
        if (play_error_) return DeviceError{*play_error_};
        state_->playing = true;
        return std::nullopt;
    }
    std::uint32_t buffer_frames() const override { return buffer_frames_; }

private:
    std::shared_ptr<FakeStreamState> state_;
    std::optional<std::string> play_error_;
    std::uint32_t buffer_frames_;
};

class FakeDevice final : public OutputDevice {
public:
    FakeDevice(FakeSetup setup, std::shared_ptr<FakeStreamState> state) : setup_(std::move(setup)), state_(std::move(state)) {}
    std::variant<OutputConfig, DeviceError> default_output_config() override { return setup_.config; }
    std::variant<std::unique_ptr<OutputStream>, DeviceError> build_output_stream(const OutputConfig&,
                                                                                  StreamCallbacks callbacks) override
    {
        if (setup_.build_error) return DeviceError{*setup_.build_error};
        state_->callbacks = std::move(callbacks);
        return std::unique_ptr<OutputStream>(std::make_unique<FakeStream>(state_, setup_.play_error, setup_.buffer_frames));
    }

private:
    FakeSetup setup_;
    std::shared_ptr<FakeStreamState> state_;
};

class FakeHost final : public AudioHost {
public:
    explicit FakeHost(FakeSetup setup = {}) : setup_(std::move(setup)) {}
    std::unique_ptr<OutputDevice> default_output_device() override
    {
        if (!setup_.has_device) return nullptr;
        return std::make_unique<FakeDevice>(setup_, stream);
    }
    std::shared_ptr<FakeStreamState> stream = std::make_shared<FakeStreamState>();

private:
    FakeSetup setup_;
};

// Calls the stream's float data callback with a buffer of n samples, as a device holding `timing.frames_queued`
// frames ahead of it would, and returns it.
inline std::vector<float> pull_f32(FakeStreamState& state, std::size_t n, OutputTiming timing = {})
{
    std::vector<float> out(n, -9.0f);
    std::get<0>(state.callbacks.data)(out, timing);
    return out;
}

}  // namespace daw::testing
