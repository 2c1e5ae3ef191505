#include "markup/knob_ring.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvi {

bool knob_dot_lit(int dot, double value, bool from_centre)
{
    if (dot < 0 || dot >= knob_ring_dots) return false;
    const double t = dot / double(knob_ring_dots - 1);
    if (!from_centre) return value >= t;
    if (value > 0.5) return t >= 0.5 && value >= t;
    return t >= value && t <= 0.5;
}

QPointF knob_dot_centre(int dot, double dial_size, double centre_x)
{
    // Degrees clockwise from the positive x axis, with y growing downwards (-90° is straight up).
    const double angle = (dot / double(knob_ring_dots - 1) * 270 - 135 - 90) * std::numbers::pi / 180;
    return {centre_x + std::cos(angle) * dial_size * 0.42, dial_size * 0.5 + std::sin(angle) * dial_size * 0.42};
}

double knob_dot_size(double dial_size) { return std::max(dial_size * 0.1, 1.0); }

KnobRingItem::KnobRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void KnobRingItem::setDialSize(qreal size)
{
    if (size == dial_size_) return;
    dial_size_ = size;
    update();
    Q_EMIT dialSizeChanged();
}

void KnobRingItem::setValue(qreal value)
{
    if (value == value_) return;
    value_ = value;
    update();
    Q_EMIT valueChanged();
}

void KnobRingItem::setBipolar(bool bipolar)
{
    if (bipolar == bipolar_) return;
    bipolar_ = bipolar;
    update();
    Q_EMIT bipolarChanged();
}

void KnobRingItem::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

bool KnobRingItem::isLit(int dot) const { return knob_dot_lit(dot, value_, bipolar_); }

QPointF KnobRingItem::dotCentre(int dot) const { return knob_dot_centre(dot, dial_size_, width() * 0.5); }

void KnobRingItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void KnobRingItem::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    const double radius = dotSize() * 0.5;
    for (int dot = 0; dot < knob_ring_dots; ++dot) {
        if (isLit(dot)) painter->drawEllipse(dotCentre(dot), radius, radius);
    }
}

}  // namespace zorvi
