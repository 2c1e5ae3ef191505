#pragma once
// The program's icons: vector drawings on a 24 × 24 canvas kept as SVG files beside the markup that
// shows them (app/qml/<subsystem>/icons/<name>.svg, compiled into the module under icons/). An icon
// is drawn as a mask: rendered at the item's size in device pixels, then every painted pixel takes the
// tint colour while keeping its own coverage, so one drawing serves every state and theme.
//
// A painted item rather than a shader effect: it draws the same under the software renderer, which
// has no shaders. The markup uses it through `TintedIcon`.
//
// A drawing is read once per name for the whole program, and each tinted picture is made once per
// name, size and tint: a list of a thousand rows showing one icon reads one file and paints one
// picture, which every row then draws.

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QSvgRenderer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorvi {

// Where the icon `name` lives among the module's resources.
QString icon_resource_path(const QString& name);

// `svg` rendered to fill `pixels`, every pixel coloured `tint` with alpha = coverage × the tint's alpha.
QImage tinted_svg_image(QSvgRenderer& svg, QSize pixels, const QColor& tint);

// The drawing of the icon `name`, read on first use and shared from then on; none when there is no such
// icon or it cannot be read (said once, in an "[icon]" line). Any thread.
std::shared_ptr<QSvgRenderer> icon_drawing(const QString& name);
// The icon's tinted picture at `pixels`, made on first use and shared while it is kept (the same image
// data for every caller). Any thread.
QImage tinted_icon_picture(const QString& name, const std::shared_ptr<QSvgRenderer>& drawing, QSize pixels,
                           const QColor& tint);

class TintedSvgItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    // The drawing was found and read; without it the item paints nothing.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit TintedSvgItem(QQuickItem* parent = nullptr);
    ~TintedSvgItem() override;

    QString name() const { return name_; }
    void setName(const QString& name);
    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    bool loaded() const { return svg_ != nullptr; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void nameChanged();
    void tintChanged();
    void loadedChanged();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    QString name_;
    QColor tint_{Qt::white};
    std::shared_ptr<QSvgRenderer> svg_;
    // The picture drawn last, kept while neither the drawing, the tint nor the pixel size changes.
    QImage picture_;
    QColor picture_tint_;
};

}  // namespace zorvi
