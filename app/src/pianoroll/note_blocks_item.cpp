#include "pianoroll/note_blocks_item.hpp"

#include <daw/midi/piano_roll_rules.hpp>

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zorvi {
namespace {

// The part of the item a paint covers, in its logical pixels.
Box painted_area(const QPainter& painter, double width, double height)
{
    if (!painter.hasClipping()) return {0, 0, width, height};
    const QRectF clip = painter.clipBoundingRect();
    return {clip.x(), clip.y(), clip.width(), clip.height()};
}

QColor faded(QColor colour, double alpha)
{
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

// A wheel event's deltas in logical pixels: the touchpad's own, else twelve per notch (as the grid's).
QPointF wheel_delta(const QWheelEvent& event)
{
    if (!event.pixelDelta().isNull()) return event.pixelDelta();
    return QPointF(event.angleDelta()) / 10.0;
}

}  // namespace

NoteBlocksItem::NoteBlocksItem(QQuickItem* parent) : NoteLayerItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

void NoteBlocksItem::paint(QPainter* painter)
{
    const Box area = painted_area(*painter, width(), height());
    // The body is the note colour lighter by 5 % (by 25 % when selected) in a border darker by 25 % (in
    // the text colour when selected); the label is dark on every theme, as the notes are light.
    const QColor fills[2] = {note_colour_.lighter(105), note_colour_.lighter(125)};
    const QColor edges[2] = {note_colour_.darker(125), text_colour_};
    QFont font = QGuiApplication::font();
    font.setPixelSize(8);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    painter->setFont(font);
    for (const daw::Note& note : rows()) {
        const Box box = shape(note);
        if (!box.meets(area)) continue;
        const int selected = is_selected(note.id) ? 1 : 0;
        const double alpha = block_opacity(note.velocity);
        const QColor fill = faded(fills[selected], alpha), edge = faded(edges[selected], alpha);
        // Whole pixels, as the edges of neighbouring notes then meet without a seam or an overlap.
        const int x0 = static_cast<int>(std::lround(box.x)), y0 = static_cast<int>(std::lround(box.y));
        const int w = static_cast<int>(std::lround(box.right())) - x0,
                  h = static_cast<int>(std::lround(box.bottom())) - y0;
        if (w <= 0 || h <= 0) continue;
        if (w < 3 || h < 3) {
            painter->fillRect(x0, y0, w, h, edge);
            continue;
        }
        // The fill and the four sides apart, none over another, so each is as opaque as the note; the
        // corner pixels are left out, rounding the corners off.
        painter->fillRect(x0 + 1, y0 + 1, w - 2, h - 2, fill);
        painter->fillRect(x0 + 1, y0, w - 2, 1, edge);
        painter->fillRect(x0 + 1, y0 + h - 1, w - 2, 1, edge);
        painter->fillRect(x0, y0 + 1, 1, h - 2, edge);
        painter->fillRect(x0 + w - 1, y0 + 1, 1, h - 2, edge);
        if (!block_label_shown(box)) continue;
        painter->setOpacity(alpha);
        painter->setPen(QColor(0x1a, 0x1a, 0x1a));
        const QRectF label(box.x + 4, box.y, box.width - 8, box.height);
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(QString::number(note.pitch), Qt::ElideRight, label.width()));
        painter->setOpacity(1);
    }
}

void NoteBlocksItem::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const GridView v = view();
    const int row = block_at(rows(), v, at.x(), at.y());
    if (row < 0) {
        event->ignore();  // empty grid: the grid's touch area paints or draws the marquee
        return;
    }
    const daw::Note& note = rows()[static_cast<std::size_t>(row)];
    if (event->button() == Qt::RightButton) {
        Q_EMIT deleteRequested(note.id);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        Q_EMIT toggleRequested(note.id);
        return;
    }
    resizing_ = on_resize_edge(block_box(note, v), at.x());
    press_x_ = at.x() + v.scroll_x;
    drag_origin_ = resizing_ ? note.length : note.start;
    begin_drag(note.id, resizing_ ? Qt::SizeHorCursor : Qt::PointingHandCursor);
    Q_EMIT dragStarted(note.id);
}

void NoteBlocksItem::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_note() < 0) return;
    const double dx = event->position().x() + scroll_x_ - press_x_;
    if (resizing_)
        Q_EMIT lengthDragged(drag_note(), daw::dragged_note_length(dx, beat_width_, drag_origin_));
    else
        Q_EMIT startDragged(drag_note(), daw::dragged_note_start(dx, beat_width_, drag_origin_));
}

std::optional<Qt::CursorShape> NoteBlocksItem::cursor_at(QPointF at) const
{
    const GridView v = view();
    const int row = block_at(rows(), v, at.x(), at.y());
    if (row < 0) return std::nullopt;  // no cursor of its own: the grid's shows through
    const bool edge = on_resize_edge(block_box(rows()[static_cast<std::size_t>(row)], v), at.x());
    return edge ? Qt::SizeHorCursor : Qt::PointingHandCursor;
}

void NoteBlocksItem::wheelEvent(QWheelEvent* event)
{
    const QPointF d = wheel_delta(*event);
    if (event->modifiers() & Qt::ControlModifier) {
        // The request carries the factor in single precision.
        const double factor = daw::wheel_zoom_factor(d.y());
        if (factor != 1) Q_EMIT zoomRequested(static_cast<float>(factor));
    } else if (event->modifiers() & Qt::ShiftModifier) {
        Q_EMIT scrollRequested(daw::wheel_step(d.x()), 0);
    } else {
        Q_EMIT scrollRequested(0, daw::wheel_step(d.y()));
    }
}

}  // namespace zorvi
