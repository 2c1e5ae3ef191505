#pragma once
// Loading the decoding framework's module (framework_module.hpp) and decoding through it.

#include "framework_module.hpp"

#include <daw/media/decode.hpp>
#include <daw/media/media_result.hpp>

#include <filesystem>

namespace daw {

using LoadedFramework = MediaResult<const MediaFramework*>;

// The module at `module`, loaded with all its symbols bound at once and kept for the rest of the process; or
// the error (MediaErrorKind::FrameworkUnavailable) "audio decoding framework unavailable: <the loader's text>".
// Each call loads anew: callers keep what it gives.
LoadedFramework load_media_framework(const std::filesystem::path& module);

// The build's module, loaded by the first call, on whichever thread makes it (never the main thread at start:
// only decoding asks); every later call, on any thread, answers the same without loading again.
const LoadedFramework& media_framework();

// decode_compressed through `framework`: the file is opened and its chunk list scanned first, so a file that
// cannot be read fails alike with or without the framework; a framework that could not be loaded fails with its
// error.
MediaResult<DecodedAudio> decode_with_framework(const LoadedFramework& framework, const std::filesystem::path& path);

}  // namespace daw
