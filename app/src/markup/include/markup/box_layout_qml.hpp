#pragma once
// `BoxLayout`, the markup's face of the box layout solver (widgets/box_layout.hpp): one instance per window
// engine, stateless. A cell is a JavaScript object {min, preferred, max, stretch} (missing fields:
// min 0, preferred = min, max none, stretch 0; {fixed: n} is min = preferred = max = n); a span
// comes back as {pos, size}. A panel binds its children's x and width to the spans of one solve.

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "widgets/box_layout.hpp"

namespace zorvi {

// The conversions between the markup's cell and span objects and the solver's, for the other
// services that solve rows of their own (the header bar's).
BoxCell box_cell_from_variant(const QVariant& value);
QVariantMap box_span_to_variant(BoxSpan span);
QVariantMap box_cell_to_variant(const BoxCell& cell);

class BoxLayoutSolver : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoxLayout)
    QML_SINGLETON

public:
    // Along the axis all five apply; across it SpaceBetween places like Start.
    enum Alignment { Stretch, Start, Center, End, SpaceBetween };
    Q_ENUM(Alignment)

    explicit BoxLayoutSolver(QObject* parent = nullptr) : QObject(parent) {}

    // One {pos, size} per cell, in cell order.
    Q_INVOKABLE QVariantList solve(const QVariantList& cells, double available, double spacing = 0,
                                   double paddingStart = 0, double paddingEnd = 0, int alignment = Stretch) const;
    // One cell across a layout of size `available`: {pos, size}.
    Q_INVOKABLE QVariantMap cross(const QVariant& cell, double available, double paddingStart = 0,
                                  double paddingEnd = 0, int alignment = Center) const;
    // What the layout asks of its parent along its axis and across it: {min, preferred, max, stretch},
    // max Infinity when there is none; usable as a cell of the parent layout.
    Q_INVOKABLE QVariantMap info(const QVariantList& cells, double spacing = 0, double paddingStart = 0,
                                 double paddingEnd = 0, int alignment = Stretch) const;
};

}  // namespace zorvi
