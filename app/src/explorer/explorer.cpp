#include "explorer/explorer.hpp"

#include "import/importer.hpp"
#include "base/text_rules.hpp"

#include <daw/core/utf8_lower.hpp>
#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace zorvi {
namespace {

std::string lower_extension(const fs::path& path) {
    const std::optional<std::string> ext = daw::file_extension(path);
    return ext ? daw::utf8_to_lower(*ext) : std::string();
}

std::string kind_of_file(const fs::path& path) {
    return is_supported_audio_file(path.native()) ? daw::upper_extension(path) : "File";
}

std::string needle_of(const std::string& search) { return daw::utf8_to_lower(trim_unicode_space(search)); }

bool name_matches(const std::string& name, const std::string& needle) {
    return needle.empty() || daw::utf8_to_lower(name).find(needle) != std::string::npos;
}

// A name that ends in separators ("/music/") names the folder before them.
fs::path without_trailing_separators(fs::path path) {
    while (!path.empty() && !path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

}  // namespace

std::vector<daw::BrowserEntry> list_folder_items(const fs::path& folder, std::error_code* why) {
    std::vector<daw::BrowserEntry> items;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (why) *why = ec;
    if (ec) return items;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;  // the listing itself failed: keep what was read
        const fs::directory_entry& entry = *it;
        std::error_code entry_error;
        const fs::file_status own = entry.symlink_status(entry_error);
        if (entry_error) continue;
        daw::BrowserEntry item;
        item.name = entry.path().filename().native();
        item.path = entry.path();
        item.ext = lower_extension(item.path.filename());
        item.is_dir = fs::is_directory(own);  // a link is shown as a file, as it is no folder of its own
        if (!item.is_dir) {
            const fs::file_status target = entry.status(entry_error);
            if (entry_error) continue;  // a dangling link
            if (fs::is_regular_file(target)) {
                item.size = entry.file_size(entry_error);
                if (entry_error) continue;
            }
        }
        const auto modified = entry.last_write_time(entry_error);
        if (entry_error) continue;
        item.modified = modified;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ExplorerEntry> read_folder(const fs::path& folder, const std::string& search, std::error_code* why) {
    struct Keyed {
        std::string key;
        daw::BrowserEntry item;
    };
    std::vector<Keyed> keyed;
    for (daw::BrowserEntry& item : list_folder_items(folder, why)) {
        std::string key = daw::utf8_to_lower(item.name);
        keyed.push_back({std::move(key), std::move(item)});
    }
    // std::string compares its bytes as unsigned char: UTF-8 byte order, a prefix first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.item.is_dir != b.item.is_dir) return a.item.is_dir;
        return a.key < b.key;
    });
    const std::string needle = needle_of(search);
    std::vector<ExplorerEntry> rows;
    for (const Keyed& k : keyed)
        if (needle.empty() || k.key.find(needle) != std::string::npos) rows.push_back(make_explorer_entry(k.item));
    return rows;
}

ExplorerEntry make_explorer_entry(const daw::BrowserEntry& item) {
    ExplorerEntry row;
    row.name = item.name;
    row.path = item.path.native();
    row.ext = item.ext;
    row.size = item.is_dir ? 0 : item.size;
    row.is_dir = item.is_dir;
    row.kind = item.is_dir ? "Folder" : kind_of_file(item.path.filename());
    row.modified = explorer_date_text(item.modified);
    return row;
}

std::vector<ExplorerEntry> drive_entries(const std::vector<daw::BrowserEntry>& drives, const std::string& search) {
    const std::string needle = needle_of(search);
    std::vector<ExplorerEntry> rows;
    for (const daw::BrowserEntry& drive : drives) {
        if (!name_matches(drive.name, needle)) continue;
        ExplorerEntry row;
        row.name = drive.name;
        row.kind = "Drive";
        row.path = drive.path.native();
        row.is_dir = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string explorer_date_text(std::int64_t unix_seconds) {
    if (unix_seconds < 0) return {};
    using namespace std::chrono;
    const std::int64_t day = unix_seconds / 86400;
    const std::int64_t of_day = unix_seconds % 86400;
    const year_month_day date{sys_days{days{day}}};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(of_day / 3600), static_cast<int>(of_day % 3600 / 60));
    return text;
}

std::string explorer_date_text(const std::optional<fs::file_time_type>& time) {
    if (!time) return {};
    using namespace std::chrono;
    const auto since_epoch = file_clock::to_sys(*time).time_since_epoch();
    if (since_epoch < decltype(since_epoch)::zero()) return {};
    return explorer_date_text(static_cast<std::int64_t>(duration_cast<seconds>(since_epoch).count()));
}

std::optional<fs::path> parent_folder(const fs::path& path) {
    const fs::path folder = without_trailing_separators(path);
    if (!folder.has_relative_path()) return std::nullopt;  // "/" or ""
    fs::path parent = folder.parent_path();
    if (parent.empty()) return std::nullopt;
    return parent;
}

Explorer::Explorer(std::weak_ptr<ExplorerView> view, DriveLister list_drives,
                   std::function<fs::path()> samples_folder, std::ostream* log)
    : view_(std::move(view)),
      list_drives_(std::move(list_drives)),
      samples_folder_(std::move(samples_folder)),
      log_(log) {}

void Explorer::log_unavailable(const std::string& what, const std::string& why) const {
    if (log_) *log_ << "[explorer] " << what << " indisponível: " << why << '\n' << std::flush;
}

namespace {

bool parent_exists(const fs::path& folder) {
    const std::optional<fs::path> parent = parent_folder(folder);
    std::error_code ec;
    return parent && fs::is_directory(*parent, ec);
}

}  // namespace

void Explorer::open_initial_folder(std::ostream& log) {
    const auto view = view_.lock();
    if (!view) return;
    fs::path folder = samples_folder_();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        const std::string reason = ec ? ec.message() : "not a folder";
        log << "[explorer] " << folder.native() << " indisponível: " << reason << '\n' << std::flush;
        std::error_code cwd_error;
        folder = fs::current_path(cwd_error);
        if (cwd_error) folder = ".";
    }
    drives_shown_ = false;
    view->set_path(folder.native());
    view->set_history({folder.native()});
    view->set_history_index(0);
    view->set_can_go_up(parent_exists(folder));
    view->set_entries(read_folder(folder, {}));  // the search box is not consulted at start-up
}

bool Explorer::list_folder(const std::string& path, bool add_to_history) {
    const auto view = view_.lock();
    if (!view) return false;
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return false;
    std::vector<ExplorerEntry> rows = read_folder(path, view->search_text(), &ec);
    if (ec) {  // a folder that exists but cannot be opened (no permission): stay where we are
        log_unavailable(path, ec.message());
        return false;
    }
    if (add_to_history) {
        std::vector<std::string> history = view->history();
        const std::int32_t index = view->history_index();
        const std::size_t kept = index < 0 ? 0 : std::min(history.size(), static_cast<std::size_t>(index) + 1);
        history.resize(kept);
        history.push_back(path);
        view->set_history_index(static_cast<std::int32_t>(kept));
        view->set_history(std::move(history));
    }
    drives_shown_ = false;
    view->set_path(path);
    view->set_can_go_up(parent_exists(path));
    view->set_entries(std::move(rows));
    return true;
}

void Explorer::go_up() {
    const auto view = view_.lock();
    if (!view) return;
    if (const std::optional<fs::path> parent = parent_folder(view->path())) list_folder(parent->native(), true);
}

void Explorer::go_to_history(std::int32_t step) {
    const auto view = view_.lock();
    if (!view) return;
    const std::vector<std::string> history = view->history();
    const std::int64_t target = std::int64_t{view->history_index()} + step;
    if (target < 0 || target >= static_cast<std::int64_t>(history.size())) return;
    if (list_folder(history[static_cast<std::size_t>(target)], false))
        view->set_history_index(static_cast<std::int32_t>(target));
}

void Explorer::search(const std::string& text) {
    const auto view = view_.lock();
    if (!view) return;
    if (drives_shown_) {
        // The path reads the drive list's title here, never a folder of that name.
        auto drives = list_drives_();
        if (!drives) return log_unavailable(kDriveListPath, drives.error().message);
        view->set_entries(drive_entries(*drives, text));
        return;
    }
    const std::string path = view->path();
    std::error_code why;
    std::vector<ExplorerEntry> rows = read_folder(path, text, &why);
    if (why) return log_unavailable(path, why.message());  // the rows shown stay
    view->set_entries(std::move(rows));
}

void Explorer::show_drive_list() {
    const auto view = view_.lock();
    if (!view) return;
    auto drives = list_drives_();
    if (!drives) return log_unavailable(kDriveListPath, drives.error().message);
    drives_shown_ = true;
    view->set_entries(drive_entries(*drives, view->search_text()));
    view->set_path(kDriveListPath);
    view->set_can_go_up(false);
    view->set_history({});
    view->set_history_index(-1);
}

}  // namespace zorvi
