#pragma once
// Building the arrangement snapshot from the song, on the main thread, under the sample cache's lock: every
// sample a clip or row names is looked up through the cache. A clip's file is never loaded here (the import has
// handed its audio to the cache already); a row's is loaded the first time.

#include <daw/audio/sample_cache.hpp>
#include <daw/audio/snapshot.hpp>
#include <daw/core/project.hpp>

#include <span>
#include <vector>

namespace daw {

// Track mixes in project order, the playable audio clips, and the current pattern's rows (none, with step count
// and swing 0, when `current_pattern` names no pattern). Never fails: clips without a loaded sample are left out,
// unloadable rows stay silent.
ArrangementSnapshot build_arrangement_snapshot(const Project& project, SampleCache& cache);

// The audio clips whose source path the cache holds a buffer for, in project order, with their gain made linear.
std::vector<ScheduledClip> schedule_audio_clips(std::span<const Clip> clips, const SampleCache& cache);

// Step lists paired with rows by index, up to the shorter of the two.
std::vector<PatternRowMix> snapshot_pattern_rows(std::span<const std::vector<std::uint8_t>> steps,
                                                 std::span<const BeatRow> rows, SampleCache& cache);

}  // namespace daw
