/*
 * Checks one decoded result for what must hold of its sizes, duration and sample values; the
 * failures are non-fatal and carry the caller's context, so one call can report several breaches.
 */
#pragma once
// What every successful decode must hold, however damaged its file was.

#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace daw::test {

inline void expect_decoded_invariants(const DecodedAudio& audio, const std::string& context)
{
    EXPECT_GT(audio.sample_rate, 0u) << context;
    EXPECT_GE(audio.channels, 1) << context;
    // The check above does not stop the function, so zero channels must be kept from the
    // divisions.
    if (audio.channels >= 1) {
        EXPECT_EQ(audio.samples.size() % audio.channels, 0u) << context;
        EXPECT_EQ(audio.mono.size(), audio.samples.size() / audio.channels) << context;
    }
    EXPECT_LE(audio.display.size(), 2 * kDisplayCopyLimit) << context;
    EXPECT_EQ(audio.pyramid.empty(), audio.display.empty()) << context;
    if (!audio.pyramid.empty()) {
        EXPECT_EQ(audio.pyramid.back().size(), 1u) << context;
    }
    EXPECT_TRUE(std::isfinite(audio.duration_s)) << context;
    for (const float v : audio.samples) {
        if (!std::isfinite(v)) {
            ADD_FAILURE() << context << ": a non-finite sample";
            // One report per result, not one per sample.
            break;
        }
    }
}

}  // namespace daw::test
