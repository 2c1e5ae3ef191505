/*
 * Paints a bar for each visible note, coloured by its velocity band, and turns mouse presses and
 * drags on the bars into signals. It never changes a velocity itself: barPressed and barDragged
 * carry the note id and the y position, and the receiver decides what they mean. Painting,
 * pressing and the cursor all work from the same rows.
 */
#include "pianoroll/velocity_bars_item.hpp"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorvi {
namespace {

int whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

VelocityBarsItem::VelocityBarsItem(QQuickItem* parent) : NoteLayerItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

QColor velocity_colour(const QColor& v, int velocity)
{
    // Brighter by f multiplies the value (the V of HSV) by 1 + f, held to 1; darker divides it.
    switch (velocity_band(velocity)) {
    case VelocityBand::Loud:
        // A value of 0.95 would become 1.045 and is held to 1; the quiet case turns 0.5 into 0.4
        // and needs no limit.
        return QColor::fromHsvF(v.hsvHueF(), v.hsvSaturationF(), std::min(1.0f, v.valueF() * 1.1f), v.alphaF());
    case VelocityBand::Plain: return v;
    case VelocityBand::Quiet: return QColor::fromHsvF(v.hsvHueF(), v.hsvSaturationF(), v.valueF() / 1.25f, v.alphaF());
    }
    return v;
}

void VelocityBarsItem::paint(QPainter* painter)
{
    const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : QRectF(0, 0, width(), height());
    const Box area{clip.x(), clip.y(), clip.width(), clip.height()};
    // Worked out once per paint instead of once per note. The array is indexed below by the band's
    // numeric value, so its order must follow VelocityBand.
    const QColor bands[3] = {velocity_colour(velocity_colour_, 127), velocity_colour(velocity_colour_, 64),
                             velocity_colour(velocity_colour_, 0)};
    QColor strip = text_colour_;
    strip.setAlphaF(strip.alphaF() * 0.55f);
    const bool opaque = text_colour_.alpha() == 255 && accent_colour_.alpha() == 255;
    for (const daw::Note& note : rows()) {
        const Box box = shape(note);
        if (!box.meets(area)) continue;
        const bool selected = is_selected(note.id);
        // The edges are rounded, not the width: a box from 10.4 to 15.7 covers pixels 10 to 16,
        // and a neighbour starting at 15.7 begins at 16, leaving neither gap nor overlap.
        const int x0 = whole(box.x), y0 = whole(box.y);
        const int w = whole(box.right()) - x0, h = whole(box.bottom()) - y0;
        if (w <= 0 || h <= 0) continue;
        if (selected && opaque) {
            // The outline and the top strip in the text colour around the accent fill: with opaque
            // colours two fills lay the same pixels as the six below.
            painter->fillRect(x0, y0, w, h, text_colour_);
            // Leaves one pixel at the left, right and bottom and two at the top: a bar of 8 by 20
            // gets a fill of 6 by 17. Smaller bars stay entirely in the text colour.
            if (w > 2 && h > 3) painter->fillRect(x0 + 1, y0 + 2, w - 2, h - 3, accent_colour_);
            continue;
        }
        painter->fillRect(x0, y0, w, h,
                          selected ? accent_colour_ : bands[static_cast<int>(velocity_band(note.velocity))]);
        painter->fillRect(x0, y0, w, std::min(h, 2), selected ? text_colour_ : strip);
        if (!selected) continue;
        painter->fillRect(x0, y0, w, 1, text_colour_);
        painter->fillRect(x0, y0 + h - 1, w, 1, text_colour_);
        painter->fillRect(x0, y0, 1, h, text_colour_);
        painter->fillRect(x0 + w - 1, y0, 1, h, text_colour_);
    }
}

void VelocityBarsItem::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int row = bar_at(rows(), lane(), at.x(), at.y());
    if (row < 0) {
        // Ignoring the press lets it go on to items below this one.
        event->ignore();
        return;
    }
    // The drag is tied to the note's id, not its row, since rows can shift while the button is
    // held.
    const int id = rows()[static_cast<std::size_t>(row)].id;
    begin_drag(id, Qt::SizeVerCursor);
    Q_EMIT barPressed(id, at.y());
}

void VelocityBarsItem::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_note() >= 0) Q_EMIT barDragged(drag_note(), event->position().y());
}

// Uses the same hit test as the press, so the resize cursor shows exactly where a press would take
// hold of a bar.
std::optional<Qt::CursorShape> VelocityBarsItem::cursor_at(QPointF at) const
{
    if (bar_at(rows(), lane(), at.x(), at.y()) < 0) return std::nullopt;
    return Qt::SizeVerCursor;
}

}  // namespace zorvi
