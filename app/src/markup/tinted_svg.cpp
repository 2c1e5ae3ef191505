#include "markup/tinted_svg.hpp"

#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace zorvi {

QString icon_resource_path(const QString& name) {
    return QStringLiteral(":/qt/qml/Zorvi/icons/%1.svg").arg(name);
}

QImage tinted_svg_image(QSvgRenderer& svg, QSize pixels, const QColor& tint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // Keeps what the drawing covered and replaces its colour: result = tint × the drawing's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

TintedSvgItem::TintedSvgItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

TintedSvgItem::~TintedSvgItem() = default;

void TintedSvgItem::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    const bool was_loaded = loaded();
    svg_.reset();
    picture_ = QImage();
    if (!name.isEmpty()) {
        const QString path = icon_resource_path(name);
        if (!QFile::exists(path)) {
            qWarning("[icon] no icon named \"%s\" (looked for %s)", qUtf8Printable(name), qUtf8Printable(path));
        } else {
            auto svg = std::make_unique<QSvgRenderer>(path);
            if (svg->isValid())
                svg_ = std::move(svg);
            else
                qWarning("[icon] icon \"%s\" is not a drawing that can be read (%s)", qUtf8Printable(name),
                         qUtf8Printable(path));
        }
    }
    Q_EMIT nameChanged();
    if (loaded() != was_loaded) Q_EMIT loadedChanged();
    update();
}

void TintedSvgItem::setTint(const QColor& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    Q_EMIT tintChanged();
    update();
}

void TintedSvgItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void TintedSvgItem::paint(QPainter* painter) {
    if (!svg_) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Whole device pixels; a drawing larger than any screen would only exhaust memory.
    const auto device = [ratio](qreal length) {
        const qreal pixels = std::ceil(length * ratio);
        return pixels > 0 ? static_cast<int>(std::min(pixels, qreal{8192})) : 0;  // NaN gives 0
    };
    const QSize pixels(device(width()), device(height()));
    if (pixels.isEmpty()) return;
    if (picture_.size() != pixels || picture_tint_ != tint_) {
        picture_ = tinted_svg_image(*svg_, pixels, tint_);
        picture_tint_ = tint_;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), picture_);
}

}  // namespace zorvi
