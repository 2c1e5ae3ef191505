#include "window/window_icon.hpp"

#include "window/image_decode.hpp"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zorvi {

void set_program_icon(QWindow& window)
{
    // Decoded afresh each time, by the PNG reader alone.
    const QImage image = decode_image_file(QStringLiteral(":/zorvi/icon/zorvi-icon.png"), "png");
    if (image.isNull()) return;
    window.setIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace zorvi
