#include "base/text_rules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvi {
namespace {

TEST(TextRules, TrimsUnicodeSpaceOnly)
{
    EXPECT_EQ(trim_unicode_space(" \t\n kick \u00a0\u2029"), "kick");
    EXPECT_EQ(trim_unicode_space("\u3000"), "");
    EXPECT_EQ(trim_unicode_space("a b"), "a b");
    EXPECT_EQ(trim_unicode_space("\xff "), "\xff");  // a broken byte is text
    EXPECT_EQ(trim_unicode_space(" \x85"), "\x85");  // a lone continuation byte, not U+0085
}

}  // namespace
}  // namespace zorvi
