// A decoding module whose open of a file never ends until the decode is given up: what a file that takes
// minutes to open (a FLAC with a hundred thousand tags) is to the program. The test program that lies beside it
// loads it in place of the real one; `slow_open_entered` counts the decodes that have reached the open.
#include "framework_module.hpp"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> entered{0};

daw::MediaResult<daw::StreamedAudio> open_forever(const daw::FrameworkSource&, daw::AudioSink& sink)
{
    entered.fetch_add(1);
    // A decode nobody stops ends after ten seconds, so that a test that fails does not hang.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sink.stop_requested() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return daw::MediaError{daw::MediaErrorKind::Stopped, "stopped while opening"};
}

const daw::MediaFramework framework{open_forever};

}  // namespace

extern "C" __attribute__((visibility("default"))) const daw::MediaFramework* zorvi_media_framework()
{
    return &framework;
}

extern "C" __attribute__((visibility("default"))) int slow_open_entered() { return entered.load(); }
