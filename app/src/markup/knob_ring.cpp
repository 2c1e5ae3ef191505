/*
 * Draws a value as a ring of dots, painting only those the value lights. paint() asks is_lit()
 * about each dot and places it with dot_centre(), so no positions are kept between repaints. The
 * ring is centred across the item's width but measured from its top, scaled by dial_size_.
 */
#include "markup/knob_ring.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvi {
namespace {

constexpr int ring_dots = 48;

bool dot_lit(int dot, double value, bool from_centre)
{
    if (dot < 0 || dot >= ring_dots) return false;
    const double t = dot / double(ring_dots - 1);
    if (!from_centre) return value >= t;
    // From the centre, the lit run grows outwards: 0.75 lights dots 24 to 35, 0.25 lights 12 to
    // 23. At exactly 0.5 none light, as dot / 47 never equals 0.5.
    if (value > 0.5) return t >= 0.5 && value >= t;
    return t >= value && t <= 0.5;
}

}  // namespace

KnobRingItem::KnobRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

qreal KnobRingItem::dotSize() const { return std::max(dial_size_ * 0.1, 1.0); }

bool KnobRingItem::is_lit(int dot) const { return dot_lit(dot, value_, bipolar_); }

// Dot 0 lands at -225° (lower left) and dot 47 at 45° (lower right).
QPointF KnobRingItem::dot_centre(int dot) const
{
    // Degrees clockwise from the positive x axis, with y growing downwards (-90° is straight up).
    const double angle = (dot / double(ring_dots - 1) * 270 - 135 - 90) * std::numbers::pi / 180;
    const double radius = dial_size_ * 0.42;
    return {width() * 0.5 + std::cos(angle) * radius, dial_size_ * 0.5 + std::sin(angle) * radius};
}

void KnobRingItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void KnobRingItem::paint(QPainter* painter)
{
    // The item's antialiasing (set at construction) is the painter's.
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    const double radius = dotSize() * 0.5;
    for (int dot = 0; dot < ring_dots; ++dot) {
        if (is_lit(dot)) painter->drawEllipse(dot_centre(dot), radius, radius);
    }
}

}  // namespace zorvi
