// Windowed-sinc resampling with a phase cache.
//
// The direct formula evaluates two sines per tap, which dominates loading long files. For rational rate pairs
// the centres t = i × c fall on few distinct fractional positions, so the taps' weights repeat. The cache below
// keys each output's weights by the exact bits of frac(t) and its tap range relative to floor(t), and is only
// used where j − t and k − frac(t) are both exact in double precision (t ≥ 2 (h + 1)): there the cached weights
// are bit for bit the ones the direct formula would compute, and so is every output value.

#include <daw/audio/resample.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace daw {
namespace {

double sinc(double v)
{
    if (std::abs(v) < 1e-12) return 1.0;
    const double x = std::numbers::pi * v;
    return std::sin(x) / x;
}

float normalised(double sum, double weights)
{
    return std::abs(weights) > 1e-12 ? static_cast<float>(sum / weights) : 0.0f;
}

std::size_t output_length(std::size_t n, double ratio)
{
    const double m = std::ceil(static_cast<double>(n) / ratio);
    if (!(m > 0.0)) return 0;
    if (m >= static_cast<double>(std::numeric_limits<std::size_t>::max())) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(m);
}

// One output value by the direct formula; used near the start, where the cache's exactness argument fails.
float direct_value(std::span<const float> x, double t, double lo, double hi, double g)
{
    const auto last = static_cast<std::int64_t>(x.size()) - 1;
    double sum = 0.0;
    double weights = 0.0;
    for (auto j = static_cast<std::int64_t>(lo); j <= static_cast<std::int64_t>(hi); ++j) {
        const double w = lanczos4_weight((static_cast<double>(j) - t) * g);
        weights += w;
        sum += w * static_cast<double>(x[static_cast<std::size_t>(std::clamp<std::int64_t>(j, 0, last))]);
    }
    return normalised(sum, weights);
}

struct PhaseEntry {
    std::uint64_t frac_bits = 0;
    std::int64_t k_lo = 0;
    std::int64_t k_hi = -1;  // empty until filled
    double weight_sum = 0.0;
};

class PhaseCache {
public:
    PhaseCache(std::uint32_t a, std::uint32_t b, std::size_t max_taps)
        : taps_(max_taps)
    {
        const std::uint32_t d = std::gcd(a, b);
        step_ = (a / d) % (b / d);
        period_ = b / d;
        // Bound the table to a few megabytes however wide the kernel is.
        std::size_t slots = std::clamp<std::size_t>((std::size_t{1} << 22) / std::max<std::size_t>(taps_, 1), 16, 4096);
        slots_ = std::bit_floor(slots);
        entries_.resize(slots_);
        weights_.resize(slots_ * taps_);
    }

    // Advances to the next output index's phase class (i × a mod b, counted incrementally).
    void advance() { phase_ = phase_ + step_ >= period_ ? phase_ + step_ - period_ : phase_ + step_; }

    // The weights for this fractional position and tap range, computed once and reused while they match exactly.
    const double* weights(double frac, std::int64_t k_lo, std::int64_t k_hi, double g, double& weight_sum)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(frac);
        const std::size_t slot = period_ <= slots_ ? phase_ : static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (slots_ - 1);
        PhaseEntry& e = entries_[slot];
        double* w = &weights_[slot * taps_];
        if (e.frac_bits != bits || e.k_lo != k_lo || e.k_hi != k_hi) {
            double sum = 0.0;
            for (std::int64_t k = k_lo; k <= k_hi; ++k) {
                w[k - k_lo] = lanczos4_weight((static_cast<double>(k) - frac) * g);
                sum += w[k - k_lo];
            }
            e = PhaseEntry{bits, k_lo, k_hi, sum};
        }
        weight_sum = e.weight_sum;
        return w;
    }

private:
    std::size_t taps_;
    std::size_t slots_ = 0;
    std::uint32_t step_ = 0;
    std::uint32_t period_ = 1;
    std::uint32_t phase_ = 0;
    std::vector<PhaseEntry> entries_;
    std::vector<double> weights_;
};

}  // namespace

double lanczos4_weight(double u)
{
    if (std::abs(u) >= 4.0) return 0.0;
    return sinc(u) * sinc(u / 4.0);
}

std::vector<float> resample_sinc(std::span<const float> x, std::uint32_t a, std::uint32_t b)
{
    const std::size_t n = x.size();
    if (n == 0) return {};
    if (a == 0 || b == 0 || a == b) return {x.begin(), x.end()};

    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double g = std::min(static_cast<double>(b) / static_cast<double>(a), 1.0);
    const double h = 4.0 / g;
    const std::size_t m = output_length(n, c);
    std::vector<float> out(m);

    // Below `exact_from` the differences j − t may round; above `exact_until` the tap offsets no longer fit.
    const double exact_from = 2.0 * (h + 1.0);
    const double exact_until = 0x1p40;
    const auto max_taps = static_cast<std::int64_t>(2.0 * h) + 3;
    PhaseCache cache(a, b, static_cast<std::size_t>(max_taps));
    const auto last = static_cast<std::int64_t>(n) - 1;

    for (std::size_t i = 0; i < m; ++i, cache.advance()) {
        const double t = static_cast<double>(i) * c;
        const double lo = std::ceil(t - h);
        const double hi = std::floor(t + h);
        if (t < exact_from || t >= exact_until || hi - lo + 1.0 > static_cast<double>(max_taps)) {
            out[i] = direct_value(x, t, lo, hi, g);
            continue;
        }
        const double whole = std::floor(t);
        const auto f = static_cast<std::int64_t>(whole);
        const std::int64_t j_lo = static_cast<std::int64_t>(lo);
        const std::int64_t j_hi = static_cast<std::int64_t>(hi);
        double weight_sum = 0.0;
        const double* w = cache.weights(t - whole, j_lo - f, j_hi - f, g, weight_sum);

        double sum = 0.0;
        if (j_lo >= 0 && j_hi <= last) {
            const float* src = x.data() + j_lo;
            for (std::int64_t k = 0; k <= j_hi - j_lo; ++k) sum += w[k] * static_cast<double>(src[k]);
        } else {
            for (std::int64_t j = j_lo; j <= j_hi; ++j)
                sum += w[j - j_lo] * static_cast<double>(x[static_cast<std::size_t>(std::clamp<std::int64_t>(j, 0, last))]);
        }
        out[i] = normalised(sum, weight_sum);
    }
    return out;
}

}  // namespace daw
