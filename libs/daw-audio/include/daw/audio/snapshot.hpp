#pragma once
// The arrangement snapshot: an immutable copy of exactly what the render needs of the song (track mixes, the
// audio clips with their loaded samples, the current beat pattern's rows), built on the main thread and handed to
// the audio thread whole. Nothing writes a snapshot once it is published.

#include <daw/audio/buffer.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace daw {

struct TrackMix {
    std::uint64_t id = 0;
    float gain = 1.0f;  // linear: the channel's fader position through the volume law
    float pan = 0.5f;   // 0 … 1, 0.5 centre, as the channel stores it
    bool muted = false;
    bool soloed = false;
};

// The master channel, applied to the whole mix: clips, one-shots, pattern voices and the click.
struct MasterMix {
    float gain = 1.0f;  // linear, through the volume law like a track's
    float pan = 0.5f;   // a balance: 0.5 leaves both sides whole, 0 silences the right, 1 the left
    bool muted = false;
};

struct ScheduledClip {
    SampleHandle sample;  // always loaded
    std::uint64_t track_id = 0;
    double start = 0.0;  // all five in beats
    double length = 0.0;
    double source_offset = 0.0;
    double fade_in = 0.0;
    double fade_out = 0.0;
    float gain = 1.0f;  // linear, 10^(gain_db / 20)
};

struct PatternRowMix {
    SampleHandle sample;              // empty when the row has no sample or it failed to load
    std::vector<std::uint8_t> steps;  // 1 fires; every other value is silent
    float volume = 1.0f;              // linear, 0 … 1.5
    float pan = 0.0f;                 // −1 … 1
    bool enabled = true;
    bool soloed = false;
};

struct ArrangementSnapshot {
    std::vector<TrackMix> tracks;
    MasterMix master;
    std::vector<ScheduledClip> clips;
    std::vector<PatternRowMix> rows;
    std::uint64_t step_count = 0;  // 0 without a current pattern
    float swing = 0.0f;            // clamped to 0 … 1
    bool any_solo = false;         // some row is soloed
};

using SnapshotRef = std::shared_ptr<const ArrangementSnapshot>;

}  // namespace daw
