/*
 * Validates UTF-8 and trims Unicode white space, both through one strict decoder, decode_at.
 * Trimming works forwards from the start, then backwards from the end, and returns a view into the
 * caller's bytes, so these must outlive the result.
 */
#include "text_rules.hpp"

#include <cstdint>
#include <optional>

namespace zorvi {
namespace {

struct Decoded {
    char32_t code = 0;
    std::size_t size = 0;
};

// The code point starting at `pos`, or nothing for a malformed sequence.
std::optional<Decoded> decode_at(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t size = 0;
    char32_t code = 0;
    char32_t min = 0;
    // `min` is the smallest code point that needs this length. The bytes C0 AF decode to 0x2F,
    // below 0x80, and are refused as overlong.
    if ((lead & 0xE0) == 0xC0) {
        size = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads the continuation bytes without a bounds check.
    if (pos + size > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        // Each byte adds six bits: E2 80 83 goes 0x2, 0x80, 0x2003.
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Decoded{code, size};
}

bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Where the code point that ends just before `end` begins (continuation bytes skipped back).
std::size_t start_of_last(std::string_view text, std::size_t end) {
    // `end` must be above 0. The search goes back four bytes at most, the longest sequence.
    std::size_t pos = end - 1;
    while (pos > 0 && end - pos < 4 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = decode_at(text, pos);
        if (!decoded) return false;
        pos += decoded->size;
    }
    return true;
}

std::string_view trim_unicode_space(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size()) {
        const auto decoded = decode_at(text, first);
        if (!decoded || !is_space(decoded->code)) break;
        first += decoded->size;
    }
    std::size_t end = text.size();
    while (end > first) {
        const std::size_t start = start_of_last(text, end);
        // A stray continuation byte can lead the search back into the space already trimmed: in E2
        // 80 83 80, `first` is 3 but `start` is 0. The stray byte stays as text.
        if (start < first) break;
        const auto decoded = decode_at(text, start);
        // The character must end exactly at `end`. In "a", 20, 80 the space ends one byte early,
        // so nothing is trimmed.
        if (!decoded || start + decoded->size != end || !is_space(decoded->code)) break;
        end = start;
    }
    return text.substr(first, end - first);
}

}  // namespace zorvi
