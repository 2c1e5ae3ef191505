/*
 * Draws a row of rounded bars whose heights are the given levels in item units, each centred
 * vertically. setLevels() turns the list into numbers once, and barRect() and paint() work from
 * those. The pitch is fixed, so the number of levels sets the implicit width, while the item's
 * height only moves the bars.
 */
#include "markup/level_bars.hpp"

#include <QPainter>

namespace zorvi {
namespace {

constexpr double bar_first_x = 4;
constexpr double bar_pitch = 4;
constexpr double bar_width = 2;
constexpr double bar_radius = 1;

}  // namespace

LevelBarsItem::LevelBarsItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void LevelBarsItem::setLevels(const QVariantList& levels)
{
    if (levels == levels_) return;
    levels_ = levels;
    heights_.clear();
    heights_.reserve(static_cast<std::size_t>(levels.size()));
    for (const QVariant& level : levels) {
        bool number = false;
        const double height = level.toDouble(&number);
        // An entry that is not a number becomes 0 rather than being skipped, so the bars after it
        // keep their places.
        heights_.push_back(number ? height : 0.0);
    }
    // Three levels give 4 + 4 × 2 + 2 = 14: the left inset, two pitches and the last bar's width.
    setImplicitWidth(heights_.empty() ? 0 : bar_first_x + bar_pitch * double(heights_.size() - 1) + bar_width);
    update();
    Q_EMIT levelsChanged();
}

void LevelBarsItem::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

QRectF LevelBarsItem::barRect(int bar) const
{
    if (bar < 0 || bar >= count()) return {};
    const double height = heights_[static_cast<std::size_t>(bar)];
    return {bar_first_x + bar_pitch * bar, (this->height() - height) / 2, bar_width, height};
}

void LevelBarsItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void LevelBarsItem::paint(QPainter* painter)
{
    // The item's antialiasing (set at construction) is the painter's.
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    for (int bar = 0; bar < count(); ++bar) painter->drawRoundedRect(barRect(bar), bar_radius, bar_radius);
}

}  // namespace zorvi
