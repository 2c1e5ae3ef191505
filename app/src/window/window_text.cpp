#include "window/window_text.hpp"

#include <QFile>

namespace zorvi {

QString display_text(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string path_bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace zorvi
