#pragma once
// The two roots of the explorer's file table: the machine's volumes ("drives") and the default samples folder.
// Both are computed when asked for; nothing is cached and nothing on disk is created or changed.
//
// On Linux a drive is a mounted volume (pseudo file systems left out); its type text takes the nearest meaning of
// the drive types: "Removível", "Local", "Rede", "CD/DVD", "RAM" or "Desconhecido".

#include <daw/media/media_result.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace daw {

struct BrowserEntry {
    std::string name;  // for a drive: its mount point, a blank and the type in parentheses, e.g. "/home (Local)"
    std::filesystem::path path;
    std::string ext;  // empty for a drive
    std::uint64_t size = 0;
    std::optional<std::filesystem::file_time_type> modified;
    bool is_dir = false;
};

// One entry per mounted volume whose root can be examined, in path order. Fails only when the mount table
// cannot be read; callers leave their view unchanged then.
MediaResult<std::vector<BrowserEntry>> list_drives();

// <Documents>/ZorviStudio/samples, Documents taken from XDG_DOCUMENTS_DIR in user-dirs.dirs, else
// $HOME/Documents; ./ZorviStudio/samples when there is no home. Not tested for existence, not created.
std::filesystem::path default_samples_folder();

}  // namespace daw
