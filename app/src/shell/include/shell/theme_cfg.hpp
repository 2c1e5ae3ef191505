// The colour theme the user picked, remembered in "theme.cfg": one decimal integer, written without a
// line break whenever the theme changes and read back once at start-up. It is the only file the
// program writes. Reading is tolerant: whatever the file holds, the program gets a valid theme.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zorvi {

inline constexpr std::int32_t kThemeCount = 7;       // "Studio Dark" … "Paper"
inline constexpr std::int32_t kDarkCursorTheme = 6;  // "Paper": the light theme, drawn with dark cursors

// "theme.cfg" beside the running executable, or in the working directory when the executable's
// folder cannot be found.
std::filesystem::path theme_cfg_path();

// The stored value: white space (Unicode) around it is ignored, then an optional sign and digits that
// fit 32 bits, nothing else. Nothing for empty, non-UTF-8 or any other content.
std::optional<std::int32_t> parse_theme_value(std::string_view text);

// Nothing when the file is missing or unreadable or holds no value.
std::optional<std::int32_t> read_theme_cfg(const std::filesystem::path& path);

// Creates or replaces the file with the value's decimal text; a failure is ignored, silently.
void write_theme_cfg(const std::filesystem::path& path, std::int32_t value);

// Every use of an index clamps it first: 0 … 6.
std::int32_t clamp_theme_index(std::int64_t index);

// What a theme index means for the window and the tool cursors.
struct ThemeChoice {
    std::int32_t index = 0;  // clamped
    bool dark_cursors = false;
};

// The theme for a stored value (0 when the file gave none) or a selection in the header's list. The
// dark cursor set goes with the theme actually shown, so a stored 12 shows "Paper" with dark cursors.
ThemeChoice choose_theme(std::int64_t requested);

}  // namespace zorvi
