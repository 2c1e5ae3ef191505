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

VelocityBarsItem::VelocityBarsItem(QQuickItem* parent) : NoteLayerItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

QColor VelocityBarsItem::bandColour(int velocity) const {
    // Brighter by f multiplies the value (the V of HSV) by 1 + f, held to 1; darker divides it.
    const QColor& v = velocity_colour_;
    switch (velocity_band(velocity)) {
    case VelocityBand::Loud:
        return QColor::fromHsvF(v.hsvHueF(), v.hsvSaturationF(), std::min(1.0f, v.valueF() * 1.1f), v.alphaF());
    case VelocityBand::Plain: return v;
    case VelocityBand::Quiet: return QColor::fromHsvF(v.hsvHueF(), v.hsvSaturationF(), v.valueF() / 1.25f, v.alphaF());
    }
    return v;
}

void VelocityBarsItem::paint(QPainter* painter) {
    const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : QRectF(0, 0, width(), height());
    const Box area{clip.x(), clip.y(), clip.width(), clip.height()};
    const QColor bands[3] = {bandColour(127), bandColour(64), bandColour(0)};
    QColor strip = text_colour_;
    strip.setAlphaF(strip.alphaF() * 0.55f);
    for (const daw::Note& note : rows()) {
        const Box box = shape(note);
        if (!box.meets(area)) continue;
        const bool selected = is_selected(note.id);
        const int x0 = whole(box.x), y0 = whole(box.y);
        const int w = whole(box.right()) - x0, h = whole(box.bottom()) - y0;
        if (w <= 0 || h <= 0) continue;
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

void VelocityBarsItem::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int row = bar_at(rows(), lane_, at.x(), at.y());
    if (row < 0) {
        event->ignore();
        return;
    }
    drag_note_ = rows()[static_cast<std::size_t>(row)].id;
    Q_EMIT draggingChanged();
    Q_EMIT barPressed(drag_note_, at.y());
}

void VelocityBarsItem::mouseMoveEvent(QMouseEvent* event) {
    if (drag_note_ >= 0) Q_EMIT barDragged(drag_note_, event->position().y());
}

void VelocityBarsItem::mouseReleaseEvent(QMouseEvent*) { end_drag(); }

void VelocityBarsItem::mouseUngrabEvent() { end_drag(); }

void VelocityBarsItem::end_drag() {
    if (drag_note_ < 0) return;
    drag_note_ = -1;
    Q_EMIT draggingChanged();
    Q_EMIT barReleased();
}

void VelocityBarsItem::hoverMoveEvent(QHoverEvent* event) {
    if (drag_note_ >= 0) return;
    const QPointF at = event->position();
    const bool on_bar = bar_at(rows(), lane_, at.x(), at.y()) >= 0;
    if (on_bar == cursor_set_) return;
    cursor_set_ = on_bar;
    if (on_bar)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

}  // namespace zorvi
