// The default song and the records' defaults.
#include <daw/core/project.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

namespace daw {
namespace {

// Pins down the song that project_new() returns, from its tracks and mixer channels to its single
// beat pattern, and then what equality between projects and between observer slots means. Other
// tests compare against a fresh default project, so a changed default can show up there too.
TEST(ProjectNew, HasTenAudioTracksNumberedFromZero)
{
    const Project project = project_new();
    ASSERT_EQ(project.tracks.size(), 10u);
    for (std::size_t i = 0; i < project.tracks.size(); ++i) {
        const Track& track = project.tracks[i];
        EXPECT_EQ(track.name, "Track " + std::to_string(i + 1));
        // Ids count from 0 while names and colours count from 1: the first track is "Track 1" with
        // id 0 and colour 1.
        EXPECT_EQ(track.id, i);
        EXPECT_EQ(track.kind, TrackKind::Audio);
        EXPECT_EQ(track.color, i + 1);
        EXPECT_EQ(track.channel, ChannelState{});
    }
}

TEST(ProjectNew, ChannelsStartAtTheMixerDefaults)
{
    const Project project = project_new();
    // Channel pan starts at 0.5, unlike the pan of a beat row, which starts at 0.
    const ChannelState expected{
        .inserts = {}, .volume = 0.8f, .pan = 0.5f, .muted = false, .soloed = false, .armed = false};
    EXPECT_EQ(project.master, expected);
    EXPECT_EQ(project.tracks.front().channel, expected);
}

TEST(ProjectNew, HasTheBeatSequencerPatternAndNothingElse)
{
    const Project project = project_new();
    EXPECT_TRUE(project.clips.empty());
    EXPECT_TRUE(project.undo_list.empty());
    EXPECT_TRUE(project.redo_list.empty());
    EXPECT_TRUE(project.observers.entries.empty());
    EXPECT_EQ(project.current_pattern, 0u);
    // Stops the test here if there is no pattern, since front() on an empty vector is undefined.
    ASSERT_EQ(project.patterns.size(), 1u);

    const BeatPattern& pattern = project.patterns.front();
    EXPECT_EQ(pattern.name, "BEAT SEQUENCER");
    EXPECT_EQ(pattern.step_count, 16u);
    EXPECT_EQ(pattern.swing, 0.0f);
    EXPECT_EQ(pattern.humanize, 0.0f);
    // One list of steps for each of the eight named rows, each as long as step_count, with every
    // step at zero.
    ASSERT_EQ(pattern.steps.size(), 8u);
    for (const auto& steps : pattern.steps) EXPECT_EQ(steps, std::vector<std::uint8_t>(16, 0));
    const std::vector<std::string> names = {"Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Tom", "Cymbal", "Perc"};
    ASSERT_EQ(pattern.rows.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const BeatRow& row = pattern.rows[i];
        EXPECT_EQ(row.name, names[i]);
        EXPECT_EQ(row.sample_path, std::nullopt);
        EXPECT_EQ(row.pan, 0.0f);
        EXPECT_EQ(row.volume, 1.0f);
        EXPECT_EQ(row.channel, 0);
        EXPECT_TRUE(row.enabled);
        EXPECT_FALSE(row.soloed);
    }
}

TEST(ProjectNew, TwoDefaultSongsCompareEqualAndAnEditedOneDoesNot)
{
    Project edited = project_new();
    EXPECT_EQ(edited, project_new());
    // A flag nested inside one track's channel is enough to make two projects differ, so equality
    // reaches down through the records.
    edited.tracks[3].channel.muted = true;
    EXPECT_NE(edited, project_new());
}

TEST(ObserverSlots, CompareByWhichSlotsAreFilled)
{
    // Two separate lambdas that do the same thing. Which function a slot holds does not count, so
    // they compare equal in the same slot.
    const ProjectObserver some = [](const ChangeRecord&, bool) {};
    const ProjectObserver other = [](const ChangeRecord&, bool) {};
    EXPECT_EQ((ObserverSlots{{some, nullptr}}), (ObserverSlots{{other, nullptr}}));
    // Both sides have one filled slot out of two, so it is the position that tells them apart, not
    // the number.
    EXPECT_NE((ObserverSlots{{some, nullptr}}), (ObserverSlots{{nullptr, some}}));
    EXPECT_NE(ObserverSlots{{some}}, ObserverSlots{});
}

}  // namespace
}  // namespace daw
