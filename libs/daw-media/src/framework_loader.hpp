#pragma once
// Loading the decoding framework's module (framework_module.hpp) and decoding through it.

#include "framework_module.hpp"

#include <daw/media/decode.hpp>
#include <daw/media/media_result.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace daw {

using LoadedFramework = MediaResult<const MediaFramework*>;

// The module at `module`, loaded with all its symbols bound at once and kept for the rest of the process; or
// the error (MediaErrorKind::FrameworkUnavailable) "audio decoding framework unavailable: <the loader's text>".
// Each call loads anew: callers keep what it gives.
LoadedFramework load_media_framework(const std::filesystem::path& module);

// Before it is handed to the dynamic loader, a module file is checked against its own ELF headers: the loader maps
// a file's segments as the headers place them, and a file cut short of them (a copy that stopped halfway) would
// end the process with SIGBUS at the first call into the missing part. Nothing for a file that is whole or no ELF
// file at all (the loader's own text says what that is); the reason otherwise.
std::optional<std::string> damaged_elf_file(const std::filesystem::path& file);

// Where an installed program keeps the module, relative to the program's folder (prefix/bin).
inline constexpr const char* kInstalledMediaFrameworkFolder = "../lib/zorvi-studio";

// Where the module (a file named as `built`) is looked for, in order: beside the running program
// (`program_folder`, empty when unknown), then in its installed place, then, only for a program inside
// `build_folder`, at `built`, where the build put it. A copied or moved build folder finds its own module first.
std::vector<std::filesystem::path> media_framework_places(const std::filesystem::path& program_folder,
                                                          const std::filesystem::path& build_folder,
                                                          const std::filesystem::path& built);
// The same for this build's folder and module.
std::vector<std::filesystem::path> media_framework_places(const std::filesystem::path& program_folder);

// The first of `places` that exists, loaded; or FrameworkUnavailable naming every place looked in.
LoadedFramework load_first_media_framework(const std::vector<std::filesystem::path>& places);

// What a holder of the module keeps (hold_decoding_module in decode.hpp).
struct DecodingModule {
    LoadedFramework framework;
};

// decode_compressed through `framework`: the file is opened and its chunk list scanned first, so a file that
// cannot be read fails alike with or without the framework; a framework that could not be loaded fails with its
// error.
MediaResult<DecodedAudio> decode_with_framework(const LoadedFramework& framework, const std::filesystem::path& path);
MediaResult<StreamedAudio> stream_with_framework(const LoadedFramework& framework, const std::filesystem::path& path,
                                                 AudioSink& sink);

}  // namespace daw
