// Audio files written for a test.
#pragma once

#include <string>
#include <vector>

namespace zorvi::test {

enum class AudioFormat { WavFloat, Flac, Mp3, Ogg };

// Writes interleaved samples (throws when the file cannot be written in full); returns the path.
std::string write_audio(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                        AudioFormat format = AudioFormat::WavFloat);

// `seconds` of a square wave at ±0.5 with `lead` and `tail` seconds of exact silence around it.
std::vector<float> tone_with_silence(double lead, double seconds, double tail, int channels, int rate);

}  // namespace zorvi::test
