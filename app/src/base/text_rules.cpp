/*
 * Trims Unicode white space from both ends of UTF-8 text and returns a view into the caller's
 * bytes, so nothing is copied. The front is decoded forwards, the back by stepping to the start of
 * its last code point. Bytes that do not decode end the trimming and stay.
 */
#include "base/text_rules.hpp"

#include <daw/core/utf8.hpp>

namespace zorvi {
namespace {

bool is_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Where the code point that ends just before `end` begins (continuation bytes skipped back).
std::size_t start_of_last(std::string_view text, std::size_t end)
{
    // `end` must be at least 1. The walk covers at most four bytes, the longest UTF-8 sequence.
    std::size_t pos = end - 1;
    while (pos > 0 && end - pos < 4 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text)
{
    std::size_t first = 0;
    for (std::size_t next = 0; next < text.size();) {
        char32_t code = 0;
        if (!daw::next_code_point(text, next, code) || !is_space(code)) break;
        first = next;
    }
    std::size_t end = text.size();
    while (end > first) {
        const std::size_t start = start_of_last(text, end);
        if (start < first) break;
        std::size_t next = start;
        char32_t code = 0;
        if (!daw::next_code_point(text, next, code) || next != end || !is_space(code)) break;
        end = start;
    }
    return text.substr(first, end - first);
}

}  // namespace zorvi
