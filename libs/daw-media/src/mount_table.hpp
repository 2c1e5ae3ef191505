#pragma once
// The mount table read as the explorer's "drives": which mounts are volumes a user browses, and what kind each is.

#include <string>
#include <string_view>
#include <vector>

namespace daw {

struct MountEntry {
    std::string device;       // e.g. /dev/sda1, server:/export, tmpfs
    std::string mount_point;  // absolute path, escapes undone
    std::string fs_type;      // e.g. ext4, nfs4, iso9660
};

// Lines of /proc/self/mounts (or /etc/fstab syntax): device, mount point, type, ...; the kernel writes blanks,
// tabs, newlines and backslashes in names as \040, \011, \012 and \134. Malformed lines are skipped.
std::vector<MountEntry> parse_mount_table(std::string_view text);

// Leaves out kernel and system file systems (proc, cgroup, /run, /dev ...), keeps the last of several mounts on
// one point (it hides the others) and sorts by mount point.
std::vector<MountEntry> browsable_volumes(std::vector<MountEntry> mounts);

// The nearest drive type text: "Rede", "CD/DVD", "RAM", "Removível", "Local" or "Desconhecido".
// `removable_device` is what the block device says of itself (sysfs), looked up by the caller.
std::string drive_type_text(const MountEntry& mount, bool removable_device);

}  // namespace daw
