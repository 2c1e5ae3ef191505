#pragma once
// Where sounds start in one channel of a rendered run.

#include <cstddef>
#include <vector>

namespace daw::testing {

// The frames where a sound starts from silence: each source the tests use begins on a zero (the click at phase 0,
// a clip on its fade-in, a pattern sample made to start silent), so a start is a silent frame with at least 32
// silent frames before it (or the run's start), followed by a sounding one.
inline std::vector<std::size_t> sound_onsets(const std::vector<float>& channel)
{
    std::vector<std::size_t> found;
    std::size_t silent = 32;  // the run begins in silence
    for (std::size_t f = 0; f + 1 < channel.size(); ++f) {
        if (channel[f] != 0.0f) {
            silent = 0;
            continue;
        }
        if (silent >= 32 && channel[f + 1] != 0.0f) found.push_back(f);
        ++silent;
    }
    return found;
}

}  // namespace daw::testing
