/*
 * Keeps the chosen theme as a decimal number in a small text file. theme_cfg_place picks the file,
 * read_theme_cfg and write_theme_cfg move the number, and choose_theme clamps it into the known
 * range. Failures come back as an empty value or false, not as exceptions from the file checks.
 */
#include "shell/theme_cfg.hpp"

#include "base/text_rules.hpp"

#include <daw/core/utf8.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zorvi {

// Returns the path to read, then the path to write. With a read-only program folder, no
// XDG_CONFIG_HOME and a HOME of /home/user, the write path lies under /home/user/.config.
ThemeCfgPlace theme_cfg_place(const std::filesystem::path& exe_dir, bool exe_dir_writable, const char* xdg_config_home,
                              const char* home)
{
    const std::filesystem::path beside = exe_dir / "theme.cfg";
    if (exe_dir_writable) return {beside, beside};
    // A relative or empty $XDG_CONFIG_HOME is ignored, as other desktop programs do, and ~/.config used instead.
    std::filesystem::path config;
    if (xdg_config_home != nullptr && std::filesystem::path(xdg_config_home).is_absolute()) {
        config = xdg_config_home;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        config = std::filesystem::path(home) / ".config";
    } else {
        return {beside, beside};
    }
    const std::filesystem::path kept = config / "zorvi-studio" / "theme.cfg";
    std::error_code error;
    // Until a copy exists in the user's folder, the one beside the program is read. A failed check
    // counts as not existing.
    return {std::filesystem::exists(kept, error) ? kept : beside, kept};
}

ThemeCfgPlace theme_cfg_place()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path() : exe.parent_path();
    // If the link could not be read, the folder is empty and the working directory is tested,
    // which matches the relative path "theme.cfg" that results.
    const bool writable = ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    return theme_cfg_place(folder, writable, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::optional<std::int32_t> parse_theme_value(std::string_view text)
{
    if (!daw::valid_utf8(text)) return std::nullopt;
    std::string_view rest = trim_unicode_space(text);
    const bool negative = !rest.empty() && rest.front() == '-';
    // One sign at most: in "+-5" the minus then fails the digit test, and a lone sign leaves
    // nothing to parse.
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // One above INT32_MAX is let through because "-2147483648" needs it; the check after the
        // sign is applied refuses the positive 2147483648.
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
    // A short file sets the eof and fail bits, which is normal here; only bad means a read error.
    if (file.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A full buffer means the file has at least 4096 bytes, so the text may be cut off.
    if (text.size() == 4096) return std::nullopt;
    return parse_theme_value(text);
}

bool write_theme_cfg(const std::filesystem::path& path, std::int32_t value)
{
    std::error_code error;
    // An error here is not examined, as opening the file then fails and is reported below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushed so that a write error shows in the stream's state before it is tested.
    if (file) file << value << std::flush;
    if (file) return true;
    std::cerr << "[theme] cannot write " << path.string() << ": the chosen theme is not kept\n";
    return false;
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
