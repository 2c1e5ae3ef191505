// Id and colour rules for new tracks and clips.
#include <daw/core/ids.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

namespace daw {
namespace {

// Checks that a new id is one above the largest in use, and that colours follow from an id or from
// a hash of the lower-cased path.
std::vector<Clip> clips_with_ids(std::initializer_list<ClipId> ids)
{
    std::vector<Clip> clips;
    for (ClipId id : ids) clips.push_back(Clip{.id = id});
    return clips;
}

TEST(Ids, NextTrackIdIsLargestPlusOneOrOne)
{
    EXPECT_EQ(next_track_id(project_new().tracks), 10u);
    EXPECT_EQ(next_track_id({}), 1u);
    // The largest id comes first here, so taking the last id plus one, or the count plus one,
    // would give 3 instead of 5.
    EXPECT_EQ(next_track_id({Track{.id = 4}, Track{.id = 2}}), 5u);
}

TEST(Ids, NextClipIdIsLargestPlusOneOrOne)
{
    EXPECT_EQ(next_clip_id({}), 1u);
    EXPECT_EQ(next_clip_id(clips_with_ids({3, 7})), 8u);
    EXPECT_EQ(next_clip_id(clips_with_ids({7, 3})), 8u);
}

TEST(Colors, TrackAndPathlessClipColorsAreIdModulo19PlusOne)
{
    struct Case {
        std::uint64_t id;
        int color;
    };
    // Covers the wrap: 18 gives 18 + 1 = 19, while 19 and 38 leave no remainder and give 1.
    for (const Case c : {Case{0, 1}, Case{9, 10}, Case{10, 11}, Case{18, 19}, Case{19, 1}, Case{38, 1}}) {
        EXPECT_EQ(track_color(c.id), c.color) << "id " << c.id;
        EXPECT_EQ(clip_color_for_id(c.id), c.color) << "id " << c.id;
    }
}

TEST(Colors, FnvOfKnownInputs)
{
    EXPECT_EQ(fnv1a_64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a_64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a_64("foobar"), 0x85944171f73967e8ull);
}

// Expected colours come from the FNV-1a of the path after a reference Unicode lower-casing.
TEST(Colors, PathColorIgnoresCaseIncludingNonAscii)
{
    struct Case {
        const char* path;
        int color;
    };
    // Path colours go past the 19 that ids stop at, as the entry with 20 shows. Some Greek and
    // Turkish capitals lower-case by their position in the word or to more than one code point, so
    // a plain letter-by-letter mapping could change the hash.
    const Case cases[] = {
        {"abc", 12},
        {"ABC", 12},
        {"", 18},
        {"C:/Samples/Kick.wav", 16},
        {"c:/samples/kick.wav", 16},
        {"/home/ana/Música/ÁGUA.wav", 6},
        {"/home/ana/música/água.wav", 6},
        {"/tmp/ΟΔΟΣ.wav", 17},
        {"/tmp/İstanbul.wav", 18},
        {"/tmp/Straße.WAV", 20},
        {"/tmp/ΣΑΣ Σ.flac", 13},
    };
    for (const Case& c : cases) EXPECT_EQ(clip_color_for_path(c.path), c.color) << c.path;
}

}  // namespace
}  // namespace daw
