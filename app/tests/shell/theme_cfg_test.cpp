// "theme.cfg": what any content gives, the round trip, and the cursor set that goes with a theme.
#include "shell/theme_cfg.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
    // The folder is made when missing (the first choice kept under ~/.config).
    EXPECT_TRUE(write_theme_cfg(tree.root() / "missing" / "zorvi-studio" / "theme.cfg", 3));
    EXPECT_EQ(read_theme_cfg(tree.root() / "missing" / "zorvi-studio" / "theme.cfg"), 3);
    // A file where the folder would be: not kept, and said so.
    tree.file("blocked");
    EXPECT_FALSE(write_theme_cfg(tree.root() / "blocked" / "theme.cfg", 3));
}

// Beside a writable executable's folder (a build run from its folder), else under the user's
// configuration folder, which once written is read first on later starts.
TEST(ThemeCfg, IsKeptBesideAWritableExecutableElseInTheUsersConfigFolder)
{
    struct Case {
        const char* name;
        bool writable;
        const char* xdg;  // a folder of the tree; null: unset
        const char* home;
        std::vector<const char*> existing;  // files made before the call
        const char* read;                   // relative to the root
        const char* write;
    };
    const std::vector<Case> cases{
        {"a writable folder", true, "xdg", "home", {}, "bin/theme.cfg", "bin/theme.cfg"},
        {"a writable folder keeps its own file over the user's",
         true,
         "xdg",
         "home",
         {"bin/theme.cfg", "xdg/zorvi-studio/theme.cfg"},
         "bin/theme.cfg",
         "bin/theme.cfg"},
        {"read-only, XDG_CONFIG_HOME set", false, "xdg", "home", {}, "bin/theme.cfg", "xdg/zorvi-studio/theme.cfg"},
        {"read-only, XDG_CONFIG_HOME unset",
         false,
         nullptr,
         "home",
         {},
         "bin/theme.cfg",
         "home/.config/zorvi-studio/theme.cfg"},
        {"read-only, XDG_CONFIG_HOME empty",
         false,
         "",
         "home",
         {},
         "bin/theme.cfg",
         "home/.config/zorvi-studio/theme.cfg"},
        {"read-only, XDG_CONFIG_HOME relative",
         false,
         "./xdg",
         "home",
         {},
         "bin/theme.cfg",
         "home/.config/zorvi-studio/theme.cfg"},
        {"read-only, the user's file read first",
         false,
         "xdg",
         "home",
         {"bin/theme.cfg", "xdg/zorvi-studio/theme.cfg"},
         "xdg/zorvi-studio/theme.cfg",
         "xdg/zorvi-studio/theme.cfg"},
        {"read-only, the user's file under HOME read first",
         false,
         nullptr,
         "home",
         {"home/.config/zorvi-studio/theme.cfg"},
         "home/.config/zorvi-studio/theme.cfg",
         "home/.config/zorvi-studio/theme.cfg"},
        {"read-only, a file beside only is read",
         false,
         "xdg",
         "home",
         {"bin/theme.cfg"},
         "bin/theme.cfg",
         "xdg/zorvi-studio/theme.cfg"},
        {"read-only, neither variable usable", false, nullptr, nullptr, {}, "bin/theme.cfg", "bin/theme.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempTree tree;
        for (const char* f : c.existing) tree.file(f);
        // Values are folders of the tree, except an empty one and "./…", a relative path, passed as they are.
        const auto in_tree = [&](const char* p) -> std::string {
            if (p == nullptr) return {};
            const std::string value(p);
            return value.empty() || value.starts_with("./") ? value : tree.path(value);
        };
        const std::string xdg = in_tree(c.xdg);
        const std::string home = in_tree(c.home);
        const ThemeCfgPlace place = theme_cfg_place(tree.root() / "bin", c.writable, c.xdg ? xdg.c_str() : nullptr,
                                                    c.home ? home.c_str() : nullptr);
        EXPECT_EQ(place.read, tree.root() / c.read);
        EXPECT_EQ(place.write, tree.root() / c.write);
    }
}

TEST(ThemeCfg, TheRunningProgramsWritableFolderKeepsItBeside)
{
    // The test's own folder in the build is writable: the file beside it, as for the program run from its build.
    const std::filesystem::path exe_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(theme_cfg_place().read, exe_dir / "theme.cfg");
    EXPECT_EQ(theme_cfg_place().write, exe_dir / "theme.cfg");
}

}  // namespace
}  // namespace zorvi
