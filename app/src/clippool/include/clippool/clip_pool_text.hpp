#pragma once
// The clip pool's row texts. A clip row reads "Pos " + its start + "  ·  Len " + its length (two
// spaces, a middle dot, two spaces); a pattern row, which has no position, "Len " + its length.
//
// A number is the interface's single-precision value rounded to one decimal, halves away from zero
// (round(v × 10) / 10 worked out in double precision from the float, so 0.15f, stored just above
// 0.15, reads 0.2), then written in the shortest form (4, not 4.0; 2.3) with the caller's decimal
// separator. A zero that rounds from a negative value reads "0". What is not a number reads "NaN".
//
// A pattern's length is its entry in the lengths list; a pattern past the end of that list reads 4.
//
// `ClipPoolText` is the markup's face of it: one instance per window engine, stateless.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

std::string pool_number_text(float value, std::string_view separator = ".");
std::string pool_info_text(std::string_view position, std::string_view length);
// `length`: the pattern's entry of the lengths list, none when the list has no entry for it.
std::string pattern_length_text(std::optional<float> length, std::string_view separator = ".");

class ClipPoolTextFormatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClipPoolText)
    QML_SINGLETON

public:
    explicit ClipPoolTextFormatter(QObject* parent = nullptr) : QObject(parent) {}

    // `value` is taken to single precision first, as the interface stores it.
    Q_INVOKABLE QString number(double value, const QString& separator = QStringLiteral(".")) const;
    Q_INVOKABLE QString info(const QString& position, const QString& length) const;
    // Row `index` of a lengths list with `count` rows, whose entry there is `value` (a missing or
    // unreadable entry counts as 0).
    Q_INVOKABLE QString patternLength(int count, int index, const QVariant& value,
                                      const QString& separator = QStringLiteral(".")) const;
};

}  // namespace zorvi
