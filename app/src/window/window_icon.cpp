#include "window/window_icon.hpp"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zorvi {

void set_program_icon(QWindow& window)
{
    // Decoded afresh each time. The format is named, so no image plugin is loaded to find out.
    const QImage image(QStringLiteral(":/zorvi/icon/zorvi-icon.png"), "PNG");
    if (image.isNull()) return;
    window.setIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace zorvi
