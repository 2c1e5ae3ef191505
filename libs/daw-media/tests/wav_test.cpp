// The WAV reader: which files it takes, how it scales integers, and what it hands to the framework.

#include "fixtures.hpp"
#include "riff_scan.hpp"

#include <daw/media/decode.hpp>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace daw {
namespace {

using test::WavBytes;

std::vector<std::uint8_t> le_samples(std::initializer_list<std::int64_t> values, int bytes)
{
    std::vector<std::uint8_t> out;
    for (const auto v : values) test::put_le(out, static_cast<std::uint64_t>(v), bytes);
    return out;
}

std::vector<std::uint8_t> float_samples(std::initializer_list<float> values)
{
    std::vector<std::uint8_t> out;
    for (const float v : values) test::put_le(out, std::bit_cast<std::uint32_t>(v), 4);
    return out;
}

// A RIFF/WAVE file from its chunks, each an id and its bytes (padded to even length) or a claimed size.
struct Chunk {
    std::string id;
    std::size_t bytes;
    std::int64_t claimed = -1;  // the size field; -1 for `bytes`
};

std::vector<std::uint8_t> riff_of(const std::vector<Chunk>& chunks)
{
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        out.insert(out.end(), c.id.begin(), c.id.end());
        test::put_le(out, static_cast<std::uint64_t>(c.claimed >= 0 ? c.claimed : static_cast<std::int64_t>(c.bytes)),
                     4);
        out.insert(out.end(), c.bytes + (c.bytes & 1u), 0);
    }
    return out;
}

RiffScan scan_file(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const RiffScan scan = scan_riff_wave(fd, std::filesystem::file_size(path));
    ::close(fd);
    return scan;
}

TEST(RiffScan, FindsTheDataSizeAndChunksThatClaimMoreThanTheFile)
{
    const struct {
        const char* what;
        std::vector<Chunk> chunks;
        std::optional<std::uint64_t> data_size;
        std::optional<std::string> lying;
        std::optional<std::uint64_t> usable_size;  // empty: the whole file
    } cases[] = {
        {"plain", {{"fmt ", 16}, {"data", 8}}, 8, std::nullopt, std::nullopt},
        {"odd chunk padded", {{"fmt ", 16}, {"junk", 3}, {"data", 8}}, 8, std::nullopt, std::nullopt},
        {"data cut short is read up to the cut", {{"fmt ", 16}, {"data", 8, 1000}}, 1000, std::nullopt, std::nullopt},
        {"metadata before the data",
         {{"fmt ", 16}, {"LIST", 20, 0x7FFFFFF0}},
         std::nullopt,
         "'LIST' claims 2147483632 bytes where 20 remain",
         std::nullopt},
        // The audio is whole: the readers see the file end where the lying chunk starts (12 + 24 + 16 bytes).
        {"metadata after the data", {{"fmt ", 16}, {"data", 8}, {"id3 ", 4, 4096}}, 8, std::nullopt, 52},
        {"an unprintable id",
         {{"fmt ", 16},
          {"\x01"
           "abc",
           2, 10}},
         std::nullopt,
         "'?abc' claims 10 bytes where 2 remain",
         std::nullopt},
    };
    const test::TempDir dir;
    for (const auto& c : cases) {
        const auto bytes = riff_of(c.chunks);
        test::write_bytes(dir / "x.wav", bytes);
        const RiffScan scan = scan_file(dir / "x.wav");
        EXPECT_TRUE(scan.is_riff_wave) << c.what;
        EXPECT_EQ(scan.data_size, c.data_size) << c.what;
        EXPECT_EQ(scan.lying_chunk, c.lying) << c.what;
        EXPECT_EQ(scan.usable_size, c.usable_size.value_or(bytes.size())) << c.what;
    }
}

TEST(RiffScan, ManySmallChunksAreReadThroughABufferNotOneCallEach)
{
    // 100,000 empty chunks before the data: 800 KB of chunk headers, which a 64 KiB buffer reads in 13 calls.
    std::vector<Chunk> chunks = {{"fmt ", 16}};
    chunks.insert(chunks.end(), 100'000, Chunk{"junk", 0});
    chunks.push_back({"data", 200'000});
    const test::TempDir dir;
    test::write_bytes(dir / "chunky.wav", riff_of(chunks));
    const RiffScan scan = scan_file(dir / "chunky.wav");
    EXPECT_EQ(scan.data_size, 200'000u);
    EXPECT_FALSE(scan.lying_chunk);
    EXPECT_LE(scan.reads, 20u);
}

TEST(DecodeWav, ScalesIntegerAndFloatSamplesExactly)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The header's fields stand in the table and the WAV is built in the loop: GCC 12 at -O3 misreads the
    // clean-up of a table of nested aggregates holding vectors as using them uninitialised.
    struct Case {
        const char* what;
        std::uint16_t format_tag, channels, bits;
        std::vector<std::uint8_t> data;
        std::vector<float> expected;
        std::uint16_t valid_bits = 0;
    };
    const std::vector<Case> cases = {
        {"8-bit bytes are unsigned", 1, 1, 8, le_samples({0, 128, 255}, 1), {-1.0f, 0.0f, 127.0f / 128}},
        {"16-bit", 1, 1, 16, le_samples({-32768, 32767, 0, 1}, 2), {-1.0f, 32767.0f / 32768, 0.0f, 1.0f / 32768}},
        {"24-bit", 1, 1, 24, le_samples({-8388608, 8388607, -1}, 3), {-1.0f, 8388607.0f / 8388608, -1.0f / 8388608}},
        // 2,147,483,647 rounds up to 2^31 in single precision and so becomes exactly +1.0.
        {"32-bit", 1, 1, 32, le_samples({2147483647, -2147483648LL, 1}, 4), {1.0f, -1.0f, 1.0f / 2147483648.0f}},
        {"extensible 16-bit", 0xFFFE, 2, 16, le_samples({-32768, 16384}, 2), {-1.0f, 0.5f}},
        // 24 bits in four bytes sit in the upper three, so they scale as 32-bit values do.
        {"extensible 24 bits in 32",
         0xFFFE,
         1,
         32,
         le_samples({-8388608LL << 8, 8388607LL << 8}, 4),
         {-1.0f, 8388607.0f / 8388608},
         24},
        {"float kept unchanged", 3, 1, 32, float_samples({0.25f, -1.5f, 2.0f}), {0.25f, -1.5f, 2.0f}},
        {"float NaN and infinities become 0", 3, 1, 32, float_samples({nan, inf, -inf, 0.5f}), {0, 0, 0, 0.5f}},
    };
    const test::TempDir dir;
    for (const auto& c : cases) {
        const WavBytes wav{.format_tag = c.format_tag,
                           .channels = c.channels,
                           .sample_rate = 8000,
                           .bits = c.bits,
                           .data = c.data,
                           .declared_data_size = -1,
                           .valid_bits = c.valid_bits};
        test::write_bytes(dir / "x.wav", test::wav_file_bytes(wav));
        const auto result = decode_wav(dir / "x.wav");
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error().message;
        EXPECT_EQ(result->samples, c.expected) << c.what;
        EXPECT_EQ(result->channels, c.channels) << c.what;
        EXPECT_EQ(result->sample_rate, 8000u) << c.what;
    }
}

TEST(DecodeWav, ReadsEveryAcceptedSubtypeWritenByAnEncoder)
{
    const test::TempDir dir;
    const auto content = test::staircase(3000, 2);
    for (const int subtype : {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT}) {
        for (const int major : {SF_FORMAT_WAV, SF_FORMAT_WAVEX}) {
            test::write_sndfile(dir / "s.wav", major | subtype, 2, 48000, content);
            const auto result = decode_wav(dir / "s.wav");
            ASSERT_TRUE(result.ok()) << std::hex << (major | subtype) << ": " << result.error().message;
            EXPECT_EQ(result->samples, content) << std::hex << (major | subtype);
        }
    }
}

TEST(DecodeWav, FillsEveryFieldOfTheResult)
{
    const test::TempDir dir;
    test::write_bytes(dir / "st.wav", test::wav_file_bytes({3, 2, 4, 32, float_samples({0.2f, 0.4f, -1.0f, 1.0f})}));
    const auto result = decode_wav(dir / "st.wav");
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->mono, (std::vector<float>{(0.2f + 0.4f) * 0.5f, 0.0f}));
    EXPECT_EQ(result->display, result->mono);
    ASSERT_EQ(result->pyramid.size(), 1u);
    EXPECT_EQ(result->pyramid[0][0].count, 2u);
    EXPECT_FLOAT_EQ(result->duration_s, 0.5f);  // two frames at 4 Hz
}

TEST(DecodeWav, RefusesOtherSubtypesWhichTheFrameworkThenDecodes)
{
    const test::TempDir dir;
    const auto content = test::staircase(4000, 1);
    const struct {
        const char* what;
        int format;
        bool exact;
    } cases[] = {
        {"64-bit float", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, true},
        {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, false},
        {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, false},
        {"u-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, false},
    };
    for (const auto& c : cases) {
        test::write_sndfile(dir / "r.wav", c.format, 1, 16000, content);
        const auto refused = decode_wav(dir / "r.wav");
        ASSERT_FALSE(refused.ok()) << c.what;
        EXPECT_EQ(refused.error().kind, MediaErrorKind::WavReader) << c.what;

        const auto result = decode_audio_file(dir / "r.wav");
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error().message;
        EXPECT_EQ(result->sample_rate, 16000u);
        EXPECT_EQ(result->channels, 1);
        if (c.exact) {
            EXPECT_EQ(result->samples, content) << c.what;
        } else {
            // ADPCM blocks may pad the last one out; the content is close, not equal.
            EXPECT_NEAR(static_cast<double>(result->samples.size()), 4000.0, 1100.0) << c.what;
            ASSERT_GE(result->samples.size(), 3000u) << c.what;  // the comparison below reads 3,000 samples
            double error = 0;
            for (std::size_t i = 0; i < 3000; ++i) error += std::fabs(result->samples[i] - content[i]);
            EXPECT_LT(error / 3000, 0.05) << c.what;
        }
    }
}

TEST(DecodeWav, ACutDataChunkGoesToTheFrameworkWhichDecodesUpToTheCut)
{
    const test::TempDir dir;
    const auto content = test::staircase(1000, 2);
    test::write_sndfile(dir / "full.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, content);
    auto bytes = test::read_bytes(dir / "full.wav");
    const std::size_t header = bytes.size() - content.size() * 2;
    bytes.resize(header + 300 * 4 + 3);  // 300 whole frames and a torn one
    test::write_bytes(dir / "cut.wav", bytes);

    const auto refused = decode_wav(dir / "cut.wav");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, MediaErrorKind::WavReader);

    const auto result = decode_audio_file(dir / "cut.wav");
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->samples, std::vector<float>(content.begin(), content.begin() + 600));
}

TEST(DecodeWav, AnExtensibleFileWithFewerValidBitsThanItsContainersDecodesAsItsSamples)
{
    // Samples of `valid` bits stored left-aligned in containers of `bits`. Complete, the WAV reader takes the
    // integer ones; cut short, or in 64-bit floats, they go to the framework, which misread such headers as
    // 24-bit floats (peaks of 4e31), as 16-bit samples in 24-bit containers, or as floats in doubles.
    const struct {
        const char* what;
        std::uint16_t sub_format, bits, valid;
    } cases[] = {
        {"24 bits in 32", 1, 32, 24}, {"20 bits in 32", 1, 32, 20},        {"16 bits in 24", 1, 24, 16},
        {"8 bits in 16", 1, 16, 8},   {"float, 24 of 32 bits", 3, 32, 24}, {"doubles, 32 of 64 bits", 3, 64, 32},
    };
    constexpr std::size_t frames = 1000;
    constexpr std::size_t kept = 300;  // frames left whole in the cut file
    const test::TempDir dir;
    for (const auto& c : cases) {
        // Frame i of channel k is ((i * 7 + k * 31) % 200 - 100) / 128, exact in 8 bits and in every wider form.
        std::vector<float> content;
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < frames * 2; ++i) {
            const auto step = static_cast<std::int64_t>((i / 2 * 7 + i % 2 * 31) % 200) - 100;
            const float value = static_cast<float>(step) / 128.0f;
            content.push_back(value);
            if (c.sub_format == 3 && c.bits == 32)
                test::put_le(data, std::bit_cast<std::uint32_t>(value), 4);
            else if (c.sub_format == 3)
                test::put_le(data, std::bit_cast<std::uint64_t>(static_cast<double>(value)), 8);
            else
                test::put_le(data, static_cast<std::uint64_t>(step << (c.bits - 8)), c.bits / 8);
        }
        WavBytes wav{.format_tag = 0xFFFE,
                     .channels = 2,
                     .sample_rate = 44100,
                     .bits = c.bits,
                     .data = data,
                     .declared_data_size = -1,
                     .valid_bits = c.valid,
                     .sub_format = c.sub_format};
        test::write_bytes(dir / "whole.wav", test::wav_file_bytes(wav));
        const auto whole = decode_compressed(dir / "whole.wav");
        ASSERT_TRUE(whole.ok()) << c.what << ": " << whole.error().message;
        EXPECT_EQ(whole->samples, content) << c.what;

        wav.declared_data_size = static_cast<std::int64_t>(data.size());
        wav.data.resize(kept * 2 * c.bits / 8 + 3);  // and a torn frame
        test::write_bytes(dir / "cut.wav", test::wav_file_bytes(wav));
        const auto cut = decode_audio_file(dir / "cut.wav");
        ASSERT_TRUE(cut.ok()) << c.what << ": " << cut.error().message;
        EXPECT_EQ(cut->samples, std::vector<float>(content.begin(), content.begin() + kept * 2)) << c.what;
        EXPECT_EQ(cut->channels, 2) << c.what;
    }
}

}  // namespace
}  // namespace daw
