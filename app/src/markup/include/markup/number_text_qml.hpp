#pragma once
// `NumberText`, the markup's face of the readout number rules (widgets/number_text.hpp): one instance per
// window engine, stateless. Readouts call these instead of Math.round, toFixed or String(). The texts
// take a point unless a separator is passed (a readout that follows the locale passes
// Qt.locale().decimalPoint). Typed fields read their text with `typed`.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class NumberTextFormatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NumberText)
    QML_SINGLETON

public:
    explicit NumberTextFormatter(QObject* parent = nullptr) : QObject(parent) {}

    // Rounded halves away from zero, without a point; whole(-0.3) is "0".
    Q_INVOKABLE QString whole(double value) const;
    // The interface's shortest form: 4, 2.5, -3.5 (the value as a float below 2^24).
    Q_INVOKABLE QString shortest(double value, const QString& separator = QStringLiteral(".")) const;
    // Exactly `decimals` decimals rounded from the exact value; an exact half goes to the even digit.
    Q_INVOKABLE QString fixedEven(double value, int decimals, const QString& separator = QStringLiteral(".")) const;
    // The number typed in a field (decimal, a point or a comma as the separator); NaN for any other text.
    Q_INVOKABLE double typed(const QString& text) const;
};

}  // namespace zorvi
