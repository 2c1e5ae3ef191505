#pragma once
// Songs of one clip for the clip mix's tests.

#include <daw/audio/snapshot.hpp>

#include <utility>

namespace daw::testing {

// The clip on a track of its own with the given mix.
inline ArrangementSnapshot one_clip(ScheduledClip clip, TrackMix track = {})
{
    ArrangementSnapshot s;
    track.id = clip.track_id;
    s.tracks.push_back(track);
    s.clips.push_back(std::move(clip));
    return s;
}

inline ScheduledClip clip_at(double start_beats, double length_beats, SampleHandle sample)
{
    ScheduledClip c;
    c.sample = std::move(sample);
    c.track_id = 7;
    c.start = start_beats;
    c.length = length_beats;
    return c;
}

}  // namespace daw::testing
