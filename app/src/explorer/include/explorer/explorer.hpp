// Explorer browsing: the explorer panel shows one folder at a time, or the list of drives (mounted
// volumes). This module lists folders, turns entries into rows of the file table, keeps the back and
// forward history and answers the panel's navigation.
//
// Listing, and every look at the file system, runs on the explorer's own thread ("zorvi-explorer"), so
// a folder of any size (or one on a slow disk) never holds up the window: a request returns at once and
// its answer is shown when it comes, on the main thread, through the `post` function the application
// gives. The newest navigation wins: the answer to an earlier one that is still on its way is dropped,
// and a listing that a newer navigation overtakes stops part way. A folder of many entries shows the
// first entries read as soon as they are read, then every name once all are read, the first rows keeping
// their order among the others, and the sizes and dates once every entry has been examined. A search filters the rows
// already listed (on the same thread), never lists again.
#pragma once

#include <daw/media/browser_roots.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// One entry of a listing as it was read: where its name, lower-cased name (and a drive's root) lie in
// the listing's texts, and what its row's other texts are made from.
struct ExplorerItem {
    std::size_t name_at = 0, name_size = 0;
    std::size_t key_at = 0, key_size = 0;
    std::size_t root_size = 0;  // a drive's root, in `names` right after its name
    std::uint64_t size = 0;     // bytes; 0 for a folder and a drive
    std::int64_t modified = 0;  // seconds since 1970, when `dated`
    bool dated = false;         // false for a drive, and until the entry is examined
    bool is_dir = false;        // a folder or a drive
    bool drive = false;
};

// One folder's entries (or the drive list's) in the table's order, each name lower-cased beside it for
// the search. The texts lie one after another in two strings, so a folder of many entries is read, kept
// and let go of without a string of its own for each. Made on the explorer's thread and never changed
// after: the window reads it as it is, and makes a row's texts only for the rows it shows.
struct ExplorerListing {
    std::string folder;  // the entries' folder; "" for the drive list
    std::string names;
    std::string keys;
    std::vector<ExplorerItem> items;

    std::size_t size() const { return items.size(); }
    std::string_view name(std::size_t i) const
    {
        return std::string_view(names).substr(items[i].name_at, items[i].name_size);
    }
    std::string_view key(std::size_t i) const
    {
        return std::string_view(keys).substr(items[i].key_at, items[i].key_size);
    }
    std::string_view root(std::size_t i) const
    {
        return std::string_view(names).substr(items[i].name_at + items[i].name_size, items[i].root_size);
    }
};

// The row of `listing`'s entry `i`.
ExplorerEntry explorer_entry(const ExplorerListing& listing, std::size_t i);

// The rows the table shows: those of `listing` at the positions in `shown`, in that order.
struct ExplorerRows {
    std::shared_ptr<const ExplorerListing> listing;
    std::vector<std::uint32_t> shown;

    std::size_t size() const { return shown.size(); }
    ExplorerEntry operator[](std::size_t i) const { return explorer_entry(*listing, shown[i]); }
};

inline constexpr const char* kDriveListPath = "Este Computador";

// What the explorer shows in the main window. Main thread only.
class ExplorerView {
public:
    virtual ~ExplorerView() = default;
    virtual std::string path() const = 0;
    virtual void set_path(const std::string& path) = 0;
    virtual void set_entries(ExplorerRows rows) = 0;
    // The whole listing of a folder whose first part is shown: `rows` holds every row shown now, in the
    // same order, among the others, which come in between them.
    virtual void add_entries(ExplorerRows rows) { set_entries(std::move(rows)); }
    // The listing of the rows shown, now with every entry's size and date: the same entries in the same
    // order, so each row keeps its place and only its size and date change.
    virtual void set_examined(std::shared_ptr<const ExplorerListing> listing) = 0;
    virtual std::vector<std::string> history() const = 0;
    virtual void set_history(std::vector<std::string> history) = 0;
    virtual std::int32_t history_index() const = 0;
    virtual void set_history_index(std::int32_t index) = 0;
    virtual void set_can_go_up(bool can) = 0;
    virtual std::string search_text() const = 0;
    // What went wrong with the last thing asked for ("<path> indisponível: <why>"); "" for nothing.
    virtual void set_message(const std::string& text) = 0;
};

// The folder's entries: folders first, each group by lower-cased name (UTF-8 bytes). "." and ".." are
// not among them, and neither is an entry that cannot be examined (a dangling link, one removed while
// listing). A folder that cannot be opened gives none and says why in `why` when it is given; a listing
// that fails part way keeps what it read and is no failure. A symbolic link is never a folder here; its
// size and date are its target's. `stop` is asked now and then; once it says yes the listing ends
// early, with what it read.
ExplorerListing read_folder(const std::filesystem::path& folder, std::error_code* why = nullptr,
                            const std::function<bool()>& stop = {});

// The same in two steps: the names, each entry's kind and the order, from the folder's own list (no
// look at any entry but one whose kind the list does not tell); then every entry examined for its size
// and date, those that cannot be examined left out. `examine_entries` gives nothing once `stop` says yes.
ExplorerListing read_folder_names(const std::filesystem::path& folder, std::error_code* why = nullptr,
                                  const std::function<bool()>& stop = {},
                                  const std::function<void(ExplorerListing)>& first_part = {});

// A folder of more entries than `kFirstPartEntries` hands the first `kFirstPartRows` of those, in order,
// to `first_part` of `read_folder_names` as soon as they are read (once), before it reads on: more than a
// screenful, and few enough that the rows read later come in between them in few runs.
inline constexpr std::size_t kFirstPartEntries = 1000;
inline constexpr std::size_t kFirstPartRows = 64;
std::optional<ExplorerListing> examine_entries(const ExplorerListing& names, const std::function<bool()>& stop = {});

// The drive list's rows, in the order given.
ExplorerListing drive_listing(const std::vector<daw::BrowserEntry>& drives);

// The positions of the rows whose lower-cased name holds the search text (trimmed, lower-cased; an
// empty text keeps all), in order.
std::vector<std::uint32_t> rows_matching(const ExplorerListing& listing, const std::string& search);

// "05/03/2024 14:07" for seconds since 1970 (UTC); "" before 1970.
std::string explorer_date_text(std::int64_t unix_seconds);

// The folder above `path`; nothing for a root or a path without a parent.
std::optional<std::filesystem::path> parent_folder(const std::filesystem::path& path);

// What `path` names, by its last name: "music" for "/music/" (the separators it ends in ignored); `path`
// itself when it has no name (a root).
std::string last_name_of(const std::filesystem::path& path);

using DriveLister = std::function<daw::MediaResult<std::vector<daw::BrowserEntry>>()>;
// Runs a function on the main thread, later; callable from any thread.
using MainThreadPost = std::function<void(std::function<void()>)>;

// Every listing applies the search box's text, so the rows shown always match the text that stands in
// it. A listing that fails (a folder that cannot be opened or is gone, the mount table unreadable)
// leaves the view as it was, says so in the view's message and writes "[explorer] <what> indisponível:
// <why>" to the log, when there is one. The drive lister and the samples folder are asked on the
// explorer's thread.
class Explorer {
public:
    Explorer(std::weak_ptr<ExplorerView> view, MainThreadPost post, DriveLister list_drives = daw::list_drives,
             std::function<std::filesystem::path()> samples_folder = daw::default_samples_folder,
             std::ostream* log = nullptr);
    // Waits for the listing under way, if any, to stop; nothing is posted after.
    ~Explorer();
    Explorer(const Explorer&) = delete;
    Explorer& operator=(const Explorer&) = delete;

    // Creates the default samples folder when missing and shows it; when it cannot be created, writes
    // "[explorer] <folder> indisponível: <error>" to the log and shows the working directory.
    void open_initial_folder();
    // Shows the folder once it is listed; when `path` is not a folder that can be listed, nothing
    // changes but the message.
    void list_folder(const std::string& path, bool add_to_history);
    void go_up();
    // Shows the folder `step` places along the history, and moves the history's place to it once it
    // is shown.
    void go_to_history(std::int32_t step);
    // Filters the rows shown (the drive list's rows too, while it is shown) by `text`.
    void search(const std::string& text);
    // The mounted volumes, filtered by the search box; the history is emptied.
    void show_drive_list();
    // A listed file the user took: when it is gone (or cannot be examined), the message says so.
    void check_file(const std::string& path);

    struct Shared;
    struct Lister;

private:
    std::shared_ptr<Shared> shared_;  // the main thread's side, which posted answers find while it lives
    std::unique_ptr<Lister> lister_;
};

}  // namespace zorvi
