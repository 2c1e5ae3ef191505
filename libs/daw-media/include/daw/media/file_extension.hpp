#pragma once
// The extension rule that chooses a reader: the text after the last "." of the path's last component.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace daw {

// The extension as written, without the dot. None when the last component is ".." , has no ".", has its only "."
// as its first character, or when the extension is not valid UTF-8.
std::optional<std::string> file_extension(const std::filesystem::path& path);

// The extension upper-cased, empty when there is none: the text a reader is chosen by ("WAV", "FLAC", ...).
std::string upper_extension(const std::filesystem::path& path);

// Whether decode_audio_file reads files of this upper-cased extension: WAV, FLAC, MP3, OGG or OGA.
bool decodable_extension(std::string_view upper);

// The last component without its extension, for a name shown to the user. None when the component is
// empty, "." or "..", or when the name is not valid UTF-8.
std::optional<std::string> file_stem(const std::filesystem::path& path);

// Full Unicode upper-casing of UTF-8 text ("ß" becomes "SS"); invalid sequences pass through unchanged.
std::string upper_case(std::string_view text);

}  // namespace daw
