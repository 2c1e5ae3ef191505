/*
 * Turns the text of a mount table into a sorted list of browsable volumes and words the drive type
 * of a single mount. Each line is split at blanks first and its fields unescaped afterwards, so an
 * escaped blank in a name cannot split it. The resulting entries can then be filtered by file
 * system type and mount point, while the drive type is judged from one entry and the caller's
 * flag. Nothing here touches the system or keeps state between calls.
 */
#include "mount_table.hpp"

#include <algorithm>
#include <array>

namespace daw {
namespace {

using namespace std::string_view_literals;

constexpr std::array kPseudoTypes = {
    "proc"sv,    "sysfs"sv,   "devtmpfs"sv,    "devpts"sv,          "cgroup"sv,      "cgroup2"sv,    "securityfs"sv,
    "debugfs"sv, "tracefs"sv, "configfs"sv,    "fusectl"sv,         "mqueue"sv,      "hugetlbfs"sv,  "pstore"sv,
    "bpf"sv,     "autofs"sv,  "binfmt_misc"sv, "rpc_pipefs"sv,      "nsfs"sv,        "efivarfs"sv,   "selinuxfs"sv,
    "nfsd"sv,    "sockfs"sv,  "pipefs"sv,      "fuse.gvfsd-fuse"sv, "fuse.portal"sv, "fuse.lxcfs"sv, "none"sv,
};
constexpr std::array kNetworkTypes = {
    "nfs"sv,  "nfs4"sv,      "cifs"sv,   "smb3"sv,  "smbfs"sv,      "ncpfs"sv,       "afs"sv,       "9p"sv,
    "ceph"sv, "glusterfs"sv, "lustre"sv, "davfs"sv, "fuse.sshfs"sv, "fuse.rclone"sv, "fuse.s3fs"sv, "fuse.glusterfs"sv,
};
// Matters for mounts whose device is not a /dev/ path: a zfs dataset such as tank/data counts as
// local by its type alone.
constexpr std::array kLocalTypes = {
    "ext2"sv,  "ext3"sv, "ext4"sv,  "xfs"sv,     "btrfs"sv,   "f2fs"sv, "jfs"sv,     "reiserfs"sv, "vfat"sv,
    "exfat"sv, "ntfs"sv, "ntfs3"sv, "fuseblk"sv, "hfsplus"sv, "zfs"sv,  "overlay"sv, "bcachefs"sv,
};

template <std::size_t N>
bool one_of(std::string_view value, const std::array<std::string_view, N>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool under(std::string_view path, std::string_view root)
{
    // The slash after the root keeps siblings apart: /dev/shm is under /dev, /developer is not.
    // The size test comes first so that the index stays in range.
    return path == root ||
           (path.size() > root.size() && path.substr(0, root.size()) == root && path[root.size()] == '/');
}

// Where the system keeps its own mounts; removable media that desktops mount under /run/media stay in.
bool is_system_mount_point(std::string_view point)
{
    // Has to precede the list below, whose /run would otherwise swallow it.
    if (under(point, "/run/media")) return false;
    return under(point, "/proc") || under(point, "/sys") || under(point, "/dev") || under(point, "/run") ||
           under(point, "/snap") || under(point, "/var/lib/docker");
}

std::string unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t k) { return field[k] >= '0' && field[k] <= '7'; };
        // Needs three octal digits after the backslash; anything else is copied as it stands. For
        // \040 the sum is 0*64 + 4*8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The fields are views into the line, never empty, so the text must outlive them.
std::vector<std::string_view> fields_of(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

}  // namespace

std::vector<MountEntry> parse_mount_table(std::string_view text)
{
    std::vector<MountEntry> mounts;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline ends the loop here; npos + 1 would wrap to 0 and read the
        // same text again.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto fields = fields_of(line);
        if (fields.size() < 3 || fields[0].front() == '#') continue;
        MountEntry mount{unescape(fields[0]), unescape(fields[1]), unescape(fields[2])};
        if (mount.mount_point.empty() || mount.mount_point.front() != '/') continue;
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

std::vector<MountEntry> browsable_volumes(std::vector<MountEntry> mounts)
{
    std::vector<MountEntry> volumes;
    for (auto& mount : mounts) {
        // Skipped before the erase below, so a pseudo mount on the same point does not remove a
        // real volume.
        if (one_of(mount.fs_type, kPseudoTypes) || is_system_mount_point(mount.mount_point)) continue;
        // A later mount on the same point hides the earlier one.
        std::erase_if(volumes, [&](const MountEntry& v) { return v.mount_point == mount.mount_point; });
        volumes.push_back(std::move(mount));
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const MountEntry& a, const MountEntry& b) { return a.mount_point < b.mount_point; });
    return volumes;
}

std::string drive_type_text(const MountEntry& mount, bool removable_device)
{
    const std::string_view type = mount.fs_type;
    const std::string_view device = mount.device;
    const bool remote_device = device.starts_with("//") || device.find(":/") != std::string_view::npos;
    // The order of the tests decides: an sshfs mount under /media is "Rede", and an iso9660 disc
    // there is "CD/DVD", not "Removível".
    if (one_of(type, kNetworkTypes) || remote_device) return "Rede";
    if (type == "iso9660" || type == "udf") return "CD/DVD";
    if (type == "tmpfs" || type == "ramfs") return "RAM";
    if (removable_device || under(mount.mount_point, "/media") || under(mount.mount_point, "/run/media")) {
        return "Removível";
    }
    if (device.starts_with("/dev/") || one_of(type, kLocalTypes)) return "Local";
    return "Desconhecido";
}

}  // namespace daw
