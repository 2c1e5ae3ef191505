// A beat pattern of the song played through the whole render: from the project's pattern to the snapshot
// to the output, each switched-on step's sample starts exactly on its step at the song's tempo, and swing
// moves only the odd steps, by half a step at full swing.

#include "support/rig.hpp"
#include "support/wav_file.hpp"

#include <daw/audio/arrangement.hpp>
#include <daw/audio/render.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace daw {
namespace {

using testing::Rig;
using testing::ScratchFolder;
using testing::write_float_wav;

// The frames at which a click starts in the left channel: a frame above the threshold after silence.
std::vector<std::size_t> onsets(const std::vector<float>& left)
{
    std::vector<std::size_t> found;
    bool sounding = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const bool loud = std::fabs(left[i]) > 0.1f;
        if (loud && !sounding) found.push_back(i);
        sounding = loud;
    }
    return found;
}

std::vector<std::size_t> render_pattern(const std::vector<std::size_t>& on, float swing, std::uint32_t bpm,
                                        std::size_t frames)
{
    ScratchFolder dir;
    std::vector<float> click(200, 0.0f);
    click[0] = 1.0f;  // one loud frame: the onset is exactly where the voice starts
    write_float_wav(dir / "click.wav", 1, 48000, click);

    Project project = project_new();
    BeatPattern& pattern = project.patterns[0];
    pattern.rows[0].sample_path = dir / "click.wav";
    for (const std::size_t step : on) pattern.steps[0][step] = 1;
    pattern.swing = swing;
    SampleCache cache;
    sample_cache_set_rate(cache, 48000);
    EXPECT_TRUE(sample_cache_get_or_load(cache, dir / "click.wav"));  // a row's file is loaded before it plays

    Rig rig;
    rig.publish(build_arrangement_snapshot(project, cache));
    rig.edit([bpm](Transport& t) {
        t.bpm = bpm;
        t.playing = true;
        t.beat_only = true;
    });
    std::vector<float> left;
    while (left.size() < frames) {
        const auto out = rig.render(512);
        for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    }
    left.resize(frames);
    return onsets(left);
}

TEST(PatternRender, StepsSoundOnTheirStepsAtTheTempo)
{
    // 100 bpm: a beat is 28800 frames at 48 kHz, a step (a sixteenth) 7200.
    EXPECT_EQ(render_pattern({0, 4, 8, 12}, 0.0f, 100, 16 * 7200), (std::vector<std::size_t>{0, 28800, 57600, 86400}));
    // 150 bpm: a step is 4800 frames; the pattern starts again after 16 steps.
    EXPECT_EQ(render_pattern({0, 4, 8, 12}, 0.0f, 150, 20 * 4800),
              (std::vector<std::size_t>{0, 19200, 38400, 57600, 76800}));
}

TEST(PatternRender, SwingMovesOnlyTheOddSteps)
{
    const struct {
        float swing;
        std::vector<std::size_t> at;
    } cases[] = {
        {0.0f, {0, 7200, 28800, 36000}},
        {0.5f, {0, 9000, 28800, 37800}},
        {1.0f, {0, 10800, 28800, 39600}},  // half a step later
    };
    for (const auto& c : cases)
        EXPECT_EQ(render_pattern({0, 1, 4, 5}, c.swing, 100, 6 * 7200), c.at) << "swing " << c.swing;
}

}  // namespace
}  // namespace daw
