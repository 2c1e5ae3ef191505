// The explorer's drive list on Linux: one entry per mounted volume that a user browses.

#include "mount_table.hpp"

#include <daw/media/browser_roots.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace daw {
namespace {

// What a block device says of itself: a partition's flag sits on its disk, one level up in sysfs.
bool removable_block_device(const std::string& device)
{
    if (!device.starts_with("/dev/")) return false;
    std::error_code ec;
    const auto real = std::filesystem::canonical(device, ec);
    if (ec) return false;
    const std::filesystem::path node = std::filesystem::path("/sys/class/block") / real.filename();
    for (const auto& flag : {node / "removable", node / ".." / "removable"}) {
        std::ifstream in(flag);
        char value = 0;
        if (in.get(value)) return value == '1';
    }
    return false;
}

}  // namespace

MediaResult<std::vector<BrowserEntry>> list_drives()
{
    std::ifstream table("/proc/self/mounts");
    if (!table) return MediaError{MediaErrorKind::MountTable, "cannot read the mount table /proc/self/mounts"};
    std::ostringstream text;
    text << table.rdbuf();

    std::vector<BrowserEntry> drives;
    for (const MountEntry& mount : browsable_volumes(parse_mount_table(text.str()))) {
        // A volume whose root cannot be examined (a stale network mount, no permission) is left out, as is a
        // file bind-mounted on its own (containers mount /etc/hosts that way).
        std::error_code ec;
        const std::filesystem::path root(mount.mount_point);
        if (!std::filesystem::is_directory(root, ec) || ec) continue;
        const auto modified = std::filesystem::last_write_time(root, ec);
        if (ec) continue;
        BrowserEntry entry;
        entry.name = mount.mount_point + " (" + drive_type_text(mount, removable_block_device(mount.device)) + ")";
        entry.path = root;
        entry.modified = modified;
        entry.is_dir = true;
        drives.push_back(std::move(entry));
    }
    return drives;
}

}  // namespace daw
