#pragma once
// Full Unicode lower-casing of UTF-8 text, without any library: the simple lower-case mapping of every
// character that has one, "İ" (U+0130) → "i̇" (two code points, the one unconditional multi-character mapping),
// and the final-sigma rule ("Σ" → "ς" at the end of a word, "σ" elsewhere). Language-dependent mappings
// (Turkish dotless i, Lithuanian dot) are not applied, as in a locale-independent lower-casing.
// Bytes that are not valid UTF-8 are copied through unchanged.

#include <string>
#include <string_view>

namespace daw {

std::string utf8_to_lower(std::string_view text);

}  // namespace daw
