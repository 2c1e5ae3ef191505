// The engine's start line, which only ZORVI_LOG lets through. Set before anything in this binary reads it.

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace daw {
namespace {

const bool kLogSet = [] { return ::setenv("ZORVI_LOG", "", 1) == 0; }();

// The buffer figure is what the stream says it really buffers, whatever it is.
TEST(EngineLog, StartLineWithRateBufferAndChannels)
{
    ASSERT_TRUE(kLogSet);
    const struct {
        OutputConfig config;
        std::uint32_t buffer;
        const char* line;
    } cases[] = {
        {{48000, 2, SampleFormat::F32}, 4800, "[ENGINE] started: sr=48000 buf=4800 ch=2\n"},
        {{44100, 1, SampleFormat::I16}, 1536, "[ENGINE] started: sr=44100 buf=1536 ch=1\n"},
        {{48000, 2, SampleFormat::F32}, 0, "[ENGINE] started: sr=48000 buf=0 ch=2\n"},
    };
    for (const auto& c : cases) {
        testing::FakeSetup setup;
        setup.config = c.config;
        setup.buffer_frames = c.buffer;
        testing::FakeHost host(setup);
        ::testing::internal::CaptureStderr();
        auto started = engine_start(make_shared_transport(), host);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
        EXPECT_TRUE(std::holds_alternative<Engine>(started));
    }
}

}  // namespace
}  // namespace daw
