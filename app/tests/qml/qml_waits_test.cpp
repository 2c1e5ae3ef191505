// Every wait of the markup tests (tryVerify, tryCompare) names a deadline, and a generous one: the deadline only
// ends a wait that failed, and Qt's default, or anything near it, fails healthy tests on a loaded two-core machine,
// where a window's first frame alone can take that long. The waits are found in every tst_*.qml of the markup tests.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The least deadline a markup test's wait may name, in milliseconds.
constexpr long long kLeastDeadline = 30000;

struct Wait {
    std::string call;
    std::size_t line = 0;
    std::vector<std::string> args;  // trimmed, as written
};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$'; }

// The calls of `names` in a QML file's script, with their arguments split at the commas of the call itself
// (not those inside a nested call, a literal or a string), comments skipped.
std::vector<Wait> waits_in(const std::string& text, const std::vector<std::string_view>& names)
{
    std::vector<Wait> found;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            --i;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            const auto end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i) line += text[i] == '\n' ? 1 : 0;
            --i;
            continue;
        }
        if (c == '"' || c == '\'' || c == '`') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\') ++i;
                if (i < text.size() && text[i] == '\n') ++line;
            }
            continue;
        }
        if (i > 0 && name_char(text[i - 1])) continue;
        for (const std::string_view name : names) {
            if (text.compare(i, name.size(), name) != 0 || i + name.size() >= text.size() ||
                text[i + name.size()] != '(')
                continue;
            Wait wait{std::string(name), line, {}};
            int depth = 0;
            std::size_t arg_start = i + name.size() + 1;
            std::size_t j = arg_start;
            for (; j < text.size(); ++j) {
                const char d = text[j];
                if (d == '"' || d == '\'' || d == '`') {
                    for (++j; j < text.size() && text[j] != d; ++j) {
                        if (text[j] == '\\') ++j;
                    }
                } else if (d == '(' || d == '[' || d == '{') {
                    ++depth;
                } else if ((d == ')' || d == ']' || d == '}') && depth > 0) {
                    --depth;
                } else if (d == ')' || (d == ',' && depth == 0)) {
                    wait.args.push_back(trimmed(std::string_view(text).substr(arg_start, j - arg_start)));
                    arg_start = j + 1;
                    if (d == ')') break;
                }
            }
            found.push_back(std::move(wait));
        }
    }
    return found;
}

// What is wrong with a wait's deadline: nothing (empty), or why it is too tight.
std::string tight(const Wait& wait)
{
    const std::size_t at = wait.call == "tryVerify" ? 1 : 3;  // tryCompare(object, property, value, deadline)
    if (wait.args.size() <= at) return "names no deadline (Qt's default is short)";
    const std::string& given = wait.args[at];
    if (given.empty() || given.find_first_not_of("0123456789") != std::string::npos)
        return "names its deadline as \"" + given + "\", not in milliseconds";
    if (std::stoll(given) < kLeastDeadline) return "waits only " + given + " ms";
    return {};
}

TEST(MarkupTestWaits, TheParserFindsEveryWaitAndItsDeadline)
{
    const std::string text =
        "tryVerify(() => a(1, [2, 3]) > 0)\n"
        "// tryVerify(() => commented, 10)\n"
        "tryCompare(o, \"p, q\", { a: 1, b: 2 }, 30000, `at ${x}, y`)\n"
        "const s = \"tryVerify(() => quoted, 1)\"\n"
        "testCase.tryVerify(() => b,\n"
        "    2000, \"msg\")\n"
        "mytryVerify(() => c, 10)\n";
    const std::vector<Wait> waits = waits_in(text, {"tryVerify", "tryCompare"});
    ASSERT_EQ(waits.size(), 3u);
    EXPECT_EQ(waits[0].line, 1u);
    EXPECT_EQ(waits[0].args, (std::vector<std::string>{"() => a(1, [2, 3]) > 0"}));
    EXPECT_EQ(tight(waits[0]), "names no deadline (Qt's default is short)");
    EXPECT_EQ(waits[1].line, 3u);
    EXPECT_EQ(waits[1].args.size(), 5u);
    EXPECT_EQ(tight(waits[1]), "");
    EXPECT_EQ(waits[2].line, 5u);
    EXPECT_EQ(tight(waits[2]), "waits only 2000 ms");
}

TEST(MarkupTestWaits, EveryWaitHasAGenerousDeadline)
{
    std::size_t files = 0;
    std::size_t waits = 0;
    std::ostringstream offenders;
    for (const auto& entry : fs::recursive_directory_iterator(ZORVI_QML_TESTS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind("tst_", 0) != 0 || entry.path().extension() != ".qml") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Wait& wait : waits_in(text, {"tryVerify", "tryCompare"})) {
            ++waits;
            if (const std::string why = tight(wait); !why.empty())
                offenders << fs::relative(entry.path(), ZORVI_QML_TESTS_DIR).string() << ':' << wait.line << ": "
                          << wait.call << ' ' << why << '\n';
        }
    }
    ASSERT_GT(files, 0u) << "no markup tests found in " << ZORVI_QML_TESTS_DIR;
    ASSERT_GT(waits, 0u);
    EXPECT_EQ(offenders.str(), "");
}

}  // namespace
