#include <daw/core/utf8_lower.hpp>

#include "unicode_lower_table.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace daw {

namespace {

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;
constexpr char32_t kFinalSigma = 0x03C2;
constexpr char32_t kCapitalIWithDot = 0x0130;
constexpr char32_t kCombiningDotAbove = 0x0307;
constexpr char32_t kInvalid = 0xFFFFFFFF;  // marks a byte that is not part of a valid sequence

// One decoded unit of the input: a code point, or a stray byte kept as it was.
struct Unit {
    char32_t cp;
    unsigned char byte;
};

template <typename Range>
const Range* find_range(std::span<const Range> table, char32_t cp) {
    auto it = std::upper_bound(table.begin(), table.end(), cp,
                               [](char32_t value, const Range& range) { return value < range.first; });
    if (it == table.begin()) return nullptr;
    --it;
    return cp <= it->last ? &*it : nullptr;
}

bool in_ranges(std::span<const unicode::CodeRange> table, char32_t cp) {
    return cp != kInvalid && find_range(table, cp) != nullptr;
}

bool case_ignorable(char32_t cp) {
    return in_ranges({unicode::kCaseIgnorable, unicode::kCaseIgnorableCount}, cp);
}

bool cased(char32_t cp) { return in_ranges({unicode::kCased, unicode::kCasedCount}, cp); }

char32_t simple_lower(char32_t cp) {
    const unicode::LowerRun* run = find_range(std::span{unicode::kLowerRuns, unicode::kLowerRunCount}, cp);
    if (run == nullptr || (cp - run->first) % run->stride != 0) return cp;
    return static_cast<char32_t>(static_cast<std::int64_t>(cp) + run->delta);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. A byte that does not start a valid
// sequence becomes a unit of its own and is copied through.
std::vector<Unit> decode(std::string_view text) {
    std::vector<Unit> units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            units.push_back({kInvalid, lead});
            ++i;
            continue;
        }
        bool valid = i + extra < text.size();  // the whole sequence is there
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        if (valid && extra > 0 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            units.push_back({kInvalid, lead});
            ++i;
            continue;
        }
        units.push_back({cp, 0});
        i += extra + 1;
    }
    return units;
}

void encode(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Final_Sigma: a cased letter before the sigma (case-ignorable characters between are skipped) and no cased
// letter after it (likewise skipping case-ignorable ones).
bool is_final_sigma(const std::vector<Unit>& units, std::size_t at) {
    std::size_t j = at;
    while (j > 0 && case_ignorable(units[j - 1].cp)) --j;
    if (j == 0 || !cased(units[j - 1].cp)) return false;
    std::size_t k = at + 1;
    while (k < units.size() && case_ignorable(units[k].cp)) ++k;
    return k == units.size() || !cased(units[k].cp);
}

}  // namespace

std::string utf8_to_lower(std::string_view text) {
    const std::vector<Unit> units = decode(text);
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t cp = units[i].cp;
        if (cp == kInvalid) {
            out += static_cast<char>(units[i].byte);
        } else if (cp == kCapitalSigma) {
            encode(out, is_final_sigma(units, i) ? kFinalSigma : kSmallSigma);
        } else if (cp == kCapitalIWithDot) {
            encode(out, U'i');
            encode(out, kCombiningDotAbove);
        } else {
            encode(out, simple_lower(cp));
        }
    }
    return out;
}

}  // namespace daw
