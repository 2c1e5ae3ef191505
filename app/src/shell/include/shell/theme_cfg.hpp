// The colour theme the user picked, remembered in "theme.cfg": one decimal integer, written without a
// line break whenever the theme changes and read back once at start-up. It is the only file the
// program writes. Reading is tolerant: whatever the file holds, the program gets a valid theme.
// The file lies beside the executable when that folder is writable (a build run from its folder);
// an installed copy, whose folder is not, keeps it under $XDG_CONFIG_HOME/zorvi-studio/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zorvi {

inline constexpr std::int32_t kThemeCount = 7;       // "Studio Dark" … "Paper"
inline constexpr std::int32_t kDarkCursorTheme = 6;  // "Paper": the light theme, drawn with dark cursors

// Where the stored theme is read from at start-up and where a new choice is written.
struct ThemeCfgPlace {
    std::filesystem::path read;
    std::filesystem::path write;
};

// The rule, for an executable in `exe_dir` (empty when unknown: the working directory stands for it)
// and the values of $XDG_CONFIG_HOME and $HOME (null when unset):
// - a writable `exe_dir`: its "theme.cfg", read and written;
// - otherwise "zorvi-studio/theme.cfg" under $XDG_CONFIG_HOME, or ~/.config when that is unset, empty
//   or relative: written there, and read from there once it exists, from beside the executable
//   before (a file left there when the folder was still writable, or put there for every user);
// - with neither variable usable, beside the executable as for a writable folder.
ThemeCfgPlace theme_cfg_place(const std::filesystem::path& exe_dir, bool exe_dir_writable, const char* xdg_config_home,
                              const char* home);

// The rule for the running executable and this process's environment.
ThemeCfgPlace theme_cfg_place();

// The stored value: white space (Unicode) around it is ignored, then an optional sign and digits that
// fit 32 bits, nothing else. Nothing for empty, non-UTF-8 or any other content.
std::optional<std::int32_t> parse_theme_value(std::string_view text);

// Nothing when the file is missing or unreadable or holds no value.
std::optional<std::int32_t> read_theme_cfg(const std::filesystem::path& path);

// Creates or replaces the file with the value's decimal text, and its folder when missing; false, with
// the reason on stderr, when it cannot be written (the theme is then not kept, and stderr says so).
bool write_theme_cfg(const std::filesystem::path& path, std::int32_t value);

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
