// The one conversion of a number to a 32-bit integer that the program uses wherever a figure becomes a
// count, an index or a readout field: truncated toward zero, held at the type's limits, NaN as 0. It
// stands in the lowest library, so that the piano roll's rules here and the application's number rules
// (app/src/base/timeline_numbers.hpp) are the same function.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace daw {

inline std::int32_t to_int_saturating(double x)
{
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (x <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

}  // namespace daw
