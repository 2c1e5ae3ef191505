// The file browser's roots: mounted volumes as drives, and the default samples folder.

#include "documents_folder.hpp"
#include "fixtures.hpp"
#include "mount_table.hpp"

#include <daw/media/browser_roots.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace daw {
namespace {

TEST(ParseMountTable, ReadsFieldsAndUndoesTheKernelsEscapes)
{
    // The doubled backslashes are C++ escapes, so the parser sees \040 and \134, octal for 32
    // (space) and 92 (backslash). The third line parts device and mount point with a tab, not a
    // space.
    const auto mounts = parse_mount_table(
        "/dev/sda2 / ext4 rw,relatime 0 0\n"
        "/dev/sdb1 /media/ana/My\\040Disk vfat rw 0 0\n"
        "server:/export\t/mnt/back\\134up nfs4 rw 0 0\n"
        "\n"
        "# a comment line\n"
        "broken-line-without-fields\n"
        "tmpfs relative/point tmpfs rw 0 0\n");
    // Seven lines give three entries: the blank line, the comment, the line without fields and the
    // mount point that does not begin with a slash are dropped without failing the parse.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].device, "/dev/sda2");
    EXPECT_EQ(mounts[0].mount_point, "/");
    EXPECT_EQ(mounts[0].fs_type, "ext4");
    EXPECT_EQ(mounts[1].mount_point, "/media/ana/My Disk");
    EXPECT_EQ(mounts[2].mount_point, "/mnt/back\\up");
    EXPECT_EQ(mounts[2].fs_type, "nfs4");
}

// A device path alone does not decide: the overlay at / stays although it names no device node,
// while /dev/loop3 is left out. A stick below /run/media is kept although /run itself is not.
TEST(BrowsableVolumes, LeavesOutSystemMountsAndSortsByPath)
{
    const auto volumes = browsable_volumes(
        parse_mount_table("proc /proc proc rw 0 0\n"
                          "sysfs /sys sysfs rw 0 0\n"
                          "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                          "devpts /dev/pts devpts rw 0 0\n"
                          "tmpfs /run tmpfs rw 0 0\n"
                          "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                          "/dev/sdc1 /run/media/ana/STICK vfat rw 0 0\n"
                          "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
                          "/dev/sda3 /home ext4 rw 0 0\n"
                          "overlay / overlay rw 0 0\n"
                          "/dev/sdd1 /mnt/data ext4 rw 0 0\n"
                          "/dev/sde1 /mnt/data xfs rw 0 0\n"  // mounted over the one before: only this one is seen
                          "systemd-1 /proc/sys/fs/binfmt_misc autofs rw 0 0\n"));
    std::vector<std::string> points;
    for (const auto& v : volumes) points.push_back(v.mount_point);
    // The input has /run/media first and / after /home, so this list checks the sort as well as
    // the filter, and that two mounts on /mnt/data give one entry.
    EXPECT_EQ(points, (std::vector<std::string>{"/", "/home", "/mnt/data", "/run/media/ana/STICK"}));
    EXPECT_EQ(volumes[2].fs_type, "xfs");
}

// Rows differ in which clue decides. A vfat stick on /mnt is removable with the flag set, while
// exfat under /media is so with the flag false. The iso9660 disc has both clues and still reads
// CD/DVD, so the file system type goes before them. overlay and zfs count as local without a /dev
// path.
TEST(DriveTypeText, TakesTheNearestDriveType)
{
    const struct {
        MountEntry mount;
        bool removable;
        const char* text;
    } cases[] = {
        {{"/dev/sda1", "/", "ext4"}, false, "Local"},
        {{"overlay", "/", "overlay"}, false, "Local"},
        {{"rpool/home", "/home", "zfs"}, false, "Local"},
        {{"/dev/sdb1", "/mnt/stick", "vfat"}, true, "Removível"},
        {{"/dev/sdb1", "/media/ana/STICK", "exfat"}, false, "Removível"},
        {{"/dev/sdc1", "/run/media/ana/DISK", "ntfs3"}, false, "Removível"},
        {{"server:/export", "/mnt/nfs", "nfs4"}, false, "Rede"},
        {{"//nas/music", "/mnt/music", "cifs"}, false, "Rede"},
        {{"ana@host:", "/mnt/ssh", "fuse.sshfs"}, false, "Rede"},
        {{"/dev/sr0", "/media/ana/CD", "iso9660"}, true, "CD/DVD"},
        {{"/dev/sr0", "/mnt/dvd", "udf"}, false, "CD/DVD"},
        {{"tmpfs", "/tmp", "tmpfs"}, false, "RAM"},
        {{"ramfs", "/mnt/ram", "ramfs"}, false, "RAM"},
        {{"something", "/mnt/odd", "weirdfs"}, false, "Desconhecido"},
    };
    for (const auto& c : cases) EXPECT_EQ(drive_type_text(c.mount, c.removable), c.text) << c.mount.mount_point;
}

// Runs against the real mounts, so it checks the root entry, the form of its label and the order
// by path, not a fixed list of drives.
TEST(ListDrives, ListsTheRootOfThisMachine)
{
    const auto drives = list_drives();
    ASSERT_TRUE(drives.ok()) << drives.error().message;
    const auto root = std::find_if(drives->begin(), drives->end(), [](const BrowserEntry& e) { return e.path == "/"; });
    ASSERT_NE(root, drives->end());
    EXPECT_TRUE(root->name.starts_with("/ ("));
    EXPECT_TRUE(root->name.ends_with(")"));
    EXPECT_TRUE(root->is_dir);
    EXPECT_TRUE(root->ext.empty());
    EXPECT_EQ(root->size, 0u);
    EXPECT_TRUE(root->modified.has_value());
    EXPECT_TRUE(std::is_sorted(drives->begin(), drives->end(),
                               [](const BrowserEntry& a, const BrowserEntry& b) { return a.path < b.path; }));
}

// $HOME is replaced by the second argument. In $HOMEWORK the name goes on past HOME, so the value
// is refused rather than read as home plus WORK/x. A missing closing quote, a relative path or a
// leading # gives nullopt.
TEST(DocumentsDirFromUserDirs, ReadsTheLastValidAssignment)
{
    const struct {
        const char* text;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ana/Documents"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n",
         "/home/ana/Documentos"},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "/home/ana/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/ana/b"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/ana"},  // pointing at home is how the file turns a folder off
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOME/unclosed\n", std::nullopt},
        {"#XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(documents_dir_from_user_dirs(c.text, "/home/ana"), c.expected) << c.text;
}

// The steps share one temporary home and build on one another: the first call must come before
// user-dirs.dirs is written, since it expects the fallback to Documents.
TEST(SamplesFolderFor, FallsBackFromUserDirsToDocumentsToTheWorkingDirectory)
{
    const test::TempDir home;
    const std::string h = home.path().string();
    // No user-dirs.dirs yet: $HOME/Documents, whether or not it exists.
    EXPECT_EQ(samples_folder_for(h.c_str(), nullptr), home.path() / "Documents" / "ZorviStudio" / "samples");

    std::filesystem::create_directories(home / ".config");
    const std::string dirs = "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    test::write_bytes(home / ".config" / "user-dirs.dirs", {dirs.begin(), dirs.end()});
    EXPECT_EQ(samples_folder_for(h.c_str(), nullptr), home.path() / "Papers" / "ZorviStudio" / "samples");

    // XDG_CONFIG_HOME moves the file; a relative one is ignored as the XDG rules say.
    std::filesystem::create_directories(home / "cfg");
    const std::string other = "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
    test::write_bytes(home / "cfg" / "user-dirs.dirs", {other.begin(), other.end()});
    const std::string cfg = (home / "cfg").string();
    EXPECT_EQ(samples_folder_for(h.c_str(), cfg.c_str()), std::filesystem::path("/srv/docs/ZorviStudio/samples"));
    // A result of /srv/docs here would mean that the relative value had been used; Papers shows
    // that the lookup went back to .config under home.
    EXPECT_EQ(samples_folder_for(h.c_str(), "cfg"), home.path() / "Papers" / "ZorviStudio" / "samples");

    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // deduce. Null, empty and relative homes all end at the working directory.
    for (const char* no_home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        EXPECT_EQ(samples_folder_for(no_home, nullptr), std::filesystem::path("./ZorviStudio/samples"));
    }
    EXPECT_FALSE(std::filesystem::exists(home / "Papers"));  // nothing is created
}

}  // namespace
}  // namespace daw
