// Trimming Unicode white space from UTF-8 text the shell reads from outside (the theme file, the
// explorer's search box).
#pragma once

#include <string_view>

namespace zorvi {

// `text` without the Unicode white-space characters (White_Space property) at either end. Bytes that
// are not valid UTF-8 count as text, never as space.
std::string_view trim_unicode_space(std::string_view text);

}  // namespace zorvi
