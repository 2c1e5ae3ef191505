// Names and checks around the sampler's open-file dialog, and a file dropped on a beat row.
#include "sampler/sampler_load.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(SampleName, StemOrSample) {
    EXPECT_EQ(sample_display_name("/s/kick.wav"), "kick");
    // A leading dot starts no extension, so the whole name is the stem.
    EXPECT_EQ(sample_display_name("/s/.hidden"), ".hidden");
    EXPECT_EQ(sample_display_name("/s/a.b.flac"), "a.b");
    // A path ending in a slash has no file name, so the fallback text stands in.
    EXPECT_EQ(sample_display_name("/s/"), "Sample");
    // The byte 0xFF never occurs in valid UTF-8, so this stem also falls back to "Sample".
    EXPECT_EQ(sample_display_name("/s/\xff.wav"), "Sample");
}

TEST(SampleChoice, TheRowsOwnFileIsNotLoadedAgain) {
    daw::Project project = daw::project_new();
    project.patterns[0].rows[0].sample_path = "/s/kick.wav";
    EXPECT_TRUE(row_already_has_sample(project, 0, "/s/kick.wav"));
    // Paths are compared with case, so Kick.wav is a different file from kick.wav.
    EXPECT_FALSE(row_already_has_sample(project, 0, "/s/Kick.wav"));
    EXPECT_FALSE(row_already_has_sample(project, 1, "/s/kick.wav"));
    EXPECT_FALSE(row_already_has_sample(project, -1, "/s/kick.wav"));  // no row selected: no comparison
    EXPECT_FALSE(row_already_has_sample(project, 8, "/s/kick.wav"));
}

TEST(BeatRowDrop, StoresMarksAndPlaysOnce) {
    daw::Project project = daw::project_new();
    project.patterns[0].rows[2].volume = 0.5f;
    project.patterns[0].rows[2].pan = -0.25f;
    bool dirty = false;
    int plays = 0;
    // The expectations in here run only when the callback is called, so the count of plays is what
    // proves that they ran. The gain and pan must be the row's own volume and pan set above.
    const auto play = [&](const std::string& path, float gain, float pan) {
        ++plays;
        EXPECT_EQ(path, "/s/clap.wav");
        EXPECT_FLOAT_EQ(gain, 0.5f);
        EXPECT_FLOAT_EQ(pan, -0.25f);
    };
    ASSERT_TRUE(drop_sample_on_row(project, dirty, 2, "/s/clap.wav", play));
    EXPECT_EQ(project.patterns[0].rows[2].sample_path, "/s/clap.wav");
    EXPECT_TRUE(dirty);
    EXPECT_EQ(plays, 1);

    dirty = false;
    EXPECT_FALSE(drop_sample_on_row(project, dirty, 8, "/s/clap.wav", play));
    EXPECT_FALSE(drop_sample_on_row(project, dirty, -1, "/s/clap.wav", play));
    EXPECT_TRUE(drop_sample_on_row(project, dirty, 0, "/s/k.wav", nullptr));  // without an engine: stored only
    // The count is still 1: neither refused row, 8 or -1, reached the callback.
    EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace zorvi
