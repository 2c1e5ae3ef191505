/*
 * Paints a two-bar level meter, each bar a trough holding a fill in three colour bands and a peak
 * line, with a separator between the bars. Horizontal places come from spans(), and vertical ones
 * from travel(), the height less a pixel at each end. The rectangle and visibility methods turn
 * levels and peaks into geometry, and paint() draws their answers from the trough upwards.
 */
#include "markup/track_meter.hpp"

#include "widgets/box_layout.hpp"

#include <QPainter>

#include <algorithm>

namespace zorvi {
namespace {

constexpr float bar_width = 5;
constexpr float line_width = 1;
constexpr double corner = 2.5;
constexpr double peak_shown_above = 0.001;

double held(double share) { return std::clamp(share, 0.0, 1.0); }
// The bar number indexes level_, peak_ and clip_. fill() does not test it, so its callers must do
// so first.
bool valid(int bar) { return bar == 0 || bar == 1; }

// The top of each band and its height, as shares of the travel from the scale's top.
struct BandSpan {
    double top, height, shown_above;  // shown while the fill is above `shown_above` of the travel
    QColor color;
};
const BandSpan& band_span(int band)
{
    // The bands meet without gaps, and shown_above is the share lying below a band: 1 - 0.1 - 0.15
    // = 0.75 for the middle one. Change the three figures together.
    static const BandSpan spans[] = {{0.25, 0.75, 0.0, QColor(0x00, 0xC8, 0x53)},
                                     {0.1, 0.15, 0.75, QColor(0xFF, 0xCC, 0x00)},
                                     {0.0, 0.1, 0.9, QColor(0xFF, 0x3B, 0x30)}};
    return spans[std::clamp(band, 0, 2)];
}

}  // namespace

TrackMeterItem::TrackMeterItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

// An item 100 high has a travel of 98; at a height of 2 or less it is 0, not negative.
double TrackMeterItem::travel() const { return std::max(std::max(height(), 1.0) - 2, 0.0); }

double TrackMeterItem::fill(int bar) const { return travel() * held(level_[bar]); }

// The left bar, the line and the right bar across the item, `gap` / 2 apart and centred.
std::vector<BoxSpan> TrackMeterItem::spans() const
{
    const BoxCell cells[] = {fixed_box_cell(bar_width), fixed_box_cell(line_width), fixed_box_cell(bar_width)};
    return solve_box_layout(cells, static_cast<float>(width()), static_cast<float>(gap_ / 2), 0, 0,
                            BoxAlignment::Center);
}

QRectF TrackMeterItem::bar_rect(int bar) const
{
    if (!valid(bar)) return {};
    return {spans()[bar == 0 ? 0 : 2].pos, 0, bar_width, std::max(height(), 1.0)};
}

QRectF TrackMeterItem::separator_rect() const { return {spans()[1].pos, 0, line_width, std::max(height(), 1.0)}; }

QRectF TrackMeterItem::fill_rect(int bar) const
{
    if (!valid(bar)) return {};
    const QRectF shape = bar_rect(bar);
    const double filled = fill(bar);
    // At a height of 100 a level of 0.8 fills 78.4, from y = 20.6 down to 99.
    return {shape.x() + 1, shape.bottom() - filled - 1, bar_width - 2, filled};
}

QRectF TrackMeterItem::band_rect(int bar, int band) const
{
    if (!valid(bar)) return {};
    const QRectF shape = bar_rect(bar);
    const BandSpan& span = band_span(band);
    return {shape.x() + 1, shape.y() + 1 + travel() * span.top, bar_width - 2, travel() * span.height};
}

bool TrackMeterItem::band_shown(int bar, int band) const
{
    return valid(bar) && fill(bar) > 0 && fill(bar) > travel() * band_span(band).shown_above;
}

QRectF TrackMeterItem::peak_rect(int bar) const
{
    if (!valid(bar)) return {};
    const QRectF shape = bar_rect(bar);
    // At a height of 100 a full peak gives a line from y = 1 to 3, just inside the top edge.
    return {shape.x() + 1, shape.bottom() - travel() * held(peak_[bar]) - 1, bar_width - 2, 2};
}

bool TrackMeterItem::peak_shown(int bar) const { return valid(bar) && peak_[bar] > peak_shown_above; }

QColor TrackMeterItem::peak_color(int bar) const
{
    return valid(bar) && clip_[bar] ? QColor(0xFF, 0x30, 0x30) : QColor(0xFF, 0xFF, 0xFF);
}

void TrackMeterItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) update();
}

void TrackMeterItem::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    for (int bar = 0; bar < 2; ++bar) {
        // The trough, rounded, with its bottom outer corner squared; then what it holds, square-edged.
        const QRectF shape = bar_rect(bar);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(trough_color_);
        painter->drawRoundedRect(shape, corner, corner);
        painter->setRenderHint(QPainter::Antialiasing, false);
        // The corner is half the bar's width, so the right bar's square, moved in by one corner,
        // ends flush with its right edge.
        const double square = std::min(corner, shape.height());
        painter->fillRect(QRectF(bar == 0 ? shape.x() : shape.x() + corner, shape.bottom() - square, corner, square),
                          trough_color_);
        const QRectF filled = fill_rect(bar);
        if (filled.height() > 0) {
            // Bands have fixed places and are cut to the fill: at a height of 100 and a level of
            // 0.8 the middle band, 10.8 to 25.5, is painted from 20.6 down, and the top one, which
            // needs more than 88.2, stays hidden.
            for (int band = Green; band <= Red; ++band) {
                if (band_shown(bar, band))
                    painter->fillRect(band_rect(bar, band).intersected(filled), band_span(band).color);
            }
        }
        if (peak_shown(bar)) painter->fillRect(peak_rect(bar), peak_color(bar));
    }
    painter->fillRect(separator_rect(), separator_color_);
}

}  // namespace zorvi
