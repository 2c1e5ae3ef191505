// "theme.cfg": what any content gives, the round trip, and the cursor set that goes with a theme.
#include "shell/theme_cfg.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace zorvi {
namespace {

void write_raw(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_raw(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ThemeCfg, ContentsGiveAValidTheme)
{
    struct Case {
        std::string content;
        std::int32_t theme;
        bool dark;
    };
    const Case cases[] = {
        {" 4\n", 4, false},
        {"+2", 2, false},
        {"-3", 0, false},
        {"12", 6, true},  // clamped before use: "Paper" shows with its own cursors
        {"6", 6, true},
        {"\u00a05\u2003", 5, false},
        {"4 5", 0, false},
        {"dark", 0, false},
        {"", 0, false},
        {"   ", 0, false},
        {"+", 0, false},
        {"+-1", 0, false},
        {"99999999999", 0, false},
        {"2147483647", 6, true},
        {"-2147483648", 0, false},
        {"3\xff", 0, false},  // not UTF-8
        {std::string("3\0", 2), 0, false},
    };
    test::TempTree tree;
    const auto path = tree.root() / "theme.cfg";
    for (const Case& c : cases) {
        write_raw(path, c.content);
        const ThemeChoice choice = choose_theme(read_theme_cfg(path).value_or(0));
        EXPECT_EQ(choice.index, c.theme) << c.content;
        EXPECT_EQ(choice.dark_cursors, c.dark) << c.content;
    }
    EXPECT_EQ(parse_theme_value("2147483648"), std::nullopt);
    EXPECT_EQ(parse_theme_value("-2147483648"), INT32_MIN);
}

TEST(ThemeCfg, MissingOrUnreadableGivesNothing)
{
    test::TempTree tree;
    EXPECT_EQ(read_theme_cfg(tree.root() / "theme.cfg"), std::nullopt);
    EXPECT_EQ(read_theme_cfg(tree.folder("theme.cfg")), std::nullopt);  // a folder of that name
}

TEST(ThemeCfg, WrittenAsBareDigitsAndReadBack)
{
    test::TempTree tree;
    const auto path = tree.root() / "theme.cfg";
    for (const std::int32_t value : {6, 2, 0, -7}) {
        write_theme_cfg(path, value);
        EXPECT_EQ(read_raw(path), std::to_string(value));
        EXPECT_EQ(read_theme_cfg(path), value);
    }
    write_theme_cfg(tree.root() / "missing" / "theme.cfg", 3);  // a failure is silent
    EXPECT_FALSE(std::filesystem::exists(tree.root() / "missing"));
}

TEST(ThemeCfg, LivesBesideTheExecutable)
{
    EXPECT_EQ(theme_cfg_path().filename(), "theme.cfg");
    EXPECT_EQ(theme_cfg_path().parent_path(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace zorvi
