// bare-stream: the baseline of the start-up and idle benchmarks' sound figures. It opens the default output
// as a plain PortAudio client does (the default stream: stereo float at the device's default rate, the
// library's default buffer and latency) and plays silence until a signal ends it, with nothing else behind
// it. It says "[bare-stream] playing" on the error stream once the stream runs.
#include <portaudio.h>

#include <cstdio>
#include <unistd.h>

namespace {

int silence(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
            void*)
{
    auto* out = static_cast<float*>(output);
    for (unsigned long i = 0; i < frames * 2; ++i) out[i] = 0.0f;
    return paContinue;
}

}  // namespace

int main()
{
    if (Pa_Initialize() != paNoError) {
        std::fputs("[bare-stream] PortAudio did not start\n", stderr);
        return 1;
    }
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
    PaStream* stream = nullptr;
    if (!info || Pa_OpenDefaultStream(&stream, 0, 2, paFloat32, info->defaultSampleRate, paFramesPerBufferUnspecified,
                                      silence, nullptr) != paNoError) {
        std::fputs("[bare-stream] no output device\n", stderr);
        return 1;
    }
    if (Pa_StartStream(stream) != paNoError) {
        std::fputs("[bare-stream] the stream did not start\n", stderr);
        return 1;
    }
    std::fputs("[bare-stream] playing\n", stderr);
    std::fflush(stderr);
    for (;;) ::pause();
}
