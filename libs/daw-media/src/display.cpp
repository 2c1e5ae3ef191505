// The mono mix and the reduced copy of it that the waveform drawing works from.

#include "large_buffer.hpp"

#include <daw/media/decode.hpp>

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace daw {
namespace {

struct Extremes {
    float min;
    float max;
};

// Smallest and largest value of a run, passing over NaN: +inf/-inf (min > max) when the run holds only NaN.
// Clamping commutes with min and max, so the caller clamps the two results instead of every sample.
Extremes raw_extremes(const float* v, std::size_t n)
{
    float mn = std::numeric_limits<float>::infinity();
    float mx = -std::numeric_limits<float>::infinity();
    std::size_t i = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        // minps/maxps return their second operand when either is NaN, so NaN never enters the accumulators.
        __m128 vmn = _mm_set1_ps(mn);
        __m128 vmx = _mm_set1_ps(mx);
        for (; i + 4 <= n; i += 4) {
            const __m128 x = _mm_loadu_ps(v + i);
            vmn = _mm_min_ps(x, vmn);
            vmx = _mm_max_ps(x, vmx);
        }
        vmn = _mm_min_ps(vmn, _mm_movehl_ps(vmn, vmn));
        vmx = _mm_max_ps(vmx, _mm_movehl_ps(vmx, vmx));
        mn = _mm_cvtss_f32(_mm_min_ss(vmn, _mm_shuffle_ps(vmn, vmn, 1)));
        mx = _mm_cvtss_f32(_mm_max_ss(vmx, _mm_shuffle_ps(vmx, vmx, 1)));
    }
#endif
    for (; i < n; ++i) {
        mn = v[i] < mn ? v[i] : mn;
        mx = v[i] > mx ? v[i] : mx;
    }
    return {mn, mx};
}

// The index of the first sample that reaches lo or hi (n when none does; NaN never does).
std::size_t first_extreme(const float* v, std::size_t n, float lo, float hi)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 vlo = _mm_set1_ps(lo);
    const __m128 vhi = _mm_set1_ps(hi);
    for (; i + 4 <= n; i += 4) {
        const __m128 x = _mm_loadu_ps(v + i);
        const int hits = _mm_movemask_ps(_mm_or_ps(_mm_cmple_ps(x, vlo), _mm_cmpge_ps(x, vhi)));
        if (hits != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    }
#endif
    for (; i < n; ++i) {
        if (v[i] <= lo || v[i] >= hi) return i;
    }
    return n;
}

// Writes a bucket's clamped extremes to out[0] and out[1] in the order in which they first occur; the smallest
// first on a tie.
void reduce_bucket(float* out, const float* v, std::size_t n)
{
    const Extremes raw = raw_extremes(v, n);
    if (raw.min > raw.max) {  // nothing but NaN: draw silence
        out[0] = 0.0f;
        out[1] = 0.0f;
        return;
    }
    const float lo = std::clamp(raw.min, -1.0f, 1.0f);
    const float hi = std::clamp(raw.max, -1.0f, 1.0f);
    // The first clamped value equal to lo is the first sample <= lo (likewise for hi), so the first sample that
    // reaches either extreme tells which comes first; one that reaches both (lo == hi) puts the smallest first.
    const std::size_t first = first_extreme(v, n, lo, hi);
    const bool min_first = first < n && v[first] <= lo;
    out[0] = min_first ? lo : hi;
    out[1] = min_first ? hi : lo;
}

std::vector<float> copy_of(std::span<const float> values)
{
    std::vector<float> out;
    reserve_to_fill(out, values.size());
    out.assign(values.begin(), values.end());
    return out;
}

}  // namespace

std::vector<float> downmix_to_mono(std::span<const float> samples, std::uint16_t channels)
{
    if (channels <= 1) return copy_of(samples);
    std::vector<float> mono;
    reserve_to_fill(mono, samples.size() / channels + 1);
    downmix_to_mono(samples, channels, mono);
    return mono;
}

void downmix_to_mono(std::span<const float> samples, std::uint16_t channels, std::vector<float>& mono)
{
    if (channels <= 1) {
        mono.assign(samples.begin(), samples.end());
        return;
    }
    const std::size_t c = channels;
    const std::size_t whole = samples.size() / c;
    const bool partial = samples.size() % c != 0;
    mono.resize(whole + (partial ? 1 : 0));
    const float* s = samples.data();
    if (c == 2) {
        for (std::size_t i = 0; i < whole; ++i) mono[i] = (s[2 * i] + s[2 * i + 1]) * 0.5f;
    } else {
        for (std::size_t i = 0; i < whole; ++i) mono[i] = s[i * c];
    }
    if (partial) mono[whole] = s[whole * c];  // a lone value at the end is taken unchanged
}

std::vector<float> decimate_for_display(std::span<const float> mono)
{
    const std::size_t n = mono.size();
    if (n <= kDisplayCopyLimit) return copy_of(mono);
    const std::size_t bucket = (n + kDisplayCopyLimit - 1) >> 20;
    const std::size_t buckets = (n + bucket - 1) / bucket;
    auto out = large_vector<float>(2 * buckets);
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t start = b * bucket;
        reduce_bucket(out.data() + 2 * b, mono.data() + start, std::min(bucket, n - start));
    }
    return out;
}

}  // namespace daw
