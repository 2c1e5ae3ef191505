// FLAC streams that do not decode whole: the decode counts the frames the decoder refuses and tells the caller
// when most of the file is lost, and keeps what decoded when only a little is.

#include "fixtures.hpp"

#include <daw/media/decode.hpp>

extern "C" {
#include <libavcodec/version.h>
}

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace daw {
namespace {

constexpr std::size_t kBlock = 256;

// Frame n of a stereo stream at `bits`: values that say which frame and sample they are.
test::FlacFrameBytes frame_at(std::size_t n, int bits, bool spoilt = false)
{
    test::FlacFrameBytes frame{bits, {}, spoilt};
    for (std::size_t f = 0; f < kBlock; ++f) {
        for (std::size_t k = 0; k < 2; ++k) {
            const auto v = static_cast<std::int32_t>((f * 7 + n * 131 + k * 50) % 200) - 100;
            frame.samples.push_back(v * (std::int32_t{1} << (bits - 8)));
        }
    }
    return frame;
}

// The floats the decoder gives for frame n.
std::vector<float> decoded_frame(std::size_t n, int bits)
{
    std::vector<float> out;
    for (const std::int32_t v : frame_at(n, bits).samples)
        out.push_back(static_cast<float>(static_cast<double>(v) / static_cast<double>(std::int64_t{1} << (bits - 1))));
    return out;
}

struct Damage {
    const char* what;
    std::vector<int> depths;        // each frame's bit depth
    std::vector<bool> spoilt;       // which frames are spoilt (shorter than depths: the rest are whole)
    int block_size = 0;             // what STREAMINFO claims; 0 for the truth
    std::vector<std::size_t> kept;  // the frames the result holds, in order; empty when the decode must fail
};

TEST(DamagedFlac, FailsWhenMostFramesAreLostAndKeepsTheRestWhenFewAre)
{
    const std::vector<int> sixteen(10, 16);
    const Damage cases[] = {
        {"whole", sixteen, {}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"one frame spoilt halfway: a hole", sixteen, {0, 0, 0, 0, 1}, 0, {0, 1, 2, 3, 5, 6, 7, 8, 9}},
        {"the last two frames spoilt: decoded up to the damage",
         sixteen,
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
         0,
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"eight of ten frames spoilt", sixteen, {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}, 0, {}},
        {"all but every tenth frame spoilt, the decoder never seeing most of them",
         std::vector<int>(30, 16),
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         {}},
        {"the bit depth changes from 16 to 8 to 24", {16, 16, 16, 8, 8, 8, 24, 24, 24, 24}, {}, 0, {}},
        {"STREAMINFO claims blocks of 64 frames", sixteen, {}, 64, {}},
    };
    const test::TempDir dir;
    const std::regex counted(
        "[0-9]+ of [0-9]+ audio frames could not be decoded|none of the file's audio frames could be decoded");
    for (const Damage& c : cases) {
        test::FlacBytes flac;
        flac.channels = 2;
        flac.block_size = c.block_size;
        for (std::size_t n = 0; n < c.depths.size(); ++n)
            flac.frames.push_back(frame_at(n, c.depths[n], n < c.spoilt.size() && c.spoilt[n]));
        test::write_bytes(dir / "a.flac", test::flac_file_bytes(flac));

        const auto result = decode_audio_file(dir / "a.flac");
        if (c.kept.empty()) {
            ASSERT_FALSE(result.ok()) << c.what << ": " << result->mono.size() << " frames decoded";
            EXPECT_EQ(result.error().kind, MediaErrorKind::Decoder) << c.what;
            EXPECT_TRUE(std::regex_match(result.error().message, counted)) << c.what << ": " << result.error().message;
            continue;
        }
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error().message;
        std::vector<float> expected;
        for (const std::size_t n : c.kept) {
            const auto values = decoded_frame(n, 16);
            expected.insert(expected.end(), values.begin(), values.end());
        }
        EXPECT_EQ(result->samples, expected) << c.what;
    }
}

// Current encoders write 32-bit FLAC. FFmpeg reads it from 6.0 on; an older one says it cannot, rather than
// calling the file empty or damaged.
TEST(DamagedFlac, ThirtyTwoBitFlacDecodesOrIsRefusedForWhatItIs)
{
    test::FlacBytes flac;
    flac.channels = 2;
    flac.bits = 32;
    for (std::size_t n = 0; n < 4; ++n) flac.frames.push_back(frame_at(n, 32));
    const test::TempDir dir;
    test::write_bytes(dir / "a.flac", test::flac_file_bytes(flac));

    const auto result = decode_audio_file(dir / "a.flac");
    if (LIBAVCODEC_VERSION_MAJOR >= 60) {
        ASSERT_TRUE(result.ok()) << result.error().message;
        std::vector<float> expected;
        for (std::size_t n = 0; n < 4; ++n) {
            const auto values = decoded_frame(n, 32);
            expected.insert(expected.end(), values.begin(), values.end());
        }
        EXPECT_EQ(result->samples, expected);
        return;
    }
    ASSERT_FALSE(result.ok()) << result->mono.size() << " frames decoded";
    EXPECT_EQ(result.error().kind, MediaErrorKind::Unsupported);
    EXPECT_EQ(result.error().message, "unsupported feature: 32-bit FLAC (this FFmpeg decodes FLAC of up to 24 bits)");
}

}  // namespace
}  // namespace daw
