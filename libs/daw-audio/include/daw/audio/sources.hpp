#pragma once
// The three sound sources the render drives from the snapshot and the transport: pattern stepping (one-shot
// voices started at their exact frame), clip playback (read straight from the clips' buffers, frame by frame)
// and the metronome click. All of them run on the audio thread inside `render_block`.

#include <daw/audio/render.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace daw {

// Where a loop cuts the clips of a run of frames (a stretch of a buffer the position goes through without a jump):
// `to_wrap` frames after the run's first one the position jumps back to the loop's start, so the clips fade out
// over the kLoopRampFrames before it; `since_wrap` frames before the run's first one it jumped there, so they fade
// in over the kLoopRampFrames after it. The clip under the jump is cut like that as it would be at its own edge; a
// clip that begins on the loop's start or ends on its end keeps its own ramp, which is never above these.
struct LoopSplice {
    std::size_t to_wrap = std::numeric_limits<std::size_t>::max();  // no jump ahead
    std::size_t since_wrap = kLoopRampFrames;                       // none just behind
};

// Once per buffer: outside timeline playback or with the metronome off, cuts a sounding click off and lets no
// click be due; otherwise finds the beat the next click waits for when none is known (the first beat line at or
// after the position).
void update_metronome(RenderContext& ctx, const MetronomeReading& metronome, bool timeline_playing, double spb);

// Once per playing run of `frames` from the position: starts a voice for every sounding row of every step due in it
// before the position `before` (a loop's end: a step on it belongs to the loop's start).
void step_pattern(RenderContext& ctx, const ArrangementSnapshot& snapshot, double step, std::size_t frames,
                  double before = std::numeric_limits<double>::infinity());

// Adds the audible clips at sample positions position + first … position + first + count − 1 into l and r, each
// frame one whole sample of a clip's source (the position, the clip's start and its source offset are rounded to
// the nearest sample), so a clip plays its samples unchanged wherever it lies. With `track_peaks` given, entry i (of as
// many as it holds) is raised to the largest magnitude, either side, of what snapshot track i adds in these frames: the
// sum of its clips, exactly as it goes into l and r.
// `splice` counts its frames from the one at `position`.
void mix_clips(const ArrangementSnapshot& snapshot, double position, std::size_t first, std::size_t count, double spb,
               float* l, float* r, std::span<float> track_peaks = {}, LoopSplice splice = {});

// The larger of `peak` and the largest magnitude among l[0 … count) and r[0 … count).
float peak_magnitude(const float* l, const float* r, std::size_t count, float peak);

// Adds the click over frames first … first + count − 1 of the buffer into l and r (which hold those frames). A
// click starts on the frame of its beat line, as a pattern step does (the whole part of the line's distance from
// the buffer's start), unless that beat clicked last; a click under way goes on until the next one starts. A beat
// whose line lies at or after `before` (a loop's end) starts no click here: it is the loop start's.
void mix_click(RenderContext& ctx, const MetronomeReading& metronome, std::uint32_t sample_rate, double spb,
               std::size_t first, std::size_t count, float* l, float* r,
               double before = std::numeric_limits<double>::infinity());

// Adds the voices over `count` frames (at most kMixChunk) into l and r, counting their start delays down and
// freeing the slots of those that end.
void mix_voices(RenderContext& ctx, std::size_t count, float* l, float* r);

}  // namespace daw
