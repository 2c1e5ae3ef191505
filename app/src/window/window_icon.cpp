#include "window/window_icon.hpp"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zorvi {

void set_program_icon(QWindow& window) {
    const QImage image(QStringLiteral(":/zorvi/icon/zorvi-icon.png"));  // decoded afresh each time
    if (image.isNull()) return;
    window.setIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace zorvi
