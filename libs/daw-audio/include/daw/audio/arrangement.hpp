#pragma once
// Building the arrangement snapshot from the song, on the main thread, under the sample cache's lock: every
// sample a clip or row names is looked up through the cache, and nothing is ever loaded here: the import and the
// beat loader decode files off the main thread and hand their audio to the cache before the clip or row names it.

#include <daw/audio/sample_cache.hpp>
#include <daw/audio/snapshot.hpp>
#include <daw/core/project.hpp>

#include <span>
#include <vector>

namespace daw {

// Track mixes in project order, the playable audio clips, and the current pattern's rows (none, with step count
// and swing 0, when `current_pattern` names no pattern). Never fails: clips without a loaded sample are left out,
// and a row whose sample the cache does not hold (yet) stays silent until a snapshot built after its load.
ArrangementSnapshot build_arrangement_snapshot(const Project& project, const SampleCache& cache);

// The audio clips whose source path the cache holds a buffer for, in project order, with their gain made linear.
std::vector<ScheduledClip> schedule_audio_clips(std::span<const Clip> clips, const SampleCache& cache);

// Step lists paired with rows by index, up to the shorter of the two.
std::vector<PatternRowMix> snapshot_pattern_rows(std::span<const std::vector<std::uint8_t>> steps,
                                                 std::span<const BeatRow> rows, const SampleCache& cache);

}  // namespace daw
