#pragma once
// `HeaderLayout`, the markup's face of the header bar's rows (header/header_layout.hpp): one instance per
// window engine, stateless. The header bar binds every child's place to one solve.

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class HeaderLayoutSolver : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeaderLayout)
    QML_SINGLETON

public:
    explicit HeaderLayoutSolver(QObject* parent = nullptr) : QObject(parent) {}

    // `labelWidths`: the seven text-button labels' natural widths; `transport`: the transport bar's
    // own cell {min, preferred, max, stretch}. Gives lists of {pos, size}: main, mainCross, logo,
    // logoCross, menu, edit, undoPair, togglePair, windowButtons; the title's width as shown
    // (titleShown) and how many menu buttons are (menusShown); and the header's own cells, along and
    // across.
    Q_INVOKABLE QVariantMap solve(double width, double titleWidth, double titleHeight, const QVariant& labelWidths,
                                  const QVariant& transport) const;
    // A text button's width for a label of this natural width.
    Q_INVOKABLE double textButtonWidth(double labelWidth) const;
};

}  // namespace zorvi
