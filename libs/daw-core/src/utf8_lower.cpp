#include <daw/core/utf8_lower.hpp>

#include <daw/core/utf8.hpp>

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
const Range* find_range(std::span<const Range> table, char32_t cp)
{
    auto it = std::upper_bound(table.begin(), table.end(), cp,
                               [](char32_t value, const Range& range) { return value < range.first; });
    if (it == table.begin()) return nullptr;
    --it;
    return cp <= it->last ? &*it : nullptr;
}

bool in_ranges(std::span<const unicode::CodeRange> table, char32_t cp)
{
    return cp != kInvalid && find_range(table, cp) != nullptr;
}

bool case_ignorable(char32_t cp) { return in_ranges({unicode::kCaseIgnorable, unicode::kCaseIgnorableCount}, cp); }

bool cased(char32_t cp) { return in_ranges({unicode::kCased, unicode::kCasedCount}, cp); }

char32_t simple_lower(char32_t cp)
{
    const unicode::LowerRun* run = find_range(std::span{unicode::kLowerRuns, unicode::kLowerRunCount}, cp);
    if (run == nullptr || (cp - run->first) % run->stride != 0) return cp;
    return static_cast<char32_t>(static_cast<std::int64_t>(cp) + run->delta);
}

// A byte that does not start a valid sequence becomes a unit of its own and is copied through.
std::vector<Unit> decode(std::string_view text)
{
    std::vector<Unit> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (next_code_point(text, i, cp)) {
            units.push_back({cp, 0});
        } else {
            units.push_back({kInvalid, static_cast<unsigned char>(text[i])});
            ++i;
        }
    }
    return units;
}

// Final_Sigma: a cased letter before the sigma (case-ignorable characters between are skipped) and no cased
// letter after it (likewise skipping case-ignorable ones).
bool is_final_sigma(const std::vector<Unit>& units, std::size_t at)
{
    std::size_t j = at;
    while (j > 0 && case_ignorable(units[j - 1].cp)) --j;
    if (j == 0 || !cased(units[j - 1].cp)) return false;
    std::size_t k = at + 1;
    while (k < units.size() && case_ignorable(units[k].cp)) ++k;
    return k == units.size() || !cased(units[k].cp);
}

}  // namespace

std::string utf8_to_lower(std::string_view text)
{
    // ASCII text, the most common by far (file names, searches), lower-cases byte by byte: no ASCII
    // character has any other mapping, and none takes part in the final-sigma rule.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    const std::vector<Unit> units = decode(text);
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t cp = units[i].cp;
        if (cp == kInvalid) {
            out += static_cast<char>(units[i].byte);
        } else if (cp == kCapitalSigma) {
            append_utf8(out, is_final_sigma(units, i) ? kFinalSigma : kSmallSigma);
        } else if (cp == kCapitalIWithDot) {
            append_utf8(out, U'i');
            append_utf8(out, kCombiningDotAbove);
        } else {
            append_utf8(out, simple_lower(cp));
        }
    }
    return out;
}

}  // namespace daw
