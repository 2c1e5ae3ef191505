// Median wall time of repeated runs, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace zorvi::bench {

// Times each call of fn separately and returns the middle duration, so a few slow runs hardly
// shift it; runs must be at least 1.
template <typename Fn>
double median_ms(int runs, Fn&& fn)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle: 50 runs read index 25.
    return times[times.size() / 2];
}

}  // namespace zorvi::bench
