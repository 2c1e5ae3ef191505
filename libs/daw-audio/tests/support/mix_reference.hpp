#pragma once
// The mix of clips and voices written out plainly, one frame and one product at a time in the order the render
// sums them: the reference the render's vectorised loops must equal to the bit.

#include <daw/audio/render.hpp>
#include <daw/audio/sources.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace daw::reference {

struct Stereo {
    std::vector<float> l;
    std::vector<float> r;
};

// Frame f (0 … count) at sample position `position` + f: every audible track's clips summed on their own, then added.
inline Stereo mix_clips(const ArrangementSnapshot& s, double position, std::size_t count, double spb,
                        LoopSplice splice = {})
{
    Stereo out{std::vector<float>(count, 0.0f), std::vector<float>(count, 0.0f)};
    const bool any_solo = std::any_of(s.tracks.begin(), s.tracks.end(), [](const TrackMix& t) { return t.soloed; });
    const double ramp = kLoopRampFrames;
    for (std::size_t f = 0; f < count; ++f) {
        for (const TrackMix& track : s.tracks) {
            if (any_solo ? !track.soloed : track.muted) continue;
            const double angle = static_cast<double>(track.pan) * (std::numbers::pi / 2.0);
            const float tl = static_cast<float>(std::cos(angle)) * track.gain;
            const float tr = static_cast<float>(std::sin(angle)) * track.gain;
            float sum_l = 0.0f;
            float sum_r = 0.0f;
            for (const ScheduledClip& clip : s.clips) {
                if (clip.track_id != track.id || !clip.sample) continue;
                const double off = (std::round(position) + static_cast<double>(f)) - std::round(clip.start * spb);
                const double length = clip.length * spb;
                if (!(off >= 0.0 && off < length)) continue;
                const double read = std::round(clip.source_offset * spb) + off;
                const double src = read > 0.0 ? read : 0.0;
                if (!(src < static_cast<double>(clip.sample->frames()))) continue;
                const auto i = static_cast<std::size_t>(src);
                double env = std::min({off / std::max(clip.fade_in * spb, 64.0),
                                       (length - off) / std::max(clip.fade_out * spb, 64.0), 1.0});
                const auto at = static_cast<double>(f);
                if (at + ramp > static_cast<double>(splice.to_wrap))
                    env = std::min(env, (static_cast<double>(splice.to_wrap) - at) / ramp);
                if (static_cast<double>(splice.since_wrap) + at < ramp)
                    env = std::min(env, (static_cast<double>(splice.since_wrap) + at) / ramp);
                const auto e = static_cast<float>(env);
                sum_l += clip.sample->left[i] * e * clip.gain * tl;
                sum_r += clip.sample->right[i] * e * clip.gain * tr;
            }
            out.l[f] += sum_l;
            out.r[f] += sum_r;
        }
    }
    return out;
}

// Adds the voices over `count` frames, frame by frame, advancing `voices` as the render does.
inline void mix_voices(std::array<Voice, kVoiceCount>& voices, Stereo& mix)
{
    for (std::size_t f = 0; f < mix.l.size(); ++f) {
        for (Voice& v : voices) {
            if (v.delay > 0) {
                --v.delay;
                continue;
            }
            if (!v.sample) continue;
            const auto pos = static_cast<std::size_t>(v.position);
            if (pos >= v.sample->frames() || v.fade <= 0.0f) {
                v.sample.reset();
                continue;
            }
            mix.l[f] += v.sample->left[pos] * v.gain_l * v.fade;
            mix.r[f] += v.sample->right[pos] * v.gain_r * v.fade;
            v.fade -= v.fade_step;
            v.position += 1.0;
        }
    }
}

// One stereo buffer of timeline playback without pattern or click: clips, then voices, the master channel and
// the output curve.
inline std::vector<float> render(const ArrangementSnapshot& s, std::array<Voice, kVoiceCount> voices, double position,
                                 std::size_t frames, double spb)
{
    Stereo mix = mix_clips(s, position, frames, spb);
    mix_voices(voices, mix);
    const auto [ml, mr] = master_gains(s.master);
    std::vector<float> out(2 * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        out[2 * f] = soft_clip(mix.l[f] * ml);
        out[2 * f + 1] = soft_clip(mix.r[f] * mr);
    }
    return out;
}

}  // namespace daw::reference
