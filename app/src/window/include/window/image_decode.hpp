// Images whose format the program knows. QImage's own loading, even with the format named, first asks
// every image plug-in installed whether it reads that format, loading each of them (the JPEG one for a
// PNG), and at start-up that loading waits for the dynamic loader while the audio device is probed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zorvi {

// `bytes` decoded as `format` ("png", "cur", …) by that format's reader alone; a null image when it is
// not an image of that format.
QImage decode_image(const QByteArray& bytes, const char* format);

// The file (or resource) at `path` decoded as `format`, likewise; a null image, and no warning, when it
// cannot be opened.
QImage decode_image_file(const QString& path, const char* format);

}  // namespace zorvi
