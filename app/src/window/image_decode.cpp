#include "window/image_decode.hpp"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace zorvi {
namespace {

QImage read_as(QImageReader& reader)
{
    // With the format named and not guessed, the reader asks only a plug-in that declares the format, or
    // decodes it itself.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage decode_image(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    return read_as(reader);
}

QImage decode_image_file(const QString& path, const char* format)
{
    // Opened here: the reader, given a path it cannot open, read from the closed file anyway and Qt
    // warned twice of it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, format);
    return read_as(reader);
}

}  // namespace zorvi
