// Decoding holds no shared state: many calls at once on different threads give what one call alone gives.

#include "fixtures.hpp"

#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <thread>

namespace daw {
namespace {

// Decodes each fixture format once on the test's own thread, then compares what six threads get
// with those samples. The reference is a decode, not the written tone, because the lossy formats
// do not give the tone back exactly.
TEST(ConcurrentDecoding, CallsOnManyThreadsGiveTheSameResults)
{
    const test::TempDir dir;
    std::vector<std::filesystem::path> files;
    std::vector<std::vector<float>> expected;
    for (const auto& format : test::fixture_formats()) {
        files.push_back(dir / (format.name + "." + format.extension));
        test::write_sndfile(files.back(), format.sf_format, 2, 22050, test::noisy_tone(22050, 2, 22050, 3));
        const auto alone = decode_audio_file(files.back());
        // An ASSERT returns from the test at once, so it has to come before the threads start:
        // destroying a joinable std::thread ends the program.
        ASSERT_TRUE(alone.ok()) << format.name << ": " << alone.error().message;
        expected.push_back(alone->samples);
    }

    constexpr std::size_t kThreads = 6;
    constexpr std::size_t kRounds = 3;
    // One list per thread: a thread appends to its own list alone, so no lock is needed.
    std::vector<std::vector<int>> mismatches(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t round = 0; round < kRounds; ++round) {
                for (std::size_t k = 0; k < files.size(); ++k) {
                    // With seven files, thread 2 takes 2, 3, 4, 5, 6, 0, 1.
                    const std::size_t f = (k + t) % files.size();  // each thread starts on another file
                    const auto result = decode_audio_file(files[f]);
                    if (!result.ok() || result->samples != expected[f]) mismatches[t].push_back(static_cast<int>(f));
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) EXPECT_TRUE(mismatches[t].empty()) << "thread " << t;
}

}  // namespace
}  // namespace daw
