#include "widgets/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zorvi {
namespace {

// Room for any double in fixed notation: 309 whole digits, a sign, the point and the decimals (the
// shortest form of the smallest float has 45 of them; fixed_text asks for at most 21).
using Buffer = std::array<char, 400>;

constexpr double kFloatWholeLimit = 16777216.0;  // 2^24: every whole number below it is a float
constexpr int kMostDecimals = 20;

std::string not_a_figure(double value)
{
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "inf" : "-inf";
}

template <class T, class... Format>
std::string chars(T value, Format... format)
{
    Buffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return std::string(buffer.data(), result.ptr);
}

std::string with_separator(std::string text, std::string_view separator)
{
    if (separator == ".") return text;
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

// Adds one unit in the last place to a string of digits (with perhaps a point among them).
void increment_last_digit(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.') continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| is exactly half-way between two neighbours `decimals` places after the point: then
// |value| × 2 × 10^decimals is an odd whole number, and since a double is a binary fraction that
// holds exactly when |value| × 2^(decimals + 1) is an odd whole number (the power of two is exact).
bool exact_tie(double value, int decimals) { return std::fmod(std::ldexp(std::fabs(value), decimals + 1), 2.0) == 1.0; }

}  // namespace

double round_half_away(double value) { return std::round(value); }

std::string whole_text(double value, NegativeZero negative_zero)
{
    const double whole = round_half_away(value);
    if (!std::isfinite(whole)) return not_a_figure(whole);
    if (whole == 0) return std::signbit(whole) && negative_zero == NegativeZero::Keep ? "-0" : "0";
    return chars(whole, std::chars_format::fixed, 0);
}

std::string shortest_text(double value, std::string_view separator)
{
    if (!std::isfinite(value)) return not_a_figure(value);
    if (std::fabs(value) < kFloatWholeLimit)
        return with_separator(chars(static_cast<float>(value), std::chars_format::fixed), separator);
    return with_separator(chars(value, std::chars_format::fixed), separator);
}

std::string fixed_text(double value, int decimals, Ties ties, std::string_view separator)
{
    if (!std::isfinite(value)) return not_a_figure(value);
    decimals = std::clamp(decimals, 0, kMostDecimals);
    if (!exact_tie(value, decimals)) return with_separator(chars(value, std::chars_format::fixed, decimals), separator);

    // A tie has at most decimals + 1 places, so this text is exact and ends in the 5 to settle.
    std::string text = chars(std::fabs(value), std::chars_format::fixed, decimals + 1);
    text.pop_back();
    const char last = text.back() == '.' ? text[text.size() - 2] : text.back();
    if (ties == Ties::AwayFromZero || (last - '0') % 2 == 1) increment_last_digit(text);
    if (text.back() == '.') text.pop_back();
    if (std::signbit(value)) text.insert(text.begin(), '-');
    return with_separator(std::move(text), separator);
}

std::optional<double> typed_number(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);

    std::string plain;  // the sign, the digits and a point: what from_chars reads
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') plain.push_back('-');
        ++at;
    }
    bool digits = false;
    bool separator = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            plain.push_back('.');
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zorvi
