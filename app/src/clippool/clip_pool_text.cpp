/*
 * Builds the clip pool's number and label texts as standard strings, while the
 * ClipPoolTextFormatter methods convert to and from Qt types and narrow doubles to float before
 * calling those functions.
 */
#include "clippool/clip_pool_text.hpp"

#include "widgets/number_text.hpp"

namespace zorvi {

std::string pool_number_text(float value, std::string_view separator)
{
    const double tenths = round_half_away(static_cast<double>(value) * 10.0) / 10.0;
    // + 0.0 turns a negative zero into a plain one: -0.04 reads "0".
    return shortest_text(tenths + 0.0, separator);
}

std::string pool_info_text(std::string_view position, std::string_view length)
{
    std::string text;
    // An empty position drops the dot and its spaces too, so a length of "4" alone gives "Len 4".
    if (!position.empty()) {
        text.append("Pos ").append(position).append("  \u00b7  ");
    }
    return text.append("Len ").append(length);
}

std::string pattern_length_text(std::optional<float> length, std::string_view separator)
{
    return length ? pool_number_text(*length, separator) : "4";
}

QString ClipPoolTextFormatter::number(double value, const QString& separator) const
{
    return QString::fromStdString(pool_number_text(static_cast<float>(value), separator.toStdString()));
}

QString ClipPoolTextFormatter::info(const QString& position, const QString& length) const
{
    return QString::fromStdString(pool_info_text(position.toStdString(), length.toStdString()));
}

QString ClipPoolTextFormatter::patternLength(int count, int index, const QVariant& value,
                                             const QString& separator) const
{
    // Stays empty for an index outside the list: count 3 with index 3 reads "4". Index 2 with a
    // value that will not convert gets 0 and reads "0".
    std::optional<float> length;
    if (index >= 0 && index < count) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        length = ok ? static_cast<float>(v) : 0.0f;
    }
    return QString::fromStdString(pattern_length_text(length, separator.toStdString()));
}

}  // namespace zorvi
