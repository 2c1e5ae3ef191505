// Paths and names between the system and a window's text. Any thread.
#pragma once

#include <QString>

#include <string>

namespace zorvi {

// Text to show for a path or name: the system's bytes read as UTF-8, a byte that is not replaced by
// U+FFFD.
QString display_text(const std::string& bytes);

// A path as the window carries it, and the system's bytes back from it: the same bytes whatever they
// are. A byte outside valid UTF-8 travels as the lone surrogate U+DC80 … U+DCFF, so a file whose name
// is not valid text still opens from the window (where it shows as a box).
QString path_text(const std::string& bytes);
std::string path_bytes(const QString& text);

}  // namespace zorvi
