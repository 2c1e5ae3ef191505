// The engine's start line, which only ZORVI_LOG lets through. Set before anything in this binary reads it.

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace daw {
namespace {

const bool kLogSet = [] { return ::setenv("ZORVI_LOG", "", 1) == 0; }();

TEST(EngineLog, StartLineWithRateBufferAndChannels)
{
    ASSERT_TRUE(kLogSet);
    const struct { OutputConfig config; const char* line; } cases[] = {
        {{48000, 2, SampleFormat::F32}, "[ENGINE] started: sr=48000 buf=512 ch=2\n"},
        {{44100, 1, SampleFormat::I16}, "[ENGINE] started: sr=44100 buf=512 ch=1\n"},
    };
    for (const auto& c : cases) {
        testing::FakeSetup setup;
        setup.config = c.config;
        testing::FakeHost host(setup);
        ::testing::internal::CaptureStderr();
        auto started = engine_start(make_shared_transport(), host);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
        EXPECT_TRUE(std::holds_alternative<Engine>(started));
    }
}

}  // namespace
}  // namespace daw
