#include "shell/theme_cfg.hpp"

#include "base/text_rules.hpp"

#include <daw/core/utf8.hpp>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <system_error>

namespace zorvi {

std::filesystem::path theme_cfg_path()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "theme.cfg";
    return exe.parent_path() / "theme.cfg";
}

std::optional<std::int32_t> parse_theme_value(std::string_view text)
{
    if (!daw::valid_utf8(text)) return std::nullopt;
    std::string_view rest = trim_unicode_space(text);
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;  // stops before int64 could overflow
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> read_theme_cfg(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // The file holds a few characters; anything large is not ours and no number anyway.
    std::string text;
    text.resize(4096);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() == 4096) return std::nullopt;
    return parse_theme_value(text);
}

void write_theme_cfg(const std::filesystem::path& path, std::int32_t value)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return;
    file << value;
}

std::int32_t clamp_theme_index(std::int64_t index)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, 0, kThemeCount - 1));
}

ThemeChoice choose_theme(std::int64_t requested)
{
    const std::int32_t clamped = clamp_theme_index(requested);
    return {clamped, clamped == kDarkCursorTheme};
}

}  // namespace zorvi
