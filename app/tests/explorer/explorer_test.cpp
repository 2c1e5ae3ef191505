// Explorer browsing over a temporary folder tree: order, rows, search, unreadable entries, dates, sizes
// beyond 32 bits, the history and the drive list, each request answered from the explorer's thread.
#include "explorer/explorer.hpp"
#include "explorer_fakes.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>

namespace fs = std::filesystem;

namespace zorvi {
namespace {

using Names = std::vector<std::string>;

Names names_of(const ExplorerListing& listing, const std::vector<std::uint32_t>& shown)
{
    Names names;
    for (const std::uint32_t i : shown) names.emplace_back(listing.name(i));
    return names;
}

Names names_of(const ExplorerListing& listing) { return names_of(listing, rows_matching(listing, "")); }

ExplorerEntry row_named(const ExplorerListing& listing, const std::string& name)
{
    for (std::size_t i = 0; i < listing.size(); ++i)
        if (listing.name(i) == name) return explorer_entry(listing, i);
    throw std::runtime_error("no row " + name);
}

TEST(ReadFolder, FoldersFirstEachGroupCaseInsensitive)
{
    test::TempTree tree;
    tree.folder("C");
    tree.file("b.wav");
    tree.folder("A");
    tree.file("a.mp3");
    tree.file("B.flac");
    const ExplorerListing listing = read_folder(tree.root());
    EXPECT_EQ(names_of(listing), (Names{"A", "C", "a.mp3", "B.flac", "b.wav"}));
    Names keys;
    for (std::size_t i = 0; i < listing.size(); ++i) keys.emplace_back(listing.key(i));
    EXPECT_EQ(keys, (Names{"a", "c", "a.mp3", "b.flac", "b.wav"}));
}

TEST(ReadFolder, RowsCarryKindExtensionSizeAndPath)
{
    test::TempTree tree;
    tree.file("song.Flac", 5);
    tree.file("notes.txt", 3);
    tree.file(".hidden");
    tree.file("README");
    tree.folder("x.wav");
    const ExplorerListing rows = read_folder(tree.root());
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
        const ExplorerEntry row = row_named(rows, c.name);
        EXPECT_EQ(row.kind, c.kind) << c.name;
        EXPECT_EQ(row.ext, c.ext) << c.name;
        EXPECT_EQ(row.size, c.size) << c.name;
        EXPECT_EQ(row.is_dir, c.is_dir) << c.name;
        EXPECT_EQ(row.path, (tree.root() / c.name).native()) << c.name;
        EXPECT_FALSE(row.modified.empty()) << c.name;
    }
}

TEST(ReadFolder, SizesBeyondTwoGibibytesStayWhole)
{
    test::TempTree tree;
    const fs::path big = tree.file("long take.wav");
    fs::resize_file(big, 3'221'225'472);  // sparse: takes no room on disk
    EXPECT_EQ(read_folder(tree.root()).items.at(0).size, 3'221'225'472u);
}

TEST(RowsMatching, TheSearchIsTrimmedCaseInsensitiveAndOnNamesOnly)
{
    test::TempTree tree;
    const fs::path folder = tree.folder("kick pack");
    tree.file("kick pack/Kick 01.wav");
    tree.file("kick pack/808kick.flac");
    tree.file("kick pack/snare.wav");
    const ExplorerListing listing = read_folder(folder);
    EXPECT_EQ(names_of(listing, rows_matching(listing, " \tKICK\u3000")), (Names{"808kick.flac", "Kick 01.wav"}));
    EXPECT_EQ(rows_matching(listing, "  ").size(), 3u);
    EXPECT_TRUE(rows_matching(listing, "pack").empty());
}

// Links: one to a file is listed with its target's size, one to a folder is a file, a dangling one is
// left out with the rest kept. A folder that cannot be opened gives nothing and says why.
TEST(ReadFolder, AnEntryThatCannotBeExaminedIsLeftOutAndAMissingFolderIsEmpty)
{
    test::TempTree tree;
    tree.file("kept.wav");
    fs::create_symlink(tree.root() / "gone.wav", tree.root() / "dangling.wav");
    fs::create_symlink(tree.file("target.wav", 7), tree.root() / "link.wav");
    fs::create_directory_symlink(tree.folder("inner"), tree.root() / "to inner");
    const ExplorerListing rows = read_folder(tree.root());
    EXPECT_EQ(names_of(rows), (Names{"inner", "kept.wav", "link.wav", "target.wav", "to inner"}));
    EXPECT_EQ(row_named(rows, "link.wav").size, 7u);
    EXPECT_FALSE(row_named(rows, "to inner").is_dir);
    std::error_code why;
    EXPECT_TRUE(read_folder(tree.root() / "missing", &why).items.empty());
    EXPECT_EQ(why, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(read_folder(tree.root() / "kept.wav", &why).items.empty());
    EXPECT_EQ(why, std::errc::not_a_directory);
    read_folder(tree.root(), &why);
    EXPECT_FALSE(why);
    EXPECT_TRUE(read_folder(tree.root(), &why, [] { return true; }).items.empty()) << "told to stop at once";
    EXPECT_FALSE(why) << "a listing that stops is no failure";
}

TEST(ExplorerDate, DayMonthYearHoursMinutesInUtc)
{
    EXPECT_EQ(explorer_date_text(std::int64_t{0}), "01/01/1970 00:00");
    EXPECT_EQ(explorer_date_text(std::int64_t{1709647620}), "05/03/2024 14:07");
    EXPECT_EQ(explorer_date_text(std::int64_t{-1}), "");

    test::TempTree tree;
    const fs::path file = tree.file("old.wav");
    const auto epoch = std::chrono::file_clock::from_sys(std::chrono::sys_seconds{});
    fs::last_write_time(file, epoch);
    EXPECT_EQ(explorer_entry(read_folder(tree.root()), 0).modified, "01/01/1970 00:00");
    fs::last_write_time(file, epoch - std::chrono::seconds(1));
    EXPECT_EQ(explorer_entry(read_folder(tree.root()), 0).modified, "");
}

TEST(ParentFolder, RootsHaveNone)
{
    EXPECT_EQ(parent_folder("/"), std::nullopt);
    EXPECT_EQ(parent_folder(""), std::nullopt);
    EXPECT_EQ(parent_folder("samples"), std::nullopt);
    EXPECT_EQ(parent_folder("/music"), fs::path("/"));
    EXPECT_EQ(parent_folder("/music/drums/"), fs::path("/music"));
}

// The explorer over a fake window; its answers run when the test asks for them, as the main thread's
// event loop would run them.
struct ExplorerRig {
    test::TempTree tree;
    std::shared_ptr<test::FakeExplorerView> view = std::make_shared<test::FakeExplorerView>();
    std::vector<daw::BrowserEntry> drives{{"/ (Local)", "/", "", 0, {}, true},
                                          {"/media/usb (Removível)", "/media/usb", "", 0, {}, true}};
    std::atomic<bool> drives_fail{false};  // read on the explorer's thread
    std::ostringstream log;
    test::PostedAnswers answers;  // outlives the explorer, which may post until it is gone
    Explorer explorer{view, answers.post(),
                      [this]() -> daw::MediaResult<std::vector<daw::BrowserEntry>> {
                          if (drives_fail) return daw::MediaError{daw::MediaErrorKind::MountTable, "no table"};
                          return drives;
                      },
                      [this] { return tree.root() / "Documents" / "ZorviStudio" / "samples"; }, &log};

    // Runs the explorer's answers until the view has taken one more.
    [[nodiscard]] bool answered()
    {
        const int before = view->answers;
        return answers.run_until([&] { return view->answers > before; });
    }
    [[nodiscard]] bool listed(const std::string& path, bool add_to_history = true)
    {
        explorer.list_folder(path, add_to_history);
        return answered();
    }
};

TEST(Explorer, OpensTheSamplesFolderCreatingIt)
{
    ExplorerRig rig;
    rig.explorer.open_initial_folder();
    EXPECT_EQ(rig.view->entry_writes, 0) << "the folder is listed away from the main thread";
    ASSERT_TRUE(rig.answered());
    const fs::path samples = rig.tree.root() / "Documents" / "ZorviStudio" / "samples";
    EXPECT_TRUE(fs::is_directory(samples));
    EXPECT_EQ(rig.view->shown_path, samples.native());
    EXPECT_EQ(rig.view->shown_history, Names{samples.native()});
    EXPECT_EQ(rig.view->index, 0);
    EXPECT_TRUE(rig.view->can_go_up);
    EXPECT_EQ(rig.view->entry_writes, 1);
    EXPECT_EQ(rig.view->message, "");
    EXPECT_EQ(rig.log.str(), "");
}

TEST(Explorer, AnUncreatableSamplesFolderFallsBackToTheWorkingDirectory)
{
    test::TempTree tree;
    const fs::path blocker = tree.file("Documents");  // a file where the folder should go
    auto view = std::make_shared<test::FakeExplorerView>();
    std::ostringstream log;
    test::PostedAnswers answers;
    Explorer explorer(
        view, answers.post(), daw::list_drives, [&] { return blocker / "ZorviStudio" / "samples"; }, &log);
    explorer.open_initial_folder();
    ASSERT_TRUE(answers.run_until([&] { return view->answers > 0; }));
    EXPECT_TRUE(
        log.str().starts_with("[explorer] " + (blocker / "ZorviStudio" / "samples").native() + " indisponível: "));
    EXPECT_EQ(view->shown_path, fs::current_path().native());
}

TEST(Explorer, HistoryKeepsWhatLeadsHereAndDropsWhatFollowed)
{
    ExplorerRig rig;
    const std::string a = rig.tree.folder("A").native(), b = rig.tree.folder("B").native(),
                      c = rig.tree.folder("C").native(), d = rig.tree.folder("D").native();
    rig.view->shown_history = {a, b, c};
    rig.view->index = 0;
    ASSERT_TRUE(rig.listed(d));
    EXPECT_EQ(rig.view->shown_history, (Names{a, d}));
    EXPECT_EQ(rig.view->index, 1);
    EXPECT_EQ(rig.view->shown_path, d);

    ASSERT_TRUE(rig.listed(d));  // the same folder twice is two rows
    EXPECT_EQ(rig.view->shown_history, (Names{a, d, d}));
}

// A folder that cannot be listed (a file, or gone since its row was listed) changes nothing but the
// message, which names it and says why (the log gives its whole path); the next folder shown clears it.
TEST(Explorer, AFolderThatCannotBeListedSaysSoInThePanel)
{
    ExplorerRig rig;
    const std::string a = rig.tree.folder("A").native();
    rig.tree.file("A/one.wav");
    ASSERT_TRUE(rig.listed(a));
    const std::string file = rig.tree.file("f.wav").native(), gone = rig.tree.path("nowhere");
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {{file, "f.wav indisponível: Not a directory"},
                          {gone, "nowhere indisponível: No such file or directory"},
                          {gone + "/", "nowhere indisponível: No such file or directory"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(rig.listed(c.path)) << c.path;
        EXPECT_EQ(rig.view->message, c.message);
        EXPECT_EQ(rig.view->shown_history, Names{a});
        EXPECT_EQ(rig.view->shown_path, a);
        EXPECT_EQ(rig.view->names(), Names{"one.wav"});
    }
    EXPECT_NE(rig.log.str().find("[explorer] " + gone + " indisponível: No such file or directory\n"),
              std::string::npos)
        << rig.log.str();
    ASSERT_TRUE(rig.listed(a));
    EXPECT_EQ(rig.view->message, "");
}

// A folder of many entries shows the first rows read at once, in order, then every row by name with
// the first ones among them in the same order, then their sizes and dates in the same rows; an entry that
// cannot be examined then leaves, and the search standing then filters what is left.
TEST(Explorer, ALargeFolderShowsItsFirstRowsThenItsNamesFirst)
{
    ExplorerRig rig;
    const fs::path folder = rig.tree.folder("big");
    for (int i = 0; i < 1200; ++i) rig.tree.file("big/take " + std::to_string(1000 + i) + ".wav", 3);
    fs::create_symlink(folder / "gone.wav", folder / "take dangling.wav");
    ASSERT_TRUE(rig.listed(folder.native()));
    EXPECT_EQ(rig.view->shown_path, folder.native());
    EXPECT_EQ(rig.view->shown_history.back(), folder.native());
    const Names first = rig.view->names();
    ASSERT_EQ(first.size(), kFirstPartRows);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_EQ(rig.view->added_writes, 0);
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->added_writes, 1);
    EXPECT_EQ(rig.view->shown_history.size(), 1u) << "the rest of the folder is no visit of its own";
    ASSERT_EQ(rig.view->entries.size(), 1201u);
    const Names whole = rig.view->names();
    EXPECT_TRUE(std::is_sorted(whole.begin(), whole.end()));
    EXPECT_TRUE(std::includes(whole.begin(), whole.end(), first.begin(), first.end()));
    EXPECT_EQ(rig.view->entries[0].name, "take 1000.wav");
    EXPECT_EQ(rig.view->entries[0].kind, "WAV");
    EXPECT_EQ(rig.view->entries[0].path, (folder / "take 1000.wav").native());
    EXPECT_EQ(rig.view->entries[0].modified, "") << "not examined yet";
    EXPECT_EQ(rig.view->examined_writes, 0);
    ASSERT_TRUE(rig.answers.run_until([&] { return rig.view->entries.size() == 1200; }));
    EXPECT_EQ(rig.view->examined_writes, 0) << "a row went: the rows are filtered anew";
    EXPECT_EQ(rig.view->entries[0].size, 3u);
    EXPECT_NE(rig.view->entries[0].modified, "");

    fs::remove(folder / "take dangling.wav");
    rig.view->search = "take 2";
    ASSERT_TRUE(rig.listed(folder.native()));
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->added_writes, 2);
    EXPECT_EQ(rig.view->entries.size(), 200u);
    EXPECT_EQ(rig.view->entries[199].modified, "");
    rig.explorer.search("take 21");
    ASSERT_TRUE(
        rig.answers.run_until([&] { return rig.view->examined_writes == 1 && rig.view->entries.size() == 100; }));
    EXPECT_EQ(rig.view->entries[99].name, "take 2199.wav");
    EXPECT_EQ(rig.view->entries[99].size, 3u);
}

// A search filters the rows that were listed: a file made since does not appear until the folder is
// listed again, and a folder removed since still filters.
TEST(Explorer, ASearchFiltersWhatWasListedWithoutListingAgain)
{
    ExplorerRig rig;
    const fs::path folder = rig.tree.folder("loops");
    rig.tree.file("loops/kick.wav");
    rig.tree.file("loops/hat.wav");
    rig.view->search = "kick";
    ASSERT_TRUE(rig.listed(folder.native()));
    EXPECT_EQ(rig.view->names(), Names{"kick.wav"});
    rig.tree.file("loops/kick 2.wav");
    rig.explorer.search("");
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->names(), (Names{"hat.wav", "kick.wav"}));
    fs::remove_all(folder);
    rig.explorer.search("HAT ");
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->names(), Names{"hat.wav"});
    EXPECT_EQ(rig.view->shown_path, folder.native());
    EXPECT_EQ(rig.view->index, 0);
    EXPECT_EQ(rig.view->message, "");
}

// Requests made before the answers come: only the newest navigation is shown (an answer already on its
// way when a newer one is asked for is dropped), and the text typed while a folder was being listed
// filters it once it is.
TEST(Explorer, TheNewestRequestWins)
{
    ExplorerRig rig;
    const std::string a = rig.tree.folder("A").native(), b = rig.tree.folder("B").native();
    rig.tree.file("B/kick.wav");
    rig.tree.file("B/hat.wav");
    rig.explorer.list_folder(a, true);
    ASSERT_TRUE(rig.answers.wait_for_posts(1)) << "A is listed and its answer waits for the main thread";
    rig.explorer.list_folder(b, true);
    rig.explorer.search("kick");
    ASSERT_TRUE(rig.answers.run_until([&] { return rig.view->names() == Names{"kick.wav"}; }))
        << rig.view->names().size();
    EXPECT_EQ(rig.view->paths_shown, Names{b});
    EXPECT_EQ(rig.view->shown_history, Names{b});

    rig.explorer.search("hat");
    rig.explorer.search("");
    ASSERT_TRUE(rig.answers.run_until([&] { return rig.view->names().size() == 2; }));
    EXPECT_EQ(rig.view->names(), (Names{"hat.wav", "kick.wav"}));
}

TEST(Explorer, GoingUpAndThroughTheHistory)
{
    ExplorerRig rig;
    const std::string top = rig.tree.folder("top").native(), inner = rig.tree.folder("top/inner").native();
    ASSERT_TRUE(rig.listed(inner));
    rig.explorer.go_up();
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->shown_path, top);
    EXPECT_EQ(rig.view->shown_history, (Names{inner, top}));

    rig.explorer.go_to_history(-1);
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->shown_path, inner);
    EXPECT_EQ(rig.view->index, 0);
    const int answers = rig.view->answers;
    rig.explorer.go_to_history(-1);  // before the first row: nothing
    rig.explorer.go_to_history(2);   // past the last: nothing
    ASSERT_TRUE(rig.listed(inner, false));
    EXPECT_EQ(rig.view->answers, answers + 2) << "only the listing answered";
    EXPECT_EQ(rig.view->index, 0);

    const std::string gone = rig.tree.folder("gone").native();
    ASSERT_TRUE(rig.listed(gone));  // history: inner, gone
    rig.explorer.go_to_history(-1);
    ASSERT_TRUE(rig.answered());
    fs::remove(gone);
    rig.explorer.go_to_history(1);  // the folder is gone: the explorer stays where it was
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->index, 0);
    EXPECT_EQ(rig.view->shown_path, inner);
    EXPECT_EQ(rig.view->message, "gone indisponível: No such file or directory");

    ASSERT_TRUE(rig.listed("/"));
    EXPECT_FALSE(rig.view->can_go_up);
    const int before = rig.view->answers;
    rig.explorer.go_up();
    ASSERT_TRUE(rig.listed("/", false));
    EXPECT_EQ(rig.view->answers, before + 2) << "going up from the root asked for nothing";
}

TEST(Explorer, DriveListEmptiesTheHistoryAndItsSearchFiltersDrives)
{
    ExplorerRig rig;
    ASSERT_TRUE(rig.listed(rig.tree.folder("x").native()));
    rig.explorer.show_drive_list();
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->shown_path, kDriveListPath);
    EXPECT_FALSE(rig.view->can_go_up);
    EXPECT_TRUE(rig.view->shown_history.empty());
    EXPECT_EQ(rig.view->index, -1);
    ASSERT_EQ(rig.view->entries.size(), 2u);
    EXPECT_EQ(rig.view->entries[1].kind, "Drive");
    EXPECT_EQ(rig.view->entries[1].path, "/media/usb");
    EXPECT_TRUE(rig.view->entries[1].is_dir);

    rig.explorer.search(" USB ");
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->names(), Names{"/media/usb (Removível)"});

    ASSERT_TRUE(rig.listed(rig.tree.root().native()));
    EXPECT_EQ(rig.view->shown_history, Names{rig.tree.root().native()});
    EXPECT_EQ(rig.view->index, 0);
}

TEST(Explorer, AFailingDriveListChangesNothingAndSaysWhy)
{
    ExplorerRig rig;
    ASSERT_TRUE(rig.listed(rig.tree.root().native()));
    rig.drives_fail = true;
    const int writes = rig.view->entry_writes;
    rig.explorer.show_drive_list();
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->entry_writes, writes);
    EXPECT_EQ(rig.view->shown_path, rig.tree.root().native());
    EXPECT_EQ(rig.view->message, "Este Computador indisponível: no table");
    EXPECT_EQ(rig.log.str(), "[explorer] Este Computador indisponível: no table\n");
}

TEST(Explorer, TheDriveListIsFilteredByTheStandingSearch)
{
    ExplorerRig rig;
    rig.view->search = "USB";
    rig.explorer.show_drive_list();
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->names(), Names{"/media/usb (Removível)"});
}

// A file taken from the list (clicked or dragged) that is gone since it was listed is named in the
// message; one that is there clears it.
TEST(Explorer, AFileGoneSinceItWasListedSaysSo)
{
    ExplorerRig rig;
    const fs::path take = rig.tree.file("take.wav");
    ASSERT_TRUE(rig.listed(rig.tree.root().native()));
    fs::remove(take);
    rig.explorer.check_file(take.native());
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->message, "take.wav indisponível: No such file or directory");
    EXPECT_EQ(rig.log.str(), "[explorer] " + take.native() + " indisponível: No such file or directory\n");
    EXPECT_EQ(rig.view->names(), Names{"take.wav"}) << "the rows stay as they were listed";
    rig.explorer.check_file(rig.tree.file("other.wav").native());
    ASSERT_TRUE(rig.answered());
    EXPECT_EQ(rig.view->message, "");
}

TEST(Explorer, AGoneWindowIsLeftAlone)
{
    auto view = std::make_shared<test::FakeExplorerView>();
    test::PostedAnswers answers;
    Explorer explorer(view, answers.post());
    view.reset();
    explorer.list_folder("/", true);
    explorer.search("x");
    explorer.go_up();
    explorer.check_file("/");
}

// The explorer goes while its thread lists: it waits for the thread, and an answer posted before it
// went finds nobody.
TEST(Explorer, AnAnswerAfterTheExplorerWentFindsNobody)
{
    test::TempTree tree;
    tree.file("one.wav");
    auto view = std::make_shared<test::FakeExplorerView>();
    test::PostedAnswers answers;
    {
        Explorer explorer(view, answers.post());
        explorer.list_folder(tree.root().native(), true);
        explorer.check_file(tree.root().native());
    }
    int ran = 0;
    answers.post()([&] { ++ran; });  // the last in the queue
    ASSERT_TRUE(answers.run_until([&] { return ran == 1; }));
    EXPECT_EQ(view->answers, 0);
}

}  // namespace
}  // namespace zorvi
