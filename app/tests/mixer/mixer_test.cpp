// The mixer's lists from the song and the mixer's edits on it.
#include "mixer/mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvi {
namespace {

// Checks how a song's channels become flat lists for the mixer and how edits go back into the
// song. A channel is addressed by index: the tracks come first and the master sits one past the
// last, so it is 10 in the ten-track song that `project_new` gives. Inserts are laid out in one
// list with a fixed stride per channel, which makes the row channel times eight plus slot. The
// edits report by their result whether they took hold, and the tests compare whole projects to
// show that a refused edit left the song untouched. The flattened lists are snapshots, so they are
// built again after an edit.
TEST(MixerLists, OneRowPerTrackThenTheMaster)
{
    daw::Project project = daw::project_new();
    project.tracks[3].channel.muted = true;
    project.master.volume = 0.25f;
    const MixerChannelLists lists = build_mixer_channel_models(project);
    ASSERT_EQ(lists.muted.size(), 11u);
    EXPECT_TRUE(lists.muted[3]);
    EXPECT_FLOAT_EQ(lists.volumes[10], 0.25f);
    EXPECT_FLOAT_EQ(lists.pans[0], 0.5f);
    EXPECT_EQ(lists.soloed.size(), 11u);
    EXPECT_EQ(lists.armed.size(), 11u);
    EXPECT_EQ(lists.names.front(), "Track 1");
    EXPECT_EQ(lists.names.back(), "Master");
    EXPECT_EQ(lists.names.size(), 11u);
}

TEST(MixerLists, InsertsSitAtEightPositionsPerChannel)
{
    daw::Project project = daw::project_new();
    ASSERT_TRUE(add_mixer_insert(project, 2));
    // Eleven channels of eight positions make 88 rows. Channel 2 starts at row 2 * 8 = 16, so its
    // first insert lands there.
    const MixerInserts inserts = flatten_mixer_inserts(project);
    ASSERT_EQ(inserts.names.size(), 88u);
    EXPECT_EQ(inserts.names[16], "Insert 1");
    EXPECT_TRUE(inserts.enabled[16]);
    // Unused positions still have a row, with an empty name; the per-channel counts tell how many
    // rows are in use.
    for (std::size_t i = 0; i < 88; ++i)
        if (i != 16) {
            EXPECT_EQ(inserts.names[i], "") << i;
        }
    EXPECT_EQ(inserts.counts, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(inserts.max_count, 1);
    EXPECT_EQ(flatten_mixer_inserts(daw::project_new()).max_count, 0);
}

TEST(MixerParams, KeysValuesAndChannels)
{
    struct Case {
        const char* key;
        std::int64_t channel;
        float value;
        bool changed;
    };
    const Case cases[] = {
        {"volume", 10, 1.7f, true},                                // the master, held to 1
        {"pan", 3, -0.2f, true},                                   // held to 0
        {"muted", 0, 0.5f, true},                                  // on from 0.5
        {"Volume", 0, 0.1f, false},                                // keys are case-sensitive
        {"solo", 0, 1.0f, false},    {"soloed", 11, 1.0f, false},  // past the master
        {"soloed", -1, 1.0f, false}, {"volume", 1, std::nanf(""), false}, {"pan", 1, INFINITY, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new song, so no case depends on what an earlier one set.
        daw::Project project = daw::project_new();
        const daw::Project before = project;
        EXPECT_EQ(set_mixer_param(project, parse_mixer_key(c.key), c.channel, c.value), c.changed) << c.key;
        if (!c.changed) {
            EXPECT_EQ(project, before) << c.key;
        }
    }
    // The table above checks only the result of each edit; the values that end up in the song are
    // checked here.
    daw::Project project = daw::project_new();
    set_mixer_param(project, MixerKey::Volume, 10, 1.7f);
    set_mixer_param(project, MixerKey::Pan, 3, -0.2f);
    EXPECT_FLOAT_EQ(project.master.volume, 1.0f);
    EXPECT_FLOAT_EQ(project.tracks[3].channel.pan, 0.0f);
    set_mixer_param(project, MixerKey::Muted, 0, 0.5f);
    EXPECT_TRUE(project.tracks[0].channel.muted);
    // The mute was just switched on, so this shows a value below 0.5 switching it off, not merely
    // leaving it off.
    set_mixer_param(project, MixerKey::Muted, 0, 0.49f);
    EXPECT_FALSE(project.tracks[0].channel.muted);
    set_mixer_param(project, MixerKey::Arm, 10, 1.0f);
    EXPECT_TRUE(project.master.armed);
}

TEST(MixerInserts, NamesFollowTheCountAndANinthIsRefused)
{
    daw::Project project = daw::project_new();
    ASSERT_TRUE(add_mixer_insert(project, 10));
    ASSERT_TRUE(add_mixer_insert(project, 10));
    EXPECT_EQ(project.master.inserts[1].name, "Insert 2");
    // Removing slot 0 moves "Insert 2" down into it and leaves a count of one. The next insert is
    // named from the count plus one, so it is "Insert 2" again: names can repeat, and only channel
    // and slot identify an insert.
    ASSERT_TRUE(remove_mixer_insert(project, 10, 0));
    ASSERT_TRUE(add_mixer_insert(project, 10));
    EXPECT_EQ(project.master.inserts[0].name, "Insert 2");
    EXPECT_EQ(project.master.inserts[1].name, "Insert 2");

    for (int i = 0; i < 8; ++i) ASSERT_TRUE(add_mixer_insert(project, 4));
    EXPECT_FALSE(add_mixer_insert(project, 4));
    EXPECT_EQ(project.tracks[4].channel.inserts.size(), 8u);
    // Channel 4 now fills rows 32 to 39, and row 40 belongs to channel 5.
    const MixerInserts inserts = flatten_mixer_inserts(project);
    EXPECT_EQ(inserts.names[5 * kInsertStride], "");  // the next channel's first row is its own

    EXPECT_FALSE(add_mixer_insert(project, 11));
    // Eight inserts occupy slots 0 to 7, so slot 8 is the first one past the end.
    EXPECT_FALSE(remove_mixer_insert(project, 4, 8));
    EXPECT_FALSE(remove_mixer_insert(project, 4, -1));
}

TEST(MixerInserts, ToggleKeepsNameAndPlace)
{
    daw::Project project = daw::project_new();
    add_mixer_insert(project, 1);
    add_mixer_insert(project, 1);
    ASSERT_TRUE(toggle_mixer_insert(project, 1, 1));
    // Channel 1, slot 1 is row 1 * 8 + 1 = 9, the row read by number below.
    EXPECT_FALSE(flatten_mixer_inserts(project).enabled[1 * kInsertStride + 1]);
    ASSERT_TRUE(toggle_mixer_insert(project, 1, 1));
    const MixerInserts inserts = flatten_mixer_inserts(project);
    EXPECT_TRUE(inserts.enabled[9]);
    EXPECT_EQ(inserts.names[9], "Insert 2");
    // With two inserts the valid slots are 0 and 1.
    EXPECT_FALSE(toggle_mixer_insert(project, 1, 2));
}

// Every insert edit that names no insert changes nothing: a negative channel, one past the master, a
// slot past the end or below 0, and a ninth insert, which would spill into the next channel's rows.
TEST(MixerInserts, EditsThatNameNoInsertChangeNothing)
{
    daw::Project project = daw::project_new();
    // Channel 9 is filled because a ninth insert there would fall on row 9 * 8 + 8 = 80, which is
    // the master's first row.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(add_mixer_insert(project, 9));
    ASSERT_TRUE(add_mixer_insert(project, 10));
    const daw::Project before = project;
    struct Case {
        const char* what;
        bool (*edit)(daw::Project&, std::int64_t, std::int64_t);
        std::int64_t channel, slot;
    };
    // Takes a slot it ignores so that adding fits the same function pointer as removing and
    // toggling; it captures nothing, which that conversion requires.
    const auto add = [](daw::Project& p, std::int64_t c, std::int64_t) { return add_mixer_insert(p, c); };
    const Case cases[] = {
        {"add on channel -1", add, -1, 0},
        {"add past the master", add, 11, 0},
        {"a ninth insert", add, 9, 0},
        {"remove on channel -1", remove_mixer_insert, -1, 0},
        {"remove slot -1", remove_mixer_insert, 10, -1},
        {"remove past the end", remove_mixer_insert, 10, 1},
        {"remove with no inserts", remove_mixer_insert, 0, 0},
        {"toggle on channel -1", toggle_mixer_insert, -1, 0},
        {"toggle past the master", toggle_mixer_insert, 11, 0},
        {"toggle past the end", toggle_mixer_insert, 9, 8},
    };
    // All cases run on the same project, so a change let through by one would also show in those
    // after it.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.edit(project, c.channel, c.slot)) << c.what;
        EXPECT_EQ(project, before) << c.what;
    }
    const MixerInserts inserts = flatten_mixer_inserts(project);
    EXPECT_EQ(inserts.names[10 * kInsertStride], "Insert 1") << "the master's rows stay its own";
    EXPECT_EQ(inserts.counts[9], 8);
}

}  // namespace
}  // namespace zorvi
