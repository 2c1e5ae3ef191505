/*
 * Checks UTF-8 validation and the trimming of Unicode space, on well-formed text and on broken
 * bytes alike.
 */
#include "text_rules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvi {
namespace {

TEST(TextRules, ValidUtf8) {
    for (const char* good : {"", "abc", "Removível", "\u3000", "\U0010FFFF"}) EXPECT_TRUE(is_valid_utf8(good)) << good;
    // In order: a byte UTF-8 never uses, an overlong slash, the surrogate U+D800, a value past
    // U+10FFFF, and a sequence cut short.
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"})
        EXPECT_FALSE(is_valid_utf8(bad));
}

TEST(TextRules, TrimsUnicodeSpaceOnly) {
    EXPECT_EQ(trim_unicode_space(" \t\n kick \u00a0\u2029"), "kick");
    EXPECT_EQ(trim_unicode_space("\u3000"), "");
    EXPECT_EQ(trim_unicode_space("a b"), "a b");
    EXPECT_EQ(trim_unicode_space("\xff "), "\xff");  // a broken byte is text
    EXPECT_EQ(trim_unicode_space(" \x85"), "\x85");  // a lone continuation byte, not U+0085
}

}  // namespace
}  // namespace zorvi
