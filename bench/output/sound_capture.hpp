#pragma once
// What the output benchmarks share: finding the recording sound server (with-sound-server: PulseAudio with a
// null sink, reached through ALSA's pulse plugin, as on a desktop) and reading what it recorded (s16le stereo
// at 48 kHz).

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bench_output {

inline constexpr std::size_t kCaptureRate = 48000;

inline std::string sound_server_tool()
{
    if (const char* set = std::getenv("ZORVI_SOUND_SERVER")) return set;
    for (const char* up : {"/../shared/tools/with-sound-server", "/../../shared/tools/with-sound-server"}) {
        const std::string candidate = std::string(ZORVI_SOURCE_DIR) + up;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

inline bool have(const char* program)
{
    const std::string probe = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

// The sound server and its recorder are there; else the reason to fail with.
inline std::string missing_sound_server()
{
    if (sound_server_tool().empty()) return "no with-sound-server tool (../shared/tools or ZORVI_SOUND_SERVER)";
    if (!have("pulseaudio") || !have("parec")) return "no sound server (scripts/install-deps installs pulseaudio)";
    return {};
}

// The left channel of a recording.
inline std::vector<std::int16_t> left_channel(const std::string& raw)
{
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left(bytes.size() / 4);
    for (std::size_t f = 0; f < left.size(); ++f) std::memcpy(&left[f], &bytes[4 * f], 2);
    return left;
}

}  // namespace bench_output
