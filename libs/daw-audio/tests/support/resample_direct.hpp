#pragma once
// The resampler's formula written out directly, one weight at a time: the reference that the library's cached
// version must match bit for bit (tests) and the baseline it is timed against (bench).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace daw::reference {

inline double direct_sinc(double v)
{
    return std::abs(v) < 1e-12 ? 1.0 : std::sin(std::numbers::pi * v) / (std::numbers::pi * v);
}

// Output i of a conversion of n input values, reading input value j (already clamped to 0 … n − 1) as at(j).
template <class At>
float direct_output(const At& at, std::size_t n, std::uint32_t a, std::uint32_t b, std::size_t i)
{
    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double g = std::min(static_cast<double>(b) / static_cast<double>(a), 1.0);
    const double h = 4.0 / g;
    const double t = static_cast<double>(i) * c;
    double weights = 0.0;
    double sum = 0.0;
    for (auto j = static_cast<std::int64_t>(std::ceil(t - h)); j <= static_cast<std::int64_t>(std::floor(t + h)); ++j) {
        const double u = (static_cast<double>(j) - t) * g;
        const double w = std::abs(u) >= 4.0 ? 0.0 : direct_sinc(u) * direct_sinc(u / 4.0);
        const auto k = std::clamp<std::int64_t>(j, 0, static_cast<std::int64_t>(n) - 1);
        weights += w;
        sum += w * static_cast<double>(at(static_cast<std::size_t>(k)));
    }
    return std::abs(weights) > 1e-12 ? static_cast<float>(sum / weights) : 0.0f;
}

inline std::vector<float> resample_direct(std::span<const float> x, std::uint32_t a, std::uint32_t b)
{
    const std::size_t n = x.size();
    if (n == 0) return {};
    if (a == 0 || b == 0 || a == b) return {x.begin(), x.end()};
    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double mf = std::ceil(static_cast<double>(n) / c);
    const std::size_t m = mf > 0.0 ? static_cast<std::size_t>(mf) : 0;
    std::vector<float> out(m);
    for (std::size_t i = 0; i < m; ++i) out[i] = direct_output([&](std::size_t k) { return x[k]; }, n, a, b, i);
    return out;
}

}  // namespace daw::reference
