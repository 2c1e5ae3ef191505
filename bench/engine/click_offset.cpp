// bench click-offset samples=<most frames between a click's first sample and its beat's>
//
// The metronome alone, rendered offline buffer by buffer over buffer lengths of 64 … 4096 frames and tempi of
// 60 … 300 bpm, each run with one tempo change inside a beat and a loop of four beats that wraps at buffer ends
// falling inside ticks. The beat timeline is kept here from the frames played, the tempo schedule and the wraps
// the transport reports; each beat's sample is the frame its line falls on (rounded down, as a pattern step's).

#include "click_offset.hpp"

#include "support/onsets.hpp"
#include "support/rig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::uint32_t kTicks = 960;
constexpr std::uint64_t kLoopStart = 1 * kTicks;  // beats 1 … 5
constexpr std::uint64_t kLoopEnd = 5 * kTicks;
constexpr double kChangeAtBeat = 2.3;
constexpr double kBeatsPlayed = 11.0;

struct Run {
    std::vector<std::size_t> onsets;  // frames where a click begins
    std::vector<double> beat_lines;   // frames where a beat line falls, unrounded
};

Run play(std::size_t buffer, std::uint32_t bpm, std::uint32_t changed_bpm)
{
    daw::testing::Rig rig;
    rig.edit([&](daw::Transport& t) {
        t.bpm = bpm;
        t.playing = true;
        t.metronome_on = true;
        t.loop_on = true;
        t.loop_start_tick = kLoopStart;
        t.loop_end_tick = kLoopEnd;
    });
    Run run;
    std::vector<float> left;
    double beats = 0.0;  // the beat position at the start of the next buffer
    double played = 0.0;
    std::uint32_t tempo = bpm;
    while (played < kBeatsPlayed) {
        if (tempo == bpm && beats >= kChangeAtBeat) {
            tempo = changed_bpm;
            rig.edit([&](daw::Transport& t) { t.bpm = tempo; });
        }
        const double per_frame = static_cast<double>(tempo) / (kRate * 60.0);
        const double first = static_cast<double>(left.size());
        for (double b = std::ceil(beats); b < beats + static_cast<double>(buffer) * per_frame; b += 1.0)
            run.beat_lines.push_back(first + (b - beats) / per_frame);

        const auto out = rig.render(buffer, 2, kRate);
        for (std::size_t f = 0; f < buffer; ++f) left.push_back(out[2 * f]);
        beats += static_cast<double>(buffer) * per_frame;
        played += static_cast<double>(buffer) * per_frame;
        // A tick written back below the loop's end after the end was reached is a wrap.
        const std::uint64_t written = rig.state().start_tick;
        if (beats * kTicks >= static_cast<double>(kLoopEnd) && written < kLoopEnd)
            beats -= static_cast<double>(kLoopEnd - kLoopStart) / kTicks;
    }
    run.onsets = daw::testing::sound_onsets(left);
    // A click must have a sounding frame after its first to be seen.
    while (!run.beat_lines.empty() && run.beat_lines.back() + 2.0 > static_cast<double>(left.size()))
        run.beat_lines.pop_back();
    return run;
}

}  // namespace

int bench_click_offset()
{
    const std::size_t buffers[] = {64, 100, 256, 441, 512, 1000, 1024, 1103, 2048, 4096};
    const std::uint32_t tempi[] = {60, 77, 97, 120, 137, 140, 180, 233, 300};
    std::size_t worst = 0;
    std::size_t beats = 0;
    bool matched = true;
    for (const std::size_t buffer : buffers) {
        for (const std::uint32_t bpm : tempi) {
            const std::uint32_t changed = bpm >= 180 ? bpm - 97 : bpm + 83;
            const Run run = play(buffer, bpm, changed);
            if (run.onsets.size() != run.beat_lines.size()) {
                std::printf("# click-offset: %zu frames at %u bpm: %zu clicks for %zu beats\n", buffer, bpm,
                            run.onsets.size(), run.beat_lines.size());
                matched = false;
                continue;
            }
            for (std::size_t i = 0; i < run.onsets.size(); ++i) {
                // The timeline here is summed buffer by buffer: a line a hair below a whole frame is on it.
                const auto line = static_cast<std::size_t>(std::floor(run.beat_lines[i] + 1e-6));
                worst = std::max(worst, run.onsets[i] > line ? run.onsets[i] - line : line - run.onsets[i]);
            }
            beats += run.beat_lines.size();
        }
    }
    std::printf("bench click-offset samples=%zu\n", worst);
    std::printf("# click-offset: %zu beats in %zu runs (with a loop wrap and a tempo change each)%s\n", beats,
                std::size(buffers) * std::size(tempi), matched ? "" : "; some runs clicked a wrong number of times");
    return matched ? 0 : 1;
}
