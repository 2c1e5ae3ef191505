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
#include <vector>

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
// `underflow`: the device layer saw the stream run dry before this buffer (an underrun it reported, or a
// callback that came later than what the device held could last).
struct OutputTiming {
    std::uint32_t frames_queued = 0;
    std::chrono::steady_clock::time_point at{};
    bool underflow = false;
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

// What each channel of a stream feeds where the device layer plays into a graph of ports (a JACK server): the
// full names of the ports, one list a channel.
using Wiring = std::vector<std::vector<std::string>>;

// What the channels of a stream that takes over from another are to feed: what the same channel of the old one fed
// (`before`), of the ports that are still there (`inputs`); when none of them is, the system's playback ports, one
// a channel, as a new stream would.
Wiring wiring_to_restore(const Wiring& before, const std::vector<std::string>& inputs,
                         const std::vector<std::string>& playback, std::size_t channels);

// A built output stream. Destroying it stops it, waits until no callback runs any more, then releases them.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual std::optional<DeviceError> play() = 0;
    // The frames the device layer really holds ahead of the speaker for this stream (its output latency at the
    // stream's rate); 0 when the layer cannot say.
    virtual std::uint32_t buffer_frames() const = 0;
    // Stops at once: what the device still holds is dropped rather than played out. Once it returns no callback
    // runs any more.
    virtual void abort() = 0;
    // What each channel feeds now, where the stream plays into a graph of ports; none elsewhere, or where the graph
    // cannot be read (its server gone).
    virtual std::optional<Wiring> wiring() { return std::nullopt; }
    // Feeds what wiring_to_restore says for `before`, and nothing else. Answers the connections it could not
    // make ("port → input"), so that a stream left feeding less than before is told.
    virtual std::vector<std::string> rewire(const Wiring& before)
    {
        (void)before;
        return {};
    }
};

// The output latency a stream is first opened with is the device's own default for robust output (its "high"
// latency: 35 ms on ALSA's pulse plugin), so Play, Stop and a preview answer at once on a machine at rest. A busy
// machine stops every thread now and then, the sound server's included; when a stop outlasts what the stream
// holds, the stream runs dry, and the engine opens it again at twice the latency, up to this cap (200 ms held
// through every stop measured on a loaded machine), and steps it back down in calm spells. What the device holds is
// reported with every buffer, so the playhead shows what is heard whatever the latency.
inline constexpr double kOutputLatencyCap = 0.2;
// Asked where the device names no usable default.
inline constexpr double kOutputLatencyFallback = 0.05;

// The latency a stream is first opened with: the device's default high latency, held to the cap; a figure that
// is not a positive number counts as absent.
double initial_output_latency(double device_default_high);
// The next latency after an underrun at `current`: twice it, held to the cap.
double raised_output_latency(double current);
// The step below `current` on the ladder that raising climbs from `floor` (floor, twice it, … the cap); `floor`
// itself at or below it.
double lowered_output_latency(double current, double floor);

// One look the device layer took at what the device holds, as a stream asks for a buffer: when (on the layer's own
// clock, in seconds), the time until that buffer's first frame is played, and the buffer's frames.
struct DeviceDelay {
    double at = 0.0;
    double delay = 0.0;
    std::uint32_t frames = 0;
};
// A gap shorter than this is the jitter of the measure, not silence.
inline constexpr double kDryMargin = 0.004;
// Whether the device ran dry between two looks: in the time that passed it played less sound than that, by more
// than kDryMargin. This is also what a buffer asked for later than what the device held could last shows, and
// it shows the device standing still with sound in hand (a sound server that does not take what the stream has
// written), which no late callback and no status flag reports.
bool ran_dry_between(const DeviceDelay& before, const DeviceDelay& after, double sample_rate);

// The frames of `seconds` of output at `sample_rate`, rounded to the nearest; 0 for anything not positive.
std::uint32_t latency_frames(double seconds, double sample_rate);

class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    // The device's own default rate, channel count and format; an input-only endpoint is an error.
    virtual std::variant<OutputConfig, DeviceError> default_output_config() = 0;
    // The latency, in seconds, the device layer suggests for robust output; 0 when it names none.
    virtual double default_output_latency() = 0;
    // Whether a running stream's callbacks come by the device's own clock, so that callbacks that stop coming mean
    // the stream has died: every real device. A test's device, whose callbacks the test makes, says no.
    virtual bool paced() const { return true; }
    // Builds a stream with the device layer's own buffer size at `latency` seconds, and asks for real-time
    // scheduling of its audio thread where the device layer offers it (the stream runs without where the system
    // refuses it). The first buffers the stream plays are asked of its callback, not left silent, so a stream
    // that takes over from another sounds at once.
    virtual std::variant<std::unique_ptr<OutputStream>, DeviceError> build_output_stream(const OutputConfig& config,
                                                                                         StreamCallbacks callbacks,
                                                                                         double latency) = 0;
};

class AudioHost {
public:
    virtual ~AudioHost() = default;
    virtual std::unique_ptr<OutputDevice> default_output_device() = 0;  // null when there is none
};

// The system's audio through PortAudio. Its probing messages (ALSA, JACK) are kept off the error stream.
std::unique_ptr<AudioHost> make_portaudio_host();

}  // namespace daw
