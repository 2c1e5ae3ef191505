// The grid's fills under the software renderer: a rectangle filled band by band paints the pixels one
// fill of it paints, wherever the item's place puts its edges between pixels.
#include "markup/bar_grid.hpp"

#include "support/qt_app.hpp"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

struct BandCase {
    const char* name;
    QTransform transform;
    QRect rect;
};

QImage painted(const BandCase& c, bool in_bands)
{
    QImage image(64, 1700, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 40, 50));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(c.transform);
    // Half-transparent, so a row two bands both filled would come out darker.
    const QColor color(200, 180, 90, 128);
    if (in_bands)
        fill_in_bands(painter, c.rect, color);
    else
        painter.fillRect(c.rect, color);
    return image;
}

TEST(BarGridFill, BandsPaintTheRectangleOneFillPaints)
{
    test::qt_app();  // the raster engine's thread pool, as in the window
    const BandCase cases[] = {
        {"one row", QTransform::fromTranslate(3, 5), QRect(0, 0, 1, 1)},
        {"one band exactly", QTransform::fromTranslate(0, 0), QRect(2, 0, 1, 95)},
        {"one row past a band", QTransform::fromTranslate(0.5, 0.5), QRect(2, 0, 1, 96)},
        {"a lane's line between pixels", QTransform::fromTranslate(10.3, 20.7), QRect(0, 3, 1, 770)},
        {"a shade, edges on halves", QTransform::fromTranslate(0.5, 0.5), QRect(4, 10, 40, 771)},
        {"negative place", QTransform::fromTranslate(-0.4, -30.6), QRect(1, 40, 20, 500)},
        {"device pixel ratio 2", QTransform(2, 0, 0, 2, 1.5, 0.5), QRect(0, 0, 8, 800)},
        {"device pixel ratio 1.5", QTransform(1.5, 0, 0, 1.5, 0.25, 0.75), QRect(0, 0, 8, 1000)},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = painted(c, false);
        EXPECT_NE(whole, painted({c.name, QTransform(), QRect()}, false)) << "the case paints nothing";
        EXPECT_EQ(painted(c, true), whole);
    }
}

}  // namespace
}  // namespace zorvi
