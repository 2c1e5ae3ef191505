/*
 * Converts between the markup's QString values and the std::string functions of
 * widgets/number_text.hpp, which do the rounding and the parsing.
 */
#include "markup/number_text_qml.hpp"

#include "widgets/number_text.hpp"

#include <limits>

namespace zorvi {
namespace {
QString text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QString NumberTextFormatter::whole(double value) const { return text(whole_text(value, NegativeZero::Drop)); }

QString NumberTextFormatter::shortest(double value, const QString& separator) const
{
    return text(shortest_text(value, separator.toStdString()));
}

QString NumberTextFormatter::fixedEven(double value, int decimals, const QString& separator) const
{
    return text(fixed_text(value, decimals, Ties::Even, separator.toStdString()));
}

double NumberTextFormatter::typed(const QString& text) const
{
    // Text that does not parse gives NaN, which is unequal even to itself, so a caller must test
    // for it with isNaN.
    return typed_number(text.toStdString()).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace zorvi
