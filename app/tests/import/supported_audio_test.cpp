// Which files the import offers to decode: the decoder's own extension rule, by file name.
#include "import/importer.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(SupportedAudio, ExtensionsInAnyCase)
{
    // "\uFB02" is the "fl" ligature: upper-cased it is "FL", as the decoder reads the name.
    for (const char* yes : {"Kick.WAV", "/x/loop.Flac", "a.mp3", "b.ogg", "c.OGA", "dir.d/x.wav", "x.\uFB02ac"})
        EXPECT_TRUE(is_supported_audio_file(yes)) << yes;
    for (const char* no : {"notes.txt", "wav", ".wav", "/x/wav", "a.wav.txt", "dir.wav/", ""})
        EXPECT_FALSE(is_supported_audio_file(no)) << no;
}

}  // namespace
}  // namespace zorvi
