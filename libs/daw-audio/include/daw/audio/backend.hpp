#pragma once
// The audio device layer: the little the engine needs of an output device, behind an interface of our own so
// that the render, the channel mapping and the sample-format conversions are exercised without any device.
// `make_portaudio_host` is the real one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace daw {

enum class SampleFormat : std::uint8_t { F32, I16, U16, U8, I8, I24, I32, F64 };

struct OutputConfig {
    std::uint32_t sample_rate = 0;
    std::uint16_t channels = 0;
    SampleFormat format = SampleFormat::F32;
};

struct DeviceError {
    std::string message;
};

// One data callback per accepted format; the stream calls the one that matches the format it was built for,
// on the device's audio thread, with n interleaved samples to fill.
using DataCallback = std::variant<std::function<void(std::span<float>)>, std::function<void(std::span<std::int16_t>)>,
                                  std::function<void(std::span<std::uint16_t>)>>;

struct StreamCallbacks {
    DataCallback data;
    std::function<void(std::string_view)> error;  // errors of the running stream; may come from any thread
};

// A built output stream. Destroying it stops it, waits until no callback runs any more, then releases them.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual std::optional<DeviceError> play() = 0;
};

class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    // The device's own default rate, channel count and format; an input-only endpoint is an error.
    virtual std::variant<OutputConfig, DeviceError> default_output_config() = 0;
    // Builds a stream with the device layer's default buffer size.
    virtual std::variant<std::unique_ptr<OutputStream>, DeviceError> build_output_stream(const OutputConfig& config,
                                                                                          StreamCallbacks callbacks) = 0;
};

class AudioHost {
public:
    virtual ~AudioHost() = default;
    virtual std::unique_ptr<OutputDevice> default_output_device() = 0;  // null when there is none
};

// The system's audio through PortAudio. Its probing messages (ALSA, JACK) are kept off the error stream.
std::unique_ptr<AudioHost> make_portaudio_host();

}  // namespace daw
