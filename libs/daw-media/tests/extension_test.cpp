// Choosing the reader by extension.

#include "fixtures.hpp"

#include <daw/media/decode.hpp>
#include <daw/media/file_extension.hpp>

#include <sndfile.h>

#include <gtest/gtest.h>

namespace daw {
namespace {

TEST(FileExtension, TakesTheTextAfterTheLastDotOfTheLastComponent)
{
    // An empty string and nullopt are different answers: "trailing." has an extension of no
    // letters, "noext" has none. A dot as the first character does not count, but in "..wav" the
    // dot that counts is the second.
    const struct {
        const char* path;
        std::optional<std::string> ext;
    } cases[] = {
        {"loop.wav", "wav"},
        {"/music/set.v2/loop.Wav", "Wav"},
        {"a.tar.FLAC", "FLAC"},
        {"noext", std::nullopt},
        {".wav", std::nullopt},  // a leading dot only: a hidden file, not an extension
        {"dir.wav/noext", std::nullopt},
        {"..", std::nullopt},
        {"trailing.", ""},
        {"..wav", "wav"},
        {"bad.\xFF\xFE", std::nullopt},  // not valid UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(file_extension(c.path), c.ext) << c.path;
}

// The one rule every name shown for a file comes from: clips, dropped samples, beat rows and the sampler.
TEST(FileStem, TheLastComponentWithoutItsLastExtension)
{
    // Pairs with file_extension: what is cut off is the last dot and the text after it, so
    // "a.b.wav" keeps "a.b" and "a." gives "a". With no dot, or only a leading one, the whole name
    // is the stem.
    const struct {
        const char* path;
        std::optional<std::string> stem;
    } cases[] = {
        {"/samples/kick.wav", "kick"},
        {"a.b.wav", "a.b"},
        {"/x/.wav", ".wav"},  // its only dot is its first character: kept whole
        {"/x/.hidden.wav", ".hidden"},
        {"kick", "kick"},
        {"kit/Snare.flac", "Snare"},
        {"/home/u/snare 02.wav", "snare 02"},
        {"a.", "a"},
        {"/samples/ção.ogg", "ção"},
        {"/samples/", std::nullopt},  // no file name
        {"/samples/..", std::nullopt},
        {"/samples/.", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
        {"/samples/bad\xff.wav", std::nullopt},  // not valid text
    };
    for (const auto& c : cases) EXPECT_EQ(file_stem(c.path), c.stem) << c.path;
}

TEST(UpperExtension, UpperCasesTheExtensionThatDecidesTheReader)
{
    // Having an extension and having a reader are separate questions: "AIFF" comes back
    // upper-cased yet is not decodable. No extension gives an empty text here rather than nullopt,
    // and that is not decodable either.
    const struct {
        const char* path;
        const char* upper;
        bool decodable;
    } cases[] = {
        {"loop.wav", "WAV", true},   {"a.Flac", "FLAC", true}, {"b.mp3", "MP3", true},
        {"c.OGG", "OGG", true},      {"d.oGa", "OGA", true},   {"take.aiff", "AIFF", false},
        {"e.wav.txt", "TXT", false}, {"noext", "", false},     {".wav", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upper_extension(c.path), c.upper) << c.path;
        EXPECT_EQ(decodable_extension(upper_extension(c.path)), c.decodable) << c.path;
    }
    EXPECT_FALSE(decodable_extension("wav"));  // the rule takes the upper-cased text
}

TEST(UpperCase, UsesFullUnicodeMappings)
{
    // The result can differ in length from the input, so upper-casing byte by byte in place would
    // not do: "straße" goes from six letters to seven, and the ligature's three bytes become two.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"wav", "WAV"},
        {"Mp3", "MP3"},
        {"ação", "AÇÃO"},
        {"straße", "STRASSE"},
        {"\xEF\xAC\x82"
         "ac",
         "FLAC"},  // the ligature fl upper-cases to two letters
        {"ελληνικά", "ΕΛΛΗΝΙΚΆ"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(upper_case(c.in), c.out) << c.in;
}

TEST(DecodeAudioFile, RefusesOtherExtensionsWithTheUpperCasedExtension)
{
    const test::TempDir dir;
    // With no extension the message ends right after the colon and space, so "noext" and ".wav"
    // are refused with the same text.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"take.aiff", "unsupported audio format: AIFF"},
        {"noext", "unsupported audio format: "},
        {".wav", "unsupported audio format: "},
        {"song.ação", "unsupported audio format: AÇÃO"},
    };
    for (const auto& c : cases) {
        // A real WAV under each name: the name alone decides.
        test::write_sndfile(dir / c.name, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, test::staircase(16, 1));
        const auto result = decode_audio_file(dir / c.name);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error().kind, MediaErrorKind::UnsupportedFormat);
        EXPECT_EQ(result.error().message, c.message);
    }
}

TEST(DecodeAudioFile, TakesTheWavPathInAnyCase)
{
    const test::TempDir dir;
    for (const char* name : {"loop.wav", "loop.Wav", "loop.WAV"}) {
        test::write_sndfile(dir / name, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, test::staircase(100, 2));
        const auto result = decode_audio_file(dir / name);
        ASSERT_TRUE(result.ok()) << name << ": " << result.error().message;
        // Equality is exact because a staircase value is a whole number of 1/1024 steps, and
        // 1/1024 is 32 steps of 16-bit PCM, so nothing is rounded.
        EXPECT_EQ(result->samples, test::staircase(100, 2)) << name;
        EXPECT_EQ(result->sample_rate, 22050u);
        EXPECT_EQ(result->channels, 2);
    }
}

TEST(DecodeAudioFile, ReportsAMissingFile)
{
    // A FLAC and a WAV name, so that the failed open is reported as Io, with the system's own
    // text, whichever of the two extensions picks the reader.
    for (const char* name : {"/nonexistent/zorvi/a.flac", "/nonexistent/zorvi/a.wav"}) {
        const auto result = decode_audio_file(name);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, MediaErrorKind::Io) << name;
        EXPECT_NE(result.error().message.find("No such file"), std::string::npos) << result.error().message;
    }
}

}  // namespace
}  // namespace daw
