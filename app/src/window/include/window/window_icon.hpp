// The program's window icon: a PNG drawn at build time (tools/make_icon.cpp) and compiled in.
#pragma once

#include <QWindow>

namespace zorvi {

// Sets the icon on `window`; when the image cannot be decoded the icon is left as it was.
void set_program_icon(QWindow& window);

}  // namespace zorvi
