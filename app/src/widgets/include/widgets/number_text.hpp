// Numbers as the panels' readouts write them. JavaScript's own rounding and number-to-text differ
// from the interface's rules (Math.round takes halves up, toFixed rounds the decimal text, String()
// switches to exponents), so every readout goes through these.
//
// - Whole numbers round halves away from zero (2.5 → 3, −2.5 → −3). A negative value that rounds to
//   zero is −0, and a readout built from a signed product writes it "-0".
// - The shortest form is the interface's plain number-to-text: a value below 2^24 in magnitude is taken
//   to single precision (the precision the interface stores its numbers in) and written with the
//   fewest digits that read back as that float; larger values, beyond which a float would no longer
//   hold every whole number, use the double's shortest digits. No exponent, no trailing zeros, no
//   grouping: 4, 2.5, 0.0000001, 100000000000000000000.
// - A fixed count of decimals is rounded from the exact binary value, so 2.675 (stored as
//   2.67499999…) gives 2.67 either way; only a value that is exactly half-way (0.0625 to three
//   decimals) goes to the even digit (0.062) or away from zero (0.063), as asked.
// - What is not a number reads "NaN", infinities "inf" and "-inf": a readout never shows a made-up
//   figure for them, and never fails.
//
// The decimal separator is a point unless the caller passes another (the locale's, where a readout
// follows it).
//
// Typed numbers follow one rule in every field that takes one (the tempo, the dB fields): decimal
// digits with an optional sign and at most one separator, a point or a comma whatever the locale, so
// "95,5" and "95.5" are the same tempo everywhere. Nothing else is a number: no exponent, no
// hexadecimal ("0x20"), no grouping, no "inf" or "nan".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

enum class NegativeZero { Keep, Drop };
enum class Ties { AwayFromZero, Even };

// To the nearest whole number, halves away from zero; the sign of a zero result is kept.
double round_half_away(double value);

// `value` rounded halves away from zero, written as plain decimal digits without a point: "12", "-3".
// With NegativeZero::Keep a negative value that rounds to zero reads "-0".
std::string whole_text(double value, NegativeZero negative_zero);

// The interface's shortest decimal form (see above): "4", "-3.5", "0.3".
std::string shortest_text(double value, std::string_view separator = ".");

// `value` with exactly `decimals` digits after the separator (0 … 20; 0 writes no separator),
// rounded from its exact value. A negative value that rounds to zero keeps its sign ("-0.0").
std::string fixed_text(double value, int decimals, Ties ties, std::string_view separator = ".");

// The number typed in a field, read by the rule above after trimming surrounding spaces: "-6,5" is
// -6.5, "12." and ".5" are 12 and 0.5. Nothing for any other text, and for digits too many for a
// finite double.
std::optional<double> typed_number(std::string_view text);

}  // namespace zorvi
