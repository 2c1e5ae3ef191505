// Damaged copies of a good file of each format: cut at every length and mutated byte by byte, thousands per
// format, decoded without a crash, a sanitizer report or a broken result.
//
// Every case is derived from its seed. A failure prints the seed; ZORVI_MUTATION_SEED=<seed> reruns that case
// alone, and ZORVI_MUTATION_TRACE=1 prints each seed before it runs (for a crash, the last line names it).

#include "decoded_invariants.hpp"
#include "fixtures.hpp"

#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace daw {
namespace {

constexpr std::size_t kTruncations = 1500;  // every length when the file is shorter, evenly spread otherwise
constexpr std::size_t kMutations = 2000;

// Seeds below kMutationBase cut the file at the seed's length; the others mutate it.
constexpr std::uint64_t kMutationBase = 1'000'000'000;

std::optional<std::uint64_t> replay_seed()
{
    const char* text = std::getenv("ZORVI_MUTATION_SEED");
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::strtoull(text, nullptr, 10);
}

std::vector<std::uint8_t> damaged_copy(const std::vector<std::uint8_t>& good, std::uint64_t seed)
{
    if (seed < kMutationBase)
        return {good.begin(), good.begin() + static_cast<long>(std::min<std::uint64_t>(seed, good.size()))};
    std::mt19937_64 gen(seed);
    auto bytes = good;
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(gen() % std::max<std::size_t>(n, 1)); };
    const std::size_t edits = 1 + pick(8);
    for (std::size_t e = 0; e < edits && !bytes.empty(); ++e) {
        const std::size_t at = pick(bytes.size());
        switch (pick(5)) {
        case 0: bytes[at] ^= static_cast<std::uint8_t>(1u << pick(8)); break;  // one bit
        case 1: bytes[at] = static_cast<std::uint8_t>(gen()); break;           // one byte
        case 2: bytes[at] = pick(2) != 0 ? 0xFF : 0x00; break;                 // an extreme byte (sizes, counts)
        case 3: bytes.erase(bytes.begin() + static_cast<long>(at)); break;     // a lost byte
        default:                                                               // a run of garbage
            for (std::size_t k = at; k < std::min(bytes.size(), at + 1 + pick(64)); ++k)
                bytes[k] = static_cast<std::uint8_t>(gen());
        }
    }
    if (pick(4) == 0) bytes.resize(pick(bytes.size() + 1));  // and sometimes cut as well
    return bytes;
}

class DamagedFiles : public ::testing::TestWithParam<test::FixtureFormat> {};

TEST_P(DamagedFiles, DecodeWithoutCrashOrBrokenResult)
{
    const auto& format = GetParam();
    const test::TempDir dir;
    const auto good_path = dir / ("good." + format.extension);
    // Small on purpose, so that cutting at every length stays cheap: 2,048 stereo frames.
    test::write_sndfile(good_path, format.sf_format, 2, 8000, test::noisy_tone(2048, 2, 8000, 7));
    const auto good = test::read_bytes(good_path);
    ASSERT_TRUE(decode_audio_file(good_path).ok());

    std::vector<std::uint64_t> seeds;
    if (const auto one = replay_seed()) {
        seeds.push_back(*one);
    } else {
        const std::size_t cuts = std::min(kTruncations, good.size());
        for (std::size_t i = 0; i < cuts; ++i) seeds.push_back(i * good.size() / cuts);
        for (std::uint64_t i = 0; i < kMutations; ++i) seeds.push_back(kMutationBase + i);
    }
    const bool trace = std::getenv("ZORVI_MUTATION_TRACE") != nullptr;
    const auto damaged_path = dir / ("damaged." + format.extension);
    for (const std::uint64_t seed : seeds) {
        if (trace) std::fprintf(stderr, "%s seed %llu\n", format.name.c_str(), static_cast<unsigned long long>(seed));
        test::write_bytes(damaged_path, damaged_copy(good, seed));
        const auto result = decode_audio_file(damaged_path);
        const std::string context = format.name + " ZORVI_MUTATION_SEED=" + std::to_string(seed);
        if (result.ok()) {
            test::expect_decoded_invariants(*result, context);
        } else {
            EXPECT_FALSE(result.error().message.empty()) << context;
        }
        if (HasFailure()) break;  // one seed to replay is enough
    }
}

INSTANTIATE_TEST_SUITE_P(EachFormat, DamagedFiles, ::testing::ValuesIn(test::fixture_formats()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace daw
