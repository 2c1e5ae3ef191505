// Explorer browsing over a temporary folder tree: order, rows, search, unreadable entries, dates, sizes
// beyond 32 bits, the history and the drive list.
#include "explorer/explorer.hpp"
#include "explorer_fakes.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace zorvi {
namespace {

using Names = std::vector<std::string>;

Names names_of(const std::vector<ExplorerEntry>& rows) {
    Names names;
    for (const ExplorerEntry& row : rows) names.push_back(row.name);
    return names;
}

const ExplorerEntry& row_named(const std::vector<ExplorerEntry>& rows, const std::string& name) {
    for (const ExplorerEntry& row : rows)
        if (row.name == name) return row;
    throw std::runtime_error("no row " + name);
}

TEST(ReadFolder, FoldersFirstEachGroupCaseInsensitive) {
    test::TempTree tree;
    tree.folder("C");
    tree.file("b.wav");
    tree.folder("A");
    tree.file("a.mp3");
    tree.file("B.flac");
    EXPECT_EQ(names_of(read_folder(tree.root(), "")), (Names{"A", "C", "a.mp3", "B.flac", "b.wav"}));
}

TEST(ReadFolder, RowsCarryKindExtensionSizeAndPath) {
    test::TempTree tree;
    tree.file("song.Flac", 5);
    tree.file("notes.txt", 3);
    tree.file(".hidden");
    tree.file("README");
    tree.folder("x.wav");
    const auto rows = read_folder(tree.root(), "");
    struct Case {
        const char* name;
        const char* kind;
        const char* ext;
        std::uint64_t size;
        bool is_dir;
    };
    const Case cases[] = {
        {"song.Flac", "FLAC", "flac", 5, false}, {"notes.txt", "File", "txt", 3, false},
        {".hidden", "File", "", 0, false},       {"README", "File", "", 0, false},
        {"x.wav", "Folder", "wav", 0, true},
    };
    for (const Case& c : cases) {
        const ExplorerEntry& row = row_named(rows, c.name);
        EXPECT_EQ(row.kind, c.kind) << c.name;
        EXPECT_EQ(row.ext, c.ext) << c.name;
        EXPECT_EQ(row.size, c.size) << c.name;
        EXPECT_EQ(row.is_dir, c.is_dir) << c.name;
        EXPECT_EQ(row.path, (tree.root() / c.name).native()) << c.name;
        EXPECT_FALSE(row.modified.empty()) << c.name;
    }
}

TEST(ReadFolder, SizesBeyondTwoGibibytesStayWhole) {
    test::TempTree tree;
    const fs::path big = tree.file("long take.wav");
    fs::resize_file(big, 3'221'225'472);  // sparse: takes no room on disk
    EXPECT_EQ(read_folder(tree.root(), "").at(0).size, 3'221'225'472u);
}

TEST(ReadFolder, SearchIsTrimmedCaseInsensitiveAndOnNamesOnly) {
    test::TempTree tree;
    const fs::path folder = tree.folder("kick pack");
    tree.file("kick pack/Kick 01.wav");
    tree.file("kick pack/808kick.flac");
    tree.file("kick pack/snare.wav");
    EXPECT_EQ(names_of(read_folder(folder, " \tKICK\u3000")), (Names{"808kick.flac", "Kick 01.wav"}));
    EXPECT_EQ(read_folder(folder, "  ").size(), 3u);
    EXPECT_TRUE(read_folder(folder, "pack").empty());
}

TEST(ReadFolder, AnUnreadableEntryIsSkippedAndAMissingFolderIsEmpty) {
    test::TempTree tree;
    tree.file("kept.wav");
    fs::create_symlink(tree.root() / "gone.wav", tree.root() / "dangling.wav");
    fs::create_symlink(tree.file("target.wav", 7), tree.root() / "link.wav");
    const auto rows = read_folder(tree.root(), "");
    EXPECT_EQ(names_of(rows), (Names{"kept.wav", "link.wav", "target.wav"}));
    EXPECT_EQ(row_named(rows, "link.wav").size, 7u);
    std::error_code why;
    EXPECT_TRUE(read_folder(tree.root() / "missing", "", &why).empty());
    EXPECT_EQ(why, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(read_folder(tree.root() / "kept.wav", "", &why).empty());
    EXPECT_EQ(why, std::errc::not_a_directory);
    read_folder(tree.root(), "", &why);
    EXPECT_FALSE(why);
}

TEST(ExplorerDate, DayMonthYearHoursMinutesInUtc) {
    EXPECT_EQ(explorer_date_text(std::int64_t{0}), "01/01/1970 00:00");
    EXPECT_EQ(explorer_date_text(std::int64_t{1709647620}), "05/03/2024 14:07");
    EXPECT_EQ(explorer_date_text(std::int64_t{-1}), "");

    test::TempTree tree;
    const fs::path file = tree.file("old.wav");
    const auto epoch = std::chrono::file_clock::from_sys(std::chrono::sys_seconds{});
    fs::last_write_time(file, epoch);
    EXPECT_EQ(read_folder(tree.root(), "").at(0).modified, "01/01/1970 00:00");
    fs::last_write_time(file, epoch - std::chrono::seconds(1));
    EXPECT_EQ(read_folder(tree.root(), "").at(0).modified, "");
}

TEST(ParentFolder, RootsHaveNone) {
    EXPECT_EQ(parent_folder("/"), std::nullopt);
    EXPECT_EQ(parent_folder(""), std::nullopt);
    EXPECT_EQ(parent_folder("samples"), std::nullopt);
    EXPECT_EQ(parent_folder("/music"), fs::path("/"));
    EXPECT_EQ(parent_folder("/music/drums/"), fs::path("/music"));
}

struct ExplorerRig {
    test::TempTree tree;
    std::shared_ptr<test::FakeExplorerView> view = std::make_shared<test::FakeExplorerView>();
    std::vector<daw::BrowserEntry> drives{{"/ (Local)", "/", "", 0, {}, true}, {"/media/usb (Removível)", "/media/usb", "", 0, {}, true}};
    bool drives_fail = false;
    std::ostringstream log;
    Explorer explorer{view, [this]() -> daw::MediaResult<std::vector<daw::BrowserEntry>> {
                          if (drives_fail) return daw::MediaError{daw::MediaErrorKind::MountTable, "no table"};
                          return drives;
                      },
                      [this] { return tree.root() / "Documents" / "ZorviStudio" / "samples"; },
                      &log};
};

TEST(Explorer, OpensTheSamplesFolderCreatingIt) {
    ExplorerRig rig;
    std::ostringstream log;
    rig.explorer.open_initial_folder(log);
    const fs::path samples = rig.tree.root() / "Documents" / "ZorviStudio" / "samples";
    EXPECT_TRUE(fs::is_directory(samples));
    EXPECT_EQ(rig.view->shown_path, samples.native());
    EXPECT_EQ(rig.view->shown_history, Names{samples.native()});
    EXPECT_EQ(rig.view->index, 0);
    EXPECT_TRUE(rig.view->can_go_up);
    EXPECT_EQ(rig.view->entry_writes, 1);
    EXPECT_EQ(log.str(), "");
}

TEST(Explorer, AnUncreatableSamplesFolderFallsBackToTheWorkingDirectory) {
    test::TempTree tree;
    const fs::path blocker = tree.file("Documents");  // a file where the folder should go
    auto view = std::make_shared<test::FakeExplorerView>();
    Explorer explorer(view, daw::list_drives, [&] { return blocker / "ZorviStudio" / "samples"; });
    std::ostringstream log;
    explorer.open_initial_folder(log);
    EXPECT_TRUE(log.str().starts_with("[explorer] " + (blocker / "ZorviStudio" / "samples").native() + " indisponível: "));
    EXPECT_EQ(view->shown_path, fs::current_path().native());
}

TEST(Explorer, HistoryKeepsWhatLeadsHereAndDropsWhatFollowed) {
    ExplorerRig rig;
    const std::string a = rig.tree.folder("A").native(), b = rig.tree.folder("B").native(),
                      c = rig.tree.folder("C").native(), d = rig.tree.folder("D").native();
    rig.view->shown_history = {a, b, c};
    rig.view->index = 0;
    ASSERT_TRUE(rig.explorer.list_folder(d, true));
    EXPECT_EQ(rig.view->shown_history, (Names{a, d}));
    EXPECT_EQ(rig.view->index, 1);
    EXPECT_EQ(rig.view->shown_path, d);

    ASSERT_TRUE(rig.explorer.list_folder(d, true));  // the same folder twice is two rows
    EXPECT_EQ(rig.view->shown_history, (Names{a, d, d}));

    const auto before = *rig.view;
    EXPECT_FALSE(rig.explorer.list_folder(rig.tree.file("f.wav").native(), true));
    EXPECT_FALSE(rig.explorer.list_folder((rig.tree.root() / "nowhere").native(), true));
    EXPECT_EQ(rig.view->shown_history, before.shown_history);
    EXPECT_EQ(rig.view->shown_path, before.shown_path);
}

TEST(Explorer, ListingReadsTheSearchBoxAndSearchingKeepsThePlace) {
    ExplorerRig rig;
    const fs::path folder = rig.tree.folder("loops");
    rig.tree.file("loops/kick.wav");
    rig.tree.file("loops/hat.wav");
    rig.view->search = "kick";
    rig.explorer.list_folder(folder.native(), true);
    EXPECT_EQ(rig.view->names(), Names{"kick.wav"});
    rig.explorer.search("");
    EXPECT_EQ(rig.view->names(), (Names{"hat.wav", "kick.wav"}));
    EXPECT_EQ(rig.view->shown_path, folder.native());
    EXPECT_EQ(rig.view->index, 0);
}

TEST(Explorer, GoingUpAndThroughTheHistory) {
    ExplorerRig rig;
    const std::string top = rig.tree.folder("top").native(), inner = rig.tree.folder("top/inner").native();
    rig.explorer.list_folder(inner, true);
    rig.explorer.go_up();
    EXPECT_EQ(rig.view->shown_path, top);
    EXPECT_EQ(rig.view->shown_history, (Names{inner, top}));

    rig.explorer.go_to_history(-1);
    EXPECT_EQ(rig.view->shown_path, inner);
    EXPECT_EQ(rig.view->index, 0);
    rig.explorer.go_to_history(-1);  // before the first row: nothing
    rig.explorer.go_to_history(2);   // past the last: nothing
    EXPECT_EQ(rig.view->index, 0);

    const std::string gone = rig.tree.folder("gone").native();
    rig.explorer.list_folder(gone, true);  // history: inner, gone
    rig.explorer.go_to_history(-1);
    fs::remove(gone);
    rig.explorer.go_to_history(1);  // the folder is gone: the explorer stays where it was
    EXPECT_EQ(rig.view->index, 0);
    EXPECT_EQ(rig.view->shown_path, inner);

    rig.explorer.list_folder("/", true);
    EXPECT_FALSE(rig.view->can_go_up);
    rig.explorer.go_up();
    EXPECT_EQ(rig.view->shown_path, "/");
}

TEST(Explorer, DriveListEmptiesTheHistoryAndItsSearchFiltersDrives) {
    ExplorerRig rig;
    rig.explorer.list_folder(rig.tree.folder("x").native(), true);
    rig.explorer.show_drive_list();
    EXPECT_EQ(rig.view->shown_path, kDriveListPath);
    EXPECT_FALSE(rig.view->can_go_up);
    EXPECT_TRUE(rig.view->shown_history.empty());
    EXPECT_EQ(rig.view->index, -1);
    ASSERT_EQ(rig.view->entries.size(), 2u);
    EXPECT_EQ(rig.view->entries[1].kind, "Drive");
    EXPECT_EQ(rig.view->entries[1].path, "/media/usb");
    EXPECT_TRUE(rig.view->entries[1].is_dir);

    rig.explorer.search(" USB ");
    EXPECT_EQ(rig.view->names(), Names{"/media/usb (Removível)"});

    rig.explorer.list_folder(rig.tree.root().native(), true);
    EXPECT_EQ(rig.view->shown_history, Names{rig.tree.root().native()});
    EXPECT_EQ(rig.view->index, 0);
}

TEST(Explorer, AFailingDriveListChangesNothingAndSaysWhy) {
    ExplorerRig rig;
    rig.explorer.list_folder(rig.tree.root().native(), true);
    rig.drives_fail = true;
    const int writes = rig.view->entry_writes;
    rig.explorer.show_drive_list();
    EXPECT_EQ(rig.view->entry_writes, writes);
    EXPECT_EQ(rig.view->shown_path, rig.tree.root().native());
    EXPECT_EQ(rig.log.str(), "[explorer] Este Computador indisponível: no table\n");

    rig.drives_fail = false;
    rig.explorer.show_drive_list();
    rig.drives_fail = true;  // the table goes while the list is shown: a search keeps the rows
    rig.explorer.search("usb");
    EXPECT_EQ(rig.view->entries.size(), 2u);
}

TEST(Explorer, TheDriveListIsFilteredByTheStandingSearch) {
    ExplorerRig rig;
    rig.view->search = "USB";
    rig.explorer.show_drive_list();
    EXPECT_EQ(rig.view->names(), Names{"/media/usb (Removível)"});
}

TEST(Explorer, AListingThatFailsKeepsTheRowsAndSaysWhy) {
    ExplorerRig rig;
    const fs::path folder = rig.tree.folder("takes");
    rig.tree.file("takes/one.wav");
    ASSERT_TRUE(rig.explorer.list_folder(folder.native(), true));
    fs::remove_all(folder);
    rig.explorer.search("one");
    EXPECT_EQ(rig.view->names(), Names{"one.wav"});
    EXPECT_EQ(rig.log.str().rfind("[explorer] " + folder.native() + " indisponível: ", 0), 0u) << rig.log.str();
    EXPECT_EQ(rig.view->shown_path, folder.native());
}

TEST(Explorer, AGoneWindowIsLeftAlone) {
    auto view = std::make_shared<test::FakeExplorerView>();
    Explorer explorer(view);
    view.reset();
    EXPECT_FALSE(explorer.list_folder("/", true));
    explorer.search("x");
    explorer.go_up();
}

}  // namespace
}  // namespace zorvi
