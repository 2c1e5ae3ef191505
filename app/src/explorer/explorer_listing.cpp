// The explorer's listings and texts: a folder's entries read and put in order, examined for their sizes
// and dates, the drive list, the rows a search keeps, and the texts of a row.
#include "explorer/explorer.hpp"

#include "base/text_rules.hpp"
#include "import/importer.hpp"

#include <daw/core/utf8_lower.hpp>
#include <daw/media/file_extension.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <utility>

namespace fs = std::filesystem;

namespace zorvi {
namespace {

std::string lower_extension(const fs::path& name)
{
    const std::optional<std::string> ext = daw::file_extension(name);
    return ext ? daw::utf8_to_lower(*ext) : std::string();
}

std::string kind_of_file(const fs::path& name)
{
    return is_supported_audio_file(name.native()) ? daw::upper_extension(name) : "File";
}

std::string needle_of(const std::string& search) { return daw::utf8_to_lower(trim_unicode_space(search)); }

// A name that ends in separators ("/music/") names the folder before them.
fs::path without_trailing_separators(fs::path path)
{
    while (!path.empty() && !path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

// The entry's size and date from what it names (a link's target): one look at the entry, a second
// only for a link. False for an entry that cannot be examined.
bool examine(int folder_fd, const std::string& name, ExplorerItem& item)
{
    struct stat own {};
    if (::fstatat(folder_fd, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) return false;  // removed since listed
    struct stat target = own;
    if (S_ISLNK(own.st_mode) && ::fstatat(folder_fd, name.c_str(), &target, 0) != 0) return false;  // dangling
    item.size = !item.is_dir && S_ISREG(target.st_mode) ? static_cast<std::uint64_t>(target.st_size) : 0;
    item.modified = static_cast<std::int64_t>(target.st_mtim.tv_sec);
    item.dated = true;
    return true;
}

// Asked every this many entries whether to stop.
constexpr std::size_t kStopEvery = 256;

// Folders first, then by key; equal keys keep the listing's order. A string_view compares its bytes as
// unsigned char: UTF-8 byte order, a prefix first.
void put_in_order(ExplorerListing& read)
{
    struct Place {
        std::string_view key;
        std::uint32_t index;
        bool is_dir;
    };
    std::vector<Place> order;
    order.reserve(read.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        order.push_back({read.key(i), static_cast<std::uint32_t>(i), read.items[i].is_dir});
    std::sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
        if (a.is_dir != b.is_dir) return a.is_dir;
        if (const int c = a.key.compare(b.key); c != 0) return c < 0;
        return a.index < b.index;
    });
    std::vector<ExplorerItem> sorted;
    sorted.reserve(order.size());
    for (const Place& place : order) sorted.push_back(read.items[place.index]);
    read.items = std::move(sorted);
}

}  // namespace

ExplorerListing read_folder_names(const fs::path& folder, std::error_code* why, const std::function<bool()>& stop,
                                  const std::function<void(ExplorerListing)>& first_part)
{
    if (why) why->clear();
    ExplorerListing read;
    read.folder = folder.native();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        if (why) *why = std::error_code(errno, std::generic_category());
        return read;
    }
    const int fd = ::dirfd(dir);
    bool handed_first = false;
    for (std::size_t count = 0;; ++count) {
        if (stop && count % kStopEvery == 0 && stop()) break;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;  // the end, or the listing itself failed: keep what was read
        if (first_part && !handed_first && read.size() == kFirstPartEntries) {
            handed_first = true;
            // More follow: the first rows of what was read so far go out, in order: the first screenful.
            ExplorerListing part = read;
            put_in_order(part);
            part.items.resize(std::min(part.items.size(), kFirstPartRows));
            first_part(std::move(part));
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        ExplorerItem item;
        if (entry->d_type == DT_UNKNOWN) {  // a file system whose list does not tell
            struct stat own {};
            if (::fstatat(fd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0) continue;  // removed since listed
            item.is_dir = S_ISDIR(own.st_mode);
        } else {
            item.is_dir = entry->d_type == DT_DIR;  // a link is shown as a file, as it is no folder of its own
        }
        const std::string key = daw::utf8_to_lower(name);
        item.name_at = read.names.size();
        item.name_size = name.size();
        item.key_at = read.keys.size();
        item.key_size = key.size();
        read.names += name;
        read.keys += key;
        read.items.push_back(item);
    }
    ::closedir(dir);

    put_in_order(read);
    return read;
}

std::optional<ExplorerListing> examine_entries(const ExplorerListing& names, const std::function<bool()>& stop)
{
    ExplorerListing examined;
    examined.folder = names.folder;
    examined.names = names.names;
    examined.keys = names.keys;
    const int fd = ::open(names.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return examined;  // the folder went since it was listed: no entry can be examined
    examined.items.reserve(names.size());
    std::string name;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (stop && i % kStopEvery == 0 && stop()) {
            ::close(fd);
            return std::nullopt;
        }
        ExplorerItem item = names.items[i];
        name.assign(names.name(i));
        if (examine(fd, name, item)) examined.items.push_back(item);
    }
    ::close(fd);
    return examined;
}

ExplorerListing read_folder(const fs::path& folder, std::error_code* why, const std::function<bool()>& stop)
{
    ExplorerListing names = read_folder_names(folder, why, stop);
    std::optional<ExplorerListing> examined = examine_entries(names, stop);
    return examined ? std::move(*examined) : std::move(names);
}

ExplorerEntry explorer_entry(const ExplorerListing& listing, std::size_t i)
{
    const ExplorerItem& item = listing.items[i];
    ExplorerEntry row;
    row.name = listing.name(i);
    row.is_dir = item.is_dir;
    if (item.drive) {
        row.kind = "Drive";
        row.path = listing.root(i);
        return row;
    }
    const fs::path name = row.name;
    row.path = (fs::path(listing.folder) / name).native();
    row.ext = lower_extension(name);
    row.kind = item.is_dir ? "Folder" : kind_of_file(name);
    row.size = item.is_dir ? 0 : item.size;
    row.modified = item.dated ? explorer_date_text(item.modified) : std::string();
    return row;
}

ExplorerListing drive_listing(const std::vector<daw::BrowserEntry>& drives)
{
    ExplorerListing listing;
    for (const daw::BrowserEntry& drive : drives) {
        ExplorerItem item;
        const std::string key = daw::utf8_to_lower(drive.name);
        item.name_at = listing.names.size();
        item.name_size = drive.name.size();
        item.root_size = drive.path.native().size();
        item.key_at = listing.keys.size();
        item.key_size = key.size();
        item.is_dir = true;
        item.drive = true;
        listing.names += drive.name;
        listing.names += drive.path.native();
        listing.keys += key;
        listing.items.push_back(item);
    }
    return listing;
}

std::vector<std::uint32_t> rows_matching(const ExplorerListing& listing, const std::string& search)
{
    const std::string needle = needle_of(search);
    std::vector<std::uint32_t> shown;
    if (needle.empty()) {
        shown.resize(listing.size());
        std::iota(shown.begin(), shown.end(), std::uint32_t{0});
        return shown;
    }
    for (std::size_t i = 0; i < listing.size(); ++i)
        if (listing.key(i).find(needle) != std::string_view::npos) shown.push_back(static_cast<std::uint32_t>(i));
    return shown;
}

std::string explorer_date_text(std::int64_t unix_seconds)
{
    if (unix_seconds < 0) return {};
    using namespace std::chrono;
    const std::int64_t day = unix_seconds / 86400;
    const std::int64_t of_day = unix_seconds % 86400;
    const year_month_day date{sys_days{days{day}}};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()), static_cast<int>(of_day / 3600),
                  static_cast<int>(of_day % 3600 / 60));
    return text;
}

std::optional<fs::path> parent_folder(const fs::path& path)
{
    const fs::path folder = without_trailing_separators(path);
    if (!folder.has_relative_path()) return std::nullopt;  // "/" or ""
    fs::path parent = folder.parent_path();
    if (parent.empty()) return std::nullopt;
    return parent;
}

std::string last_name_of(const fs::path& path)
{
    const fs::path name = without_trailing_separators(path).filename();
    return name.empty() ? path.native() : name.native();
}

}  // namespace zorvi
