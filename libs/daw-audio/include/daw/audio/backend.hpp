#pragma once
// The audio device layer: the little the engine needs of an output device, behind an interface of our own so
// that the render, the channel mapping and the sample-format conversions are exercised without any device.
// `make_portaudio_host` is the real one.

#include <chrono>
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

// When the stream asks for a buffer: the frames it still holds ahead of that buffer's first frame (what the
// speaker plays before it), measured at `at`.
struct OutputTiming {
    std::uint32_t frames_queued = 0;
    std::chrono::steady_clock::time_point at{};
};

// One data callback per accepted format; the stream calls the one that matches the format it was built for,
// on the device's audio thread, with n interleaved samples to fill and the timing of that buffer.
using DataCallback = std::variant<std::function<void(std::span<float>, const OutputTiming&)>,
                                  std::function<void(std::span<std::int16_t>, const OutputTiming&)>,
                                  std::function<void(std::span<std::uint16_t>, const OutputTiming&)>>;

struct StreamCallbacks {
    DataCallback data;
    std::function<void(std::string_view)> error;  // errors of the running stream; may come from any thread
};

// A built output stream. Destroying it stops it, waits until no callback runs any more, then releases them.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual std::optional<DeviceError> play() = 0;
    // The frames the device layer really holds ahead of the speaker for this stream (its output latency at the
    // stream's rate); 0 when the layer cannot say.
    virtual std::uint32_t buffer_frames() const = 0;
};

// The smallest output latency a stream is opened with, in seconds. A busy machine (a build, a second audio client,
// a virtual machine over its share of the host) stops every thread now and then, real-time ones and the sound
// server's included, for up to a tenth of a second at a time; when the stream holds less than that and a period
// more, the sound server finds it empty, the ALSA pulse plugin reports an underrun, and restarting the stream
// costs a hole of nearly two seconds. What the device holds is reported with every buffer, so the playhead
// shows what is heard whatever this is.
inline constexpr double kOutputLatencyFloor = 0.2;

// The latency asked of the device: its own default for robust output ("high" latency) or the floor, whichever is
// larger. A figure that is not a positive number counts as absent.
double robust_output_latency(double device_default_high);

// The frames of `seconds` of output at `sample_rate`, rounded to the nearest; 0 for anything not positive.
std::uint32_t latency_frames(double seconds, double sample_rate);

class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    // The device's own default rate, channel count and format; an input-only endpoint is an error.
    virtual std::variant<OutputConfig, DeviceError> default_output_config() = 0;
    // Builds a stream with the device layer's own buffer size, at `robust_output_latency`, and asks for real-time
    // scheduling of its audio thread where the device layer offers it (the stream runs without where the system
    // refuses it).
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
