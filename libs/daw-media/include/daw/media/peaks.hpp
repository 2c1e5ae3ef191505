#pragma once
// Summaries that waveforms are drawn from: peak bins, the peak pyramid and the per-column peak envelope.
// All are pure functions; they run on whichever thread decodes or imports.

#include <cstdint>
#include <span>
#include <vector>

namespace daw {

// One run of consecutive samples. Both extremes start from 0, so `min` is never above 0 and `max` never below.
struct PeakBin {
    float min = 0.0f;     // smallest of 0 and the run's samples, each clamped to -1 ... 1
    float max = 0.0f;     // largest of 0 and the run's samples, each clamped to -1 ... 1
    float sum_sq = 0.0f;  // sum of the squares of the clamped samples
    std::uint32_t count = 0;

    friend bool operator==(const PeakBin&, const PeakBin&) = default;
};

using PeakLevel = std::vector<PeakBin>;
// Level 0 summarises pairs of samples, level k runs of 2^(k+1); the last level holds exactly one bin.
using PeakPyramid = std::vector<PeakLevel>;
// One value per pixel column: within 0.002 ... 1 where the column covers samples, 0 past the end of the audio.
using PeakEnvelope = std::vector<float>;

// One bin per run of `run` samples (the last run may be shorter). `run` must be at least 1.
std::vector<PeakBin> bin_peaks(std::span<const float> samples, std::size_t run);

// The pyramid of the display copy; empty for no samples.
PeakPyramid build_peak_pyramid(std::span<const float> samples);

// Exactly `columns` values, each between the column's RMS level and its peak (a quarter of the way to the peak).
PeakEnvelope compute_peak_envelope(std::span<const float> samples, std::size_t columns);

}  // namespace daw
