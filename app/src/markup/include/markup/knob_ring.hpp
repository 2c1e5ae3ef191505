#pragma once
// `KnobRing`: the ring of 48 dots around a knob's body, lit up to the value, drawn by one item. Dot 0 sits
// down-left, dot 47 down-right, dots 23 and 24 either side of the top, on a 270° arc of radius
// 0.42 × `dialSize` about (width / 2, dialSize / 2); each dot is a disc 0.1 × `dialSize` across (at least
// 1 px). A dot lights from the start of the arc up to `value`, or, `bipolar`, from the arc's middle (0.5)
// towards the value, so that a centred value lights nothing. One item draws the ring, so a dial costs the
// window one item, not one a dot.

#include "markup/drawing_inputs.hpp"

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class KnobRingItem : public QQuickPaintedItem, public DrawingInputs<KnobRingItem> {
    Q_OBJECT
    QML_NAMED_ELEMENT(KnobRing)
    Q_PROPERTY(qreal dialSize READ dialSize WRITE setDialSize NOTIFY changed)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(bool bipolar READ bipolar WRITE setBipolar NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal dotSize READ dotSize NOTIFY changed)

public:
    explicit KnobRingItem(QQuickItem* parent = nullptr);

    qreal dialSize() const { return dial_size_; }
    void setDialSize(qreal size) { set_input(dial_size_, size, &KnobRingItem::changed); }
    qreal value() const { return value_; }
    void setValue(qreal value) { set_input(value_, value, &KnobRingItem::changed); }
    bool bipolar() const { return bipolar_; }
    void setBipolar(bool bipolar) { set_input(bipolar_, bipolar, &KnobRingItem::changed); }
    QColor color() const { return color_; }
    void setColor(const QColor& color) { set_input(color_, color, &KnobRingItem::changed); }
    qreal dotSize() const;

    // Whether dot `dot` (0 … 47) is drawn at the present value; false outside the ring.
    bool is_lit(int dot) const;
    // The centre of dot `dot` in the item's coordinates.
    QPointF dot_centre(int dot) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    qreal dial_size_ = 36;
    qreal value_ = 0.5;
    bool bipolar_ = false;
    QColor color_;
};

}  // namespace zorvi
