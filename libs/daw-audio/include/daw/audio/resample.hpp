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

// The same outputs computed from part of the input: `window` holds input values window_first … on, of an input of
// `input_size` values in all (its last value repeats past the end). The window must hold every value the outputs
// read (resample_reach), and the input's first value while outputs near the start are computed. An input still
// growing may be given as its size so far, for outputs that read nothing beyond it (resample_outputs_within): the
// values are those of the whole input's conversion.
void resample_sinc_window(std::span<const float> window, std::size_t window_first, std::size_t input_size,
                          std::uint32_t source_rate, std::uint32_t target_rate, std::size_t first,
                          std::span<float> out);

// The input indices outputs first … first + count − 1 read, before the clamp to the input (lo may be negative, hi
// past the end); empty (hi < lo) for no outputs.
struct InputReach {
    std::int64_t lo = 0;
    std::int64_t hi = -1;
};
InputReach resample_reach(std::uint32_t source_rate, std::uint32_t target_rate, std::size_t first, std::size_t count);

// How many outputs, from output 0 on, read nothing beyond the first n input values.
std::size_t resample_outputs_within(std::size_t n, std::uint32_t source_rate, std::uint32_t target_rate);

// The kernel weight of a tap at distance u (in units of the cut-off): 0 from |u| ≥ 4 on.
double lanczos4_weight(double u);

}  // namespace daw
