#pragma once
// The user's Documents folder as the XDG user directories name it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace daw {

// XDG_DOCUMENTS_DIR from the text of a user-dirs.dirs file: "$HOME/..." or an absolute path in double quotes, the
// last assignment winning as in the shell that the file is written for. None when absent or malformed.
std::optional<std::filesystem::path> documents_dir_from_user_dirs(std::string_view text, const std::string& home);

// <Documents>/ZorviStudio/samples for the given environment values (either may be null): user-dirs.dirs under
// XDG_CONFIG_HOME (else $HOME/.config), then $HOME/Documents, then ./ZorviStudio/samples.
std::filesystem::path samples_folder_for(const char* home, const char* xdg_config_home);

}  // namespace daw
