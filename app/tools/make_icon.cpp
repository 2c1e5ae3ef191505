// Draws the program's icon (an RGBA PNG, 64 × 64 unless a size is given) at build time: a dark rounded
// tile with a green waveform of five bars and a white playhead. The drawing is laid out on a 64-unit
// square and scaled, so the window's icon and the icon theme's files of every size are one picture.
// Run as `make_icon <out.png> [size]`.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int size = argc == 3 ? std::atoi(argv[2]) : 64;
    if ((argc != 2 && argc != 3) || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: make_icon <out.png> [size, 16 to 1024]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display is needed to paint into an image
    QGuiApplication app(argc, argv);

    QImage image(size, size, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 13, 13);
    p.fillPath(tile, QColor(0x24, 0x24, 0x24));
    p.setPen(QPen(QColor(0x3D, 0x3D, 0x3D), 2));
    p.drawPath(tile);

    // Bars of a waveform, tallest in the middle, in the "Studio Dark" accent.
    const double heights[] = {14, 26, 38, 24, 12};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xC8, 0x53));
    for (int i = 0; i < 5; ++i) {
        const double h = heights[i];
        p.drawRoundedRect(QRectF(12 + i * 8.5, 32 - h / 2, 6, h), 3, 3);
    }
    // The playhead across the bars.
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(QRectF(39.5, 10, 2, 44));
    p.drawEllipse(QPointF(40.5, 10), 4, 4);
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
