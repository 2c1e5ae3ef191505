// UTF-8 text: full Unicode lower-casing (expected strings come from a reference implementation) and validity.
#include <daw/core/utf8.hpp>
#include <daw/core/utf8_lower.hpp>

#include <gtest/gtest.h>

namespace daw {
namespace {

struct Case {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string input;
    std::string expected;
};

class Utf8Lower : public testing::TestWithParam<Case> {};

TEST_P(Utf8Lower, MatchesTheReference) { EXPECT_EQ(utf8_to_lower(GetParam().input), GetParam().expected); }

// A sigma becomes "ς" when a letter comes before it and none follows. Combining marks, apostrophes
// and dots are looked through, so the W after the dot in "ΟΔΟΣ.WAV" keeps "σ", while a slash ends
// the word. Lengths can change: "İ" takes two bytes, its result three. Some byte strings are split
// in two because a hex escape swallows every hex digit after it, and "\xFFB" would be read as one
// escape.
INSTANTIATE_TEST_SUITE_P(
    Mappings, Utf8Lower,
    testing::Values(Case{"ascii", "Kick_01.WAV", "kick_01.wav"}, Case{"ascii_edges", "@AZ[`az{~\x7F", "@az[`az{~\x7F"},
                    Case{"already_lower", "straße ǆ ω", "straße ǆ ω"}, Case{"latin1", "ÁÉÎÕÜÇÑÞ", "áéîõüçñþ"},
                    Case{"latin_extended_pairs", "ĀĂĄŁŻŸ", "āăąłżÿ"}, Case{"titlecase_digraph", "ǅǱ", "ǆǳ"},
                    Case{"capital_sharp_s", "ẞ", "ß"}, Case{"greek_and_cyrillic", "ΑΒΓ ЖЯЁ", "αβγ жяё"},
                    Case{"armenian_georgian_cherokee", "ԱᲐᎠ", "աაꭰ"},
                    Case{"symbols_with_case", "ΩKⅫⒶＡ", "ωkⅻⓐａ"},  // ohm, kelvin, roman twelve, circled A, fullwidth A
                    Case{"four_byte_scripts", "\xF0\x90\x90\x80\xF0\x9E\xA4\x80", "\xF0\x90\x90\xA8\xF0\x9E\xA4\xA2"},
                    Case{"dotted_capital_i_grows", "İx", "i\xCC\x87x"}, Case{"greek_iota_subscript", "ῼ", "ῳ"},
                    Case{"sigma_final_at_end", "ΟΔΟΣ", "οδος"}, Case{"sigma_final_before_slash", "ΟΔΟΣ/", "οδος/"},
                    Case{"sigma_not_final_before_letter_after_dot", "ΟΔΟΣ.WAV", "οδοσ.wav"},
                    Case{"sigma_alone", "Σ", "σ"}, Case{"sigma_first", "ΣΑ", "σα"},
                    Case{"sigma_after_combining_mark", "Α\xCC\x81Σ", "α\xCC\x81ς"},
                    Case{"sigma_before_combining_mark", "ΑΣ\xCC\x81", "ας\xCC\x81"},
                    Case{"sigma_before_mark_then_letter", "ΑΣ\xCC\x81Β", "ασ\xCC\x81β"},
                    Case{"sigma_after_apostrophe", "Ά'Σ", "ά'ς"},
                    Case{"invalid_byte_passes_through",
                         "A\xFF"
                         "B",
                         "a\xFF"
                         "b"},
                    Case{"truncated_sequence_passes_through", "A\xC3", "a\xC3"},
                    Case{"overlong_slash_passes_through",
                         "\xC0\xAF"
                         "A",
                         "\xC0\xAF"
                         "a"},
                    Case{"encoded_surrogate_passes_through", "\xED\xA0\x80Z", "\xED\xA0\x80z"}, Case{"empty", "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace daw

namespace daw {
namespace {

TEST(Utf8, ValidTextAndTheFormsThatAreNot)
{
    // The empty string counts as valid, and U+10FFFF is the last code point there is.
    for (const char* good : {"", "abc", "Removível", "\u3000", "\U0010FFFF"}) EXPECT_TRUE(valid_utf8(good)) << good;
    // a stray byte, an overlong "/", a surrogate, past U+10FFFF, cut short
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        // PrintToString escapes the bytes, which would be unreadable if streamed raw into the
        // failure message.
        EXPECT_FALSE(valid_utf8(bad)) << testing::PrintToString(bad);
    }
    std::string out;
    // The four code points take one, two, three and four bytes in UTF-8, so each encoded length is
    // written once. All go into the same string, so the comparison also fails if a call overwrites
    // what came before instead of appending to it.
    for (char32_t cp : {U'a', U'\u00e9', U'\u3000', U'\U0010FFFF'}) append_utf8(out, cp);
    EXPECT_EQ(out, "a\u00e9\u3000\U0010FFFF");
}

}  // namespace
}  // namespace daw
