#include "explorer/file_size_text.hpp"

#include <cmath>
#include <limits>

namespace zorvi {

std::string file_size_text(std::int64_t bytes, bool is_drive)
{
    if (bytes <= 0) return is_drive ? "Drive" : "\u2014";
    if (bytes < 1024) return std::to_string(bytes) + " B";
    if (bytes < 1048576) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes / 1048576) + " MB";
}

QString FileSizeTextFormatter::of(double bytes, bool isDrive) const
{
    // 2^63 is the first double past the int64 range; the conversion below it is exact for whole sizes.
    constexpr double past_int64 = 9223372036854775808.0;
    std::int64_t whole = 0;
    if (bytes >= past_int64)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (bytes > 0)  // NaN and negatives stay 0
        whole = static_cast<std::int64_t>(std::floor(bytes));
    return QString::fromStdString(file_size_text(whole, isDrive));
}

}  // namespace zorvi
