// The system's own device layer (PortAudio): whatever the machine has, the engine starts on it or fails with a
// reason, and the probing libraries' noise stays off the error stream while the program's own lines all reach it.

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace daw {
namespace {

TEST(PortAudioHost, LeavesTheErrorStreamToTheRestOfTheProgram)
{
    // Another thread writes its lines all through the engine's start (PortAudio probing its host APIs, the first
    // stream opened): every one of them arrives.
    ::testing::internal::CaptureStderr();
    std::atomic<bool> started{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        while (!started.load()) {
            const std::string line = "[test] line " + std::to_string(written.load()) + "\n";
            std::fputs(line.c_str(), stderr);
            written.fetch_add(1);
        }
    });
    {
        auto engine = engine_start(make_shared_transport());
        started = true;
    }
    writer.join();
    const std::string err = ::testing::internal::GetCapturedStderr();
    int arrived = 0;
    for (auto at = err.find("[test] line "); at != std::string::npos; at = err.find("[test] line ", at + 1)) ++arrived;
    EXPECT_GT(written.load(), 0);
    EXPECT_EQ(arrived, written.load());
}

TEST(PortAudioHost, OpensTheDefaultDeviceOrFailsQuietly)
{
    ::testing::internal::CaptureStderr();
    auto started = engine_start(make_shared_transport());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("ALSA"), std::string::npos) << err;
    EXPECT_EQ(err.find("jack"), std::string::npos) << err;
    if (auto* error = std::get_if<EngineError>(&started)) {
        EXPECT_FALSE(engine_error_text(*error).empty());
    } else {
        EXPECT_GT(std::get<Engine>(started).sample_rate, 0u);
    }
}

}  // namespace
}  // namespace daw
