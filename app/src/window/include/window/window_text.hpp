// Paths and names between the system and a window's text. Any thread.
#pragma once

#include <QString>

#include <string>

namespace zorvi {

// Text for the window from a path or name: the system's bytes read as UTF-8, a byte that is not
// replaced by U+FFFD; and the bytes back from the window's text.
QString display_text(const std::string& bytes);
std::string path_bytes(const QString& text);

}  // namespace zorvi
