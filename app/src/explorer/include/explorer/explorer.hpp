// Explorer browsing: the explorer panel shows one folder at a time, or the list of drives (mounted
// volumes). This module lists folders, turns entries into rows of the file table, keeps the back and
// forward history and answers the panel's navigation. Its only state is what the window shows (path,
// entries, history, parent flag) and whether the drive list is on screen. Main thread only; folders
// are listed synchronously.
#pragma once

#include <daw/media/browser_roots.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace zorvi {

// One row of the explorer's file table.
struct ExplorerEntry {
    std::string name;
    std::string kind;      // "Folder", "Drive", an audio type ("WAV", "MP3", "OGG", "OGA", "FLAC") or "File"
    std::string ext;       // lower case, without the dot; "" when there is none and for a drive
    std::string modified;  // "dd/mm/yyyy hh:mm" (UTC); "" before 1970 and for a drive
    std::string path;
    std::uint64_t size = 0;  // bytes; 0 for a folder and a drive. 64 bits: files of 2 GiB and more
    bool is_dir = false;     // a folder or a drive

    friend bool operator==(const ExplorerEntry&, const ExplorerEntry&) = default;
};

inline constexpr const char* kDriveListPath = "Este Computador";

// What the explorer shows in the main window.
class ExplorerView {
public:
    virtual ~ExplorerView() = default;
    virtual std::string path() const = 0;
    virtual void set_path(const std::string& path) = 0;
    virtual void set_entries(std::vector<ExplorerEntry> entries) = 0;
    virtual std::vector<std::string> history() const = 0;
    virtual void set_history(std::vector<std::string> history) = 0;
    virtual std::int32_t history_index() const = 0;
    virtual void set_history_index(std::int32_t index) = 0;
    virtual void set_can_go_up(bool can) = 0;
    virtual std::string search_text() const = 0;
};

// The folder's entries, in listing order; "." and ".." are not among them. An entry that cannot be
// examined (a dangling link, one removed while listing) is left out; a folder that cannot be opened
// gives none, and says why in `why` when it is given (a listing that fails part way keeps what it
// read and is no failure). A symbolic link is never a folder here.
std::vector<daw::BrowserEntry> list_folder_items(const std::filesystem::path& folder, std::error_code* why = nullptr);

// The rows for one folder: folders first, each group by lower-cased name (UTF-8 bytes), kept when the
// lower-cased name holds the search text (trimmed, lower-cased; empty keeps all). `why` as above.
std::vector<ExplorerEntry> read_folder(const std::filesystem::path& folder, const std::string& search,
                                       std::error_code* why = nullptr);

ExplorerEntry make_explorer_entry(const daw::BrowserEntry& item);
std::vector<ExplorerEntry> drive_entries(const std::vector<daw::BrowserEntry>& drives, const std::string& search = {});

// "05/03/2024 14:07" for seconds since 1970 (UTC); "" before 1970.
std::string explorer_date_text(std::int64_t unix_seconds);
std::string explorer_date_text(const std::optional<std::filesystem::file_time_type>& time);

// The folder above `path`; nothing for a root or a path without a parent.
std::optional<std::filesystem::path> parent_folder(const std::filesystem::path& path);

using DriveLister = std::function<daw::MediaResult<std::vector<daw::BrowserEntry>>()>;

// Every listing applies the search box's text, so the rows shown always match the text that stands
// in it. A listing that fails (a folder that cannot be opened, the mount table unreadable) leaves the
// view as it was and writes "[explorer] <what> indisponível: <why>" to the log, when there is one.
class Explorer {
public:
    explicit Explorer(std::weak_ptr<ExplorerView> view, DriveLister list_drives = daw::list_drives,
                      std::function<std::filesystem::path()> samples_folder = daw::default_samples_folder,
                      std::ostream* log = nullptr);

    // Creates the default samples folder when missing and shows it; when it cannot be created, writes
    // "[explorer] <folder> indisponível: <error>" to `log` and shows the working directory.
    void open_initial_folder(std::ostream& log);
    // Shows the folder; false, with nothing changed, when `path` is not a folder that can be listed.
    bool list_folder(const std::string& path, bool add_to_history);
    void go_up();
    void go_to_history(std::int32_t step);
    // Filters the rows shown (the drive list's rows too, while it is shown) by `text`.
    void search(const std::string& text);
    // The mounted volumes, filtered by the search box; the history is emptied.
    void show_drive_list();

private:
    void log_unavailable(const std::string& what, const std::string& why) const;

    std::weak_ptr<ExplorerView> view_;
    DriveLister list_drives_;
    std::function<std::filesystem::path()> samples_folder_;
    std::ostream* log_;
    bool drives_shown_ = false;
};

}  // namespace zorvi
