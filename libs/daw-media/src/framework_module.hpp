#pragma once
// What crosses between daw_media and the decoding framework's module, zorvi-media-framework. FFmpeg's libraries
// pull in about a hundred more (video codecs, TLS, network and graphics stacks), and loading them with the
// program cost its start 70-140 ms; so they are linked by that module alone, which daw_media loads the first
// time a file needs the framework, on the thread that decodes it. The module is built in the same build with the
// same compiler and standard library, so these C++ types cross as they are.
//
// daw_media opens the file and scans its chunk list; the module sees only the descriptor, decodes, and hands
// the raw samples to the caller's AudioSink a chunk at a time, as the WAV reader does.

#include "riff_scan.hpp"

#include <daw/media/decode.hpp>
#include <daw/media/media_result.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace daw {

struct FrameworkSource {
    int fd = -1;                           // open for reading; the module reads it with pread and never closes it
    std::uint64_t size = 0;                // how much of the file the framework is shown (RiffScan::usable_size)
    std::optional<WavePcm> pcm;            // a RIFF/WAVE file's plain samples, as its format chunk describes them
    std::optional<std::string> extension;  // the file's extension as written, the probe's only hint
};

struct MediaFramework {
    // Decodes the file's default audio track into `sink` (interleaved, nominally -1 ... 1). Never throws:
    // running out of memory is an OutOfMemory error, a sink that asks to stop a Stopped one.
    MediaResult<StreamedAudio> (*decode)(const FrameworkSource& source, AudioSink& sink);
};

// The module's one exported symbol: extern "C" const MediaFramework* zorvi_media_framework();
inline constexpr char kMediaFrameworkEntry[] = "zorvi_media_framework";
using MediaFrameworkEntry = const MediaFramework* (*)();

}  // namespace daw
