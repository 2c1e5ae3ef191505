// Two rules on UTF-8 text that the shell applies to what it reads from outside (the theme file, the
// explorer's search box): whether bytes are valid UTF-8, and trimming Unicode white space.
#pragma once

#include <string_view>

namespace zorvi {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// `text` without the Unicode white-space characters (White_Space property) at either end. Bytes that
// are not valid UTF-8 count as text, never as space.
std::string_view trim_unicode_space(std::string_view text);

}  // namespace zorvi
