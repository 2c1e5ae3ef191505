#include "markup/tinted_svg.hpp"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zorvi {

QString icon_resource_path(const QString& name) { return QStringLiteral(":/qt/qml/Zorvi/icons/%1.svg").arg(name); }

QImage tinted_svg_image(QSvgRenderer& svg, QSize pixels, const QColor& tint)
{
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

namespace {

// Pictures are painted where the scene graph asks for them, on the render thread of whichever window
// shows the icon, so the shared drawings and pictures are guarded.
struct IconStore {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<QSvgRenderer>> drawings;  // by name; null for an icon that cannot be read
    QCache<QString, QImage> pictures{4 << 20};               // by name, size and tint; cost in bytes
};

// Never destroyed: icons may be painted until the last window goes, and the drawings are Qt objects that
// must not outlive the toolkit in a static destructor.
IconStore& icon_store()
{
    static IconStore* const store = new IconStore;
    return *store;
}

std::shared_ptr<QSvgRenderer> read_drawing(const QString& name)
{
    const QString path = icon_resource_path(name);
    if (!QFile::exists(path)) {
        qWarning("[icon] no icon named \"%s\" (looked for %s)", qUtf8Printable(name), qUtf8Printable(path));
        return nullptr;
    }
    auto svg = std::make_shared<QSvgRenderer>(path);
    if (svg->isValid()) return svg;
    qWarning("[icon] icon \"%s\" is not a drawing that can be read (%s)", qUtf8Printable(name), qUtf8Printable(path));
    return nullptr;
}

}  // namespace

std::shared_ptr<QSvgRenderer> icon_drawing(const QString& name)
{
    IconStore& store = icon_store();
    const std::lock_guard lock(store.mutex);
    const auto found = store.drawings.constFind(name);
    if (found != store.drawings.cend()) return *found;
    std::shared_ptr<QSvgRenderer> drawing = read_drawing(name);
    store.drawings.insert(name, drawing);
    return drawing;
}

QImage tinted_icon_picture(const QString& name, const std::shared_ptr<QSvgRenderer>& drawing, QSize pixels,
                           const QColor& tint)
{
    if (!drawing || pixels.isEmpty()) return {};
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(name)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(static_cast<quint64>(tint.rgba64()));
    IconStore& store = icon_store();
    const std::lock_guard lock(store.mutex);
    if (const QImage* kept = store.pictures.object(key)) return *kept;
    QImage picture = tinted_svg_image(*drawing, pixels, tint);
    const auto bytes = static_cast<qsizetype>(picture.sizeInBytes());
    store.pictures.insert(key, new QImage(picture), std::max<qsizetype>(bytes, 1));
    return picture;
}

TintedSvgItem::TintedSvgItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

TintedSvgItem::~TintedSvgItem() = default;

void TintedSvgItem::setName(const QString& name)
{
    if (name == name_) return;
    name_ = name;
    const bool was_loaded = loaded();
    picture_ = QImage();
    svg_ = name.isEmpty() ? nullptr : icon_drawing(name);
    Q_EMIT nameChanged();
    if (loaded() != was_loaded) Q_EMIT loadedChanged();
    update();
}

void TintedSvgItem::setTint(const QColor& tint)
{
    if (tint == tint_) return;
    tint_ = tint;
    Q_EMIT tintChanged();
    update();
}

void TintedSvgItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void TintedSvgItem::paint(QPainter* painter)
{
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
        picture_ = tinted_icon_picture(name_, svg_, pixels, tint_);
        picture_tint_ = tint_;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), picture_);
}

}  // namespace zorvi
