/*
 * Builds the default samples folder path from two environment values and the text of
 * user-dirs.dirs. default_samples_folder fetches the values, samples_folder_for picks the config
 * folder and loads the file, and documents_dir_from_user_dirs parses it line by line. No step
 * reports an error: a file that cannot be opened reads as empty text, and the search moves on to
 * the next fallback. The resulting path is neither created nor checked here.
 */
#include "documents_folder.hpp"

#include <daw/media/browser_roots.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace daw {
namespace {

// The quoted value of a line, escapes undone; none when the quotes do not close.
std::optional<std::string> quoted_value(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value: "a\"b" yields a"b.
        if (value[i] == '\\' && i + 1 < value.size())
            out += value[++i];
        else if (value[i] == '"')
            return out;
        else
            out += value[i];
    }
    return std::nullopt;
}

std::string read_small_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

// An empty or relative value counts as unset.
bool absolute_text(const char* value) { return value != nullptr && value[0] == '/'; }

}  // namespace

std::optional<std::filesystem::path> documents_dir_from_user_dirs(std::string_view text, const std::string& home)
{
    std::optional<std::filesystem::path> found;
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Moving past the line before any test lets every continue below go on to the next line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.starts_with(key)) continue;
        const auto value = quoted_value(line.substr(key.size()));
        // A malformed assignment leaves an earlier valid one in place.
        if (!value) continue;
        constexpr std::string_view home_var = "$HOME";
        // The name must end at the slash or the end of the value: with home "/h", "$HOME/Docs"
        // gives "/h/Docs", while "$HOMEX/Docs" is ignored.
        if (value->starts_with(home_var) && (value->size() == home_var.size() || (*value)[home_var.size()] == '/')) {
            if (home.empty()) continue;
            found = std::filesystem::path(home + value->substr(home_var.size()));
        } else if (value->starts_with('/')) {
            found = std::filesystem::path(*value);
        }
    }
    return found;
}

std::filesystem::path samples_folder_for(const char* home, const char* xdg_config_home)
{
    std::filesystem::path base = ".";
    if (absolute_text(home)) {
        const std::filesystem::path config = absolute_text(xdg_config_home) ? std::filesystem::path(xdg_config_home)
                                                                            : std::filesystem::path(home) / ".config";
        base = documents_dir_from_user_dirs(read_small_file(config / "user-dirs.dirs"), home)
                   .value_or(std::filesystem::path(home) / "Documents");
    }
    return base / "ZorviStudio" / "samples";
}

std::filesystem::path default_samples_folder()
{
    return samples_folder_for(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"));
}

}  // namespace daw
