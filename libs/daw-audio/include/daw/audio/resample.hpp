#pragma once
// Windowed-sinc (Lanczos, a = 4) sample-rate conversion of one channel.
//
// For each output index i the centre is t = i × (a / b) source samples; every source sample j within
// ±4 / g of it (g = min(b / a, 1), so that downsampling also low-pass filters at the target's Nyquist
// frequency) is weighted by sinc(u) × sinc(u / 4), u = (j − t) × g, with edge values repeated, and the sum is
// normalised by the sum of the weights. The output has ceil(n × b / a) values.

#include <cstdint>
#include <span>
#include <vector>

namespace daw {

std::vector<float> resample_sinc(std::span<const float> samples, std::uint32_t source_rate, std::uint32_t target_rate);

// The length resample_sinc gives for n samples.
std::size_t resampled_length(std::size_t n, std::uint32_t source_rate, std::uint32_t target_rate);

// Outputs first … first + out.size() − 1 of resample_sinc(samples, …), value for value, into `out`: ranges of
// one conversion can be computed apart (on several threads) and put together.
void resample_sinc_range(std::span<const float> samples, std::uint32_t source_rate, std::uint32_t target_rate,
                         std::size_t first, std::span<float> out);

// The kernel weight of a tap at distance u (in units of the cut-off): 0 from |u| ≥ 4 on.
double lanczos4_weight(double u);

}  // namespace daw
