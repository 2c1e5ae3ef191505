// idle-stream: the baseline of `bench idle-cpu`. The program's own device layer opens the default output as the
// engine does (its rate, channels, format and first latency) and plays silence, with no engine, song or window
// behind it, until a signal ends it. It says "[idle-stream] playing" on the error stream once the stream runs.

#include <daw/audio/backend.hpp>

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <unistd.h>
#include <variant>

int main()
{
    const std::unique_ptr<daw::AudioHost> host = daw::make_portaudio_host();
    std::unique_ptr<daw::OutputDevice> device = host->default_output_device();
    if (!device) {
        std::fputs("[idle-stream] no output device\n", stderr);
        return 1;
    }
    const auto config = device->default_output_config();
    if (!std::holds_alternative<daw::OutputConfig>(config)) {
        std::fputs("[idle-stream] no usable configuration\n", stderr);
        return 1;
    }
    daw::StreamCallbacks callbacks;
    callbacks.data = [](std::span<float> out, const daw::OutputTiming&) {
        for (float& sample : out) sample = 0.0f;
    };
    callbacks.error = [](std::string_view) {};
    auto built = device->build_output_stream(std::get<daw::OutputConfig>(config), std::move(callbacks),
                                             daw::initial_output_latency(device->default_output_latency()));
    if (auto* error = std::get_if<daw::DeviceError>(&built)) {
        std::fprintf(stderr, "[idle-stream] %s\n", error->message.c_str());
        return 1;
    }
    auto& stream = std::get<std::unique_ptr<daw::OutputStream>>(built);
    if (auto error = stream->play()) {
        std::fprintf(stderr, "[idle-stream] %s\n", error->message.c_str());
        return 1;
    }
    std::fputs("[idle-stream] playing\n", stderr);
    for (;;) ::pause();
}
