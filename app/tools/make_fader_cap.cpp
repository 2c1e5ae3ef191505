// Draws the mixer's fader cap (515 × 579 RGBA PNG) at build time: a rounded cap of brushed grey metal,
// lit from above, with grip lines across it and a violet line down its middle, on a transparent
// background. The strips draw it scaled into 30 × 22. Run as `make_fader_cap <out.png>`.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <random>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fader_cap <out.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display is needed to paint into an image
    QGuiApplication app(argc, argv);

    constexpr int kWidth = 515;
    constexpr int kHeight = 579;
    QImage image(kWidth, kHeight, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF body(22, 18, kWidth - 44, kHeight - 36);
    QPainterPath cap;
    cap.addRoundedRect(body, 70, 70);

    // The metal: light at the top, darker towards the bottom, a soft band of light across the middle.
    QLinearGradient metal(body.topLeft(), body.bottomLeft());
    metal.setColorAt(0.0, QColor(0xE4, 0xE6, 0xEA));
    metal.setColorAt(0.45, QColor(0xB4, 0xB8, 0xBF));
    metal.setColorAt(0.55, QColor(0xC8, 0xCB, 0xD1));
    metal.setColorAt(1.0, QColor(0x80, 0x84, 0x8C));
    p.fillPath(cap, metal);

    // Brushing: fine vertical streaks, fixed seed so every build draws the same picture.
    p.save();
    p.setClipPath(cap);
    std::mt19937 rng(515579);
    std::uniform_int_distribution<int> shade(-18, 18);
    for (int x = static_cast<int>(body.left()); x < static_cast<int>(body.right()); x += 3) {
        const int s = shade(rng);
        p.setPen(QPen(s > 0 ? QColor(255, 255, 255, s * 3) : QColor(0, 0, 0, -s * 3), 2));
        p.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
    }
    // Grip lines across the cap, each a dark groove with a light edge under it.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0) continue;
        const double y = body.center().y() + i * 52;
        p.setPen(QPen(QColor(0x50, 0x54, 0x5C, 170), 7));
        p.drawLine(QPointF(body.left() + 40, y), QPointF(body.right() - 40, y));
        p.setPen(QPen(QColor(0xF4, 0xF5, 0xF7, 140), 4));
        p.drawLine(QPointF(body.left() + 40, y + 6), QPointF(body.right() - 40, y + 6));
    }
    p.restore();

    // The violet line down the middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8E, 0x4D, 0xFF));
    p.drawRoundedRect(QRectF(kWidth / 2.0 - 14, body.top() + 24, 28, body.height() - 48), 14, 14);

    // A dark rim keeps the cap apart from any background.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x3D, 0x44), 12));
    p.drawPath(cap);
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_fader_cap: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
