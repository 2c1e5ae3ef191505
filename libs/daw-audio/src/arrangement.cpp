#include <daw/audio/arrangement.hpp>
#include <daw/core/volume_law.hpp>

#include <algorithm>
#include <cmath>

namespace daw {
namespace {

float clamp_swing(float swing) { return swing >= 0.0f ? std::min(swing, 1.0f) : 0.0f; }  // not a number gives 0

}  // namespace

std::vector<ScheduledClip> schedule_audio_clips(std::span<const Clip> clips, const SampleCache& cache)
{
    std::vector<ScheduledClip> scheduled;
    for (const Clip& clip : clips) {
        if (clip.kind != ClipKind::Audio || !clip.source_path) continue;
        // Looked up, never loaded: the import hands the engine each file's audio before its clip exists, so a
        // publish costs no decode on the main thread.
        SampleHandle sample = sample_cache_find(cache, *clip.source_path);
        if (!sample) continue;
        scheduled.push_back(ScheduledClip{std::move(sample), clip.track_id, clip.start, clip.length, clip.source_offset,
                                          clip.fade_in, clip.fade_out, std::pow(10.0f, clip.gain_db / 20.0f)});
    }
    return scheduled;
}

std::vector<PatternRowMix> snapshot_pattern_rows(std::span<const std::vector<std::uint8_t>> steps,
                                                 std::span<const BeatRow> rows, const SampleCache& cache)
{
    std::vector<PatternRowMix> mixed;
    const std::size_t n = std::min(steps.size(), rows.size());
    mixed.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const BeatRow& row = rows[i];
        // Looked up, never loaded, as a clip's is: the beat loader hands the engine a row's audio from its own
        // thread, and the snapshot published after that plays it.
        SampleHandle sample = row.sample_path ? sample_cache_find(cache, *row.sample_path) : SampleHandle{};
        mixed.push_back(PatternRowMix{std::move(sample), steps[i], row.volume, row.pan, row.enabled, row.soloed});
    }
    return mixed;
}

ArrangementSnapshot build_arrangement_snapshot(const Project& project, const SampleCache& cache)
{
    ArrangementSnapshot snapshot;
    snapshot.tracks.reserve(project.tracks.size());
    for (const Track& track : project.tracks)
        snapshot.tracks.push_back(TrackMix{track.id, volume_position_to_gain(track.channel.volume), track.channel.pan,
                                           track.channel.muted, track.channel.soloed});
    snapshot.master =
        MasterMix{volume_position_to_gain(project.master.volume), project.master.pan, project.master.muted};
    snapshot.clips = schedule_audio_clips(project.clips, cache);
    if (project.current_pattern < project.patterns.size()) {
        const BeatPattern& pattern = project.patterns[project.current_pattern];
        snapshot.rows = snapshot_pattern_rows(pattern.steps, pattern.rows, cache);
        snapshot.step_count = pattern.step_count;
        snapshot.swing = clamp_swing(pattern.swing);
        snapshot.any_solo =
            std::any_of(snapshot.rows.begin(), snapshot.rows.end(), [](const PatternRowMix& r) { return r.soloed; });
    }
    return snapshot;
}

}  // namespace daw
