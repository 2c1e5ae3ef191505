#pragma once
// The first byte of a fuzz input chooses the extension the rest is decoded under.

#include <array>
#include <cstdint>
#include <string_view>

namespace daw::fuzz {

inline constexpr std::array<std::string_view, 5> kExtensions = {"wav", "flac", "mp3", "ogg", "oga"};

inline std::string_view extension_for(std::uint8_t selector) { return kExtensions[selector % kExtensions.size()]; }

}  // namespace daw::fuzz
