#include "large_buffer.hpp"

#include <daw/media/peaks.hpp>

#include <algorithm>
#include <cmath>

namespace daw {
namespace {

// Adds one sample to a bin. NaN compares false, so it moves neither extreme; it is kept out of the sum too,
// since one NaN would otherwise spread to every coarser level of the pyramid. Written with selects only, so the
// loop runs without branches.
inline void add_sample(float& mn, float& mx, float& sum_sq, float v)
{
    const float c = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    mn = c < mn ? c : mn;
    mx = c > mx ? c : mx;
    sum_sq += c == c ? c * c : 0.0f;
}

PeakBin merge(const PeakBin& a, const PeakBin& b)
{
    return PeakBin{std::min(a.min, b.min), std::max(a.max, b.max), a.sum_sq + b.sum_sq, a.count + b.count};
}

// The first sample of a column, for columns <= len: floor(i * len / columns) without overflowing 64 bits.
std::size_t column_start(std::size_t i, std::size_t len, std::size_t columns)
{
    return i * (len / columns) + (i * (len % columns)) / columns;
}

float envelope_value(std::span<const float> run)
{
    float peak = 0.0f;
    float sum_sq = 0.0f;
    for (const float v : run) {
        const float a = std::fabs(v);
        peak = a > peak ? a : peak;
        if (!std::isnan(v)) sum_sq += v * v;
    }
    const float rms = std::sqrt(sum_sq / static_cast<float>(run.size()));
    const float value = rms + (peak - rms) * 0.25f;
    // fmin/fmax rather than min/max: a column holding an infinity gives inf - inf = NaN here, shown as full scale.
    return std::fmax(std::fmin(value, 1.0f), 0.002f);
}

}  // namespace

std::vector<PeakBin> bin_peaks(std::span<const float> samples, std::size_t run)
{
    run = std::max<std::size_t>(run, 1);
    std::vector<PeakBin> bins;
    reserve_to_fill(bins, (samples.size() + run - 1) / run);
    for (std::size_t start = 0; start < samples.size(); start += run) {
        const std::size_t end = std::min(samples.size(), start + run);
        float mn = 0.0f;
        float mx = 0.0f;
        float sum_sq = 0.0f;
        for (std::size_t i = start; i < end; ++i) add_sample(mn, mx, sum_sq, samples[i]);
        bins.push_back(PeakBin{mn, mx, sum_sq, static_cast<std::uint32_t>(end - start)});
    }
    return bins;
}

PeakPyramid build_peak_pyramid(std::span<const float> samples)
{
    PeakPyramid pyramid;
    if (samples.empty()) return pyramid;
    pyramid.push_back(bin_peaks(samples, 2));
    while (pyramid.back().size() > 1) {
        const PeakLevel& below = pyramid.back();
        PeakLevel level;
        reserve_to_fill(level, (below.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < below.size(); i += 2) level.push_back(merge(below[i], below[i + 1]));
        if (below.size() % 2 == 1) level.push_back(below.back());  // a lone bin at the end is copied
        pyramid.push_back(std::move(level));
    }
    return pyramid;
}

PeakEnvelope compute_peak_envelope(std::span<const float> samples, std::size_t columns)
{
    PeakEnvelope envelope(columns, 0.0f);
    const std::size_t len = samples.size();
    if (columns == 0 || len == 0) return envelope;
    if (len < columns) {
        // One sample a column; the columns past the end stay 0.
        for (std::size_t i = 0; i < len; ++i) envelope[i] = envelope_value(samples.subspan(i, 1));
        return envelope;
    }
    // Columns share the samples out evenly, so none is left out at the end: 1,000 samples over 300 columns
    // give runs of 3 and 4, the last ending at sample 999.
    for (std::size_t i = 0; i < columns; ++i) {
        const std::size_t start = column_start(i, len, columns);
        const std::size_t end = i + 1 == columns ? len : column_start(i + 1, len, columns);
        envelope[i] = envelope_value(samples.subspan(start, end - start));
    }
    return envelope;
}

}  // namespace daw
