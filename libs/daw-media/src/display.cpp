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
        // minps/maxps return their second operand when either is NaN, so NaN samples never win.
        __m128 vmn = _mm_set1_ps(mn);
        __m128 vmx = _mm_set1_ps(mx);
        for (; i + 4 <= n; i += 4) {
            const __m128 x = _mm_loadu_ps(v + i);
            vmn = _mm_min_ps(x, vmn);
            vmx = _mm_max_ps(x, vmx);
        }
        alignas(16) float lanes_mn[4];
        alignas(16) float lanes_mx[4];
        _mm_store_ps(lanes_mn, vmn);
        _mm_store_ps(lanes_mx, vmx);
        for (int k = 0; k < 4; ++k) {
            mn = lanes_mn[k] < mn ? lanes_mn[k] : mn;
            mx = lanes_mx[k] > mx ? lanes_mx[k] : mx;
        }
    }
#endif
    for (; i < n; ++i) {
        mn = v[i] < mn ? v[i] : mn;
        mx = v[i] > mx ? v[i] : mx;
    }
    return {mn, mx};
}

// Appends a bucket's clamped extremes in the order in which they first occur; the smallest first on a tie.
void append_bucket(std::vector<float>& out, const float* v, std::size_t n)
{
    const Extremes raw = raw_extremes(v, n);
    if (raw.min > raw.max) {  // nothing but NaN: draw silence
        out.push_back(0.0f);
        out.push_back(0.0f);
        return;
    }
    const float lo = std::clamp(raw.min, -1.0f, 1.0f);
    const float hi = std::clamp(raw.max, -1.0f, 1.0f);
    // The first clamped value equal to lo is the first sample <= lo (likewise for hi), so one scan to the first
    // sample that reaches either extreme tells which comes first.
    for (std::size_t i = 0; i < n; ++i) {
        if (v[i] <= lo) {
            out.push_back(lo);
            out.push_back(hi);
            return;
        }
        if (v[i] >= hi) {
            out.push_back(hi);
            out.push_back(lo);
            return;
        }
    }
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
    const std::size_t c = channels;
    const std::size_t whole = samples.size() / c;
    const bool partial = samples.size() % c != 0;
    auto mono = large_vector<float>(whole + (partial ? 1 : 0));
    const float* s = samples.data();
    if (c == 2) {
        for (std::size_t i = 0; i < whole; ++i) mono[i] = (s[2 * i] + s[2 * i + 1]) * 0.5f;
    } else {
        for (std::size_t i = 0; i < whole; ++i) mono[i] = s[i * c];
    }
    if (partial) mono[whole] = s[whole * c];  // a lone value at the end is taken unchanged
    return mono;
}

std::vector<float> decimate_for_display(std::span<const float> mono)
{
    const std::size_t n = mono.size();
    if (n <= kDisplayCopyLimit) return copy_of(mono);
    const std::size_t bucket = (n + kDisplayCopyLimit - 1) >> 20;
    std::vector<float> out;
    reserve_to_fill(out, 2 * ((n + bucket - 1) / bucket));
    for (std::size_t start = 0; start < n; start += bucket) {
        append_bucket(out, mono.data() + start, std::min(bucket, n - start));
    }
    return out;
}

}  // namespace daw
