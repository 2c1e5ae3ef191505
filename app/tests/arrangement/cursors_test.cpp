// Tool cursors: where the files are looked for, how they load, and when the tool cursor shows.
#include "arrangement/cursors.hpp"
#include "support/qt_app.hpp"
#include "support/temp_tree.hpp"

#include <QGuiApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zorvi {
namespace {

namespace fs = std::filesystem;

// Checks which folder the cursor files are taken from, how the files load, and when the result
// shows as the application's override cursor. The folder tests build small trees and compare the
// log word for word; the repository's own cursors folder supplies the real files. The display
// tests share a fixture that creates a manager, installs it on a window, then reports a canvas and
// a pointer position, in that order, since installing forgets an earlier canvas. The override
// cursor belongs to the whole process, so one left set would be seen by the next test.
const fs::path kRepoCursors = fs::path(ZORVI_SOURCE_DIR) / "cursors";

// exe/ and work/ under one temporary folder; `with` lists the folders that get a cursor file.
struct Layout {
    // The copy throws if its target already exists, so a folder may appear only once in `filled`.
    // Naming a folder in `empty` creates it without a file, which is how a case offers the search
    // a folder it must pass over.
    explicit Layout(const std::vector<const char*>& filled, const std::vector<const char*>& empty = {})
    {
        fs::create_directories(exe());
        fs::create_directories(work());
        for (const char* f : filled) {
            fs::create_directories(root() / f);
            fs::copy_file(kRepoCursors / "select.cur", root() / f / "select.cur");
        }
        for (const char* f : empty) fs::create_directories(root() / f);
    }
    fs::path root() const { return fs::path(folder.path("")); }
    fs::path exe() const { return root() / "bin"; }
    fs::path work() const { return root() / "work"; }
    test::TempTree folder;
};

TEST(CursorFolder, TheFirstFolderWithAnEntryWins)
{
    struct Case {
        const char* name;
        std::vector<const char*> filled;
        std::vector<const char*> empty;
        const char* chosen;  // relative to the root, as the search joins it
    };
    const std::vector<Case> cases{
        {"beside the program", {"bin/cursors", "work/cursors"}, {}, "bin/cursors"},
        {"installed",
         {"share/zorvi-studio/cursors", "cursors", "work/cursors"},
         {},
         "bin/../share/zorvi-studio/cursors"},
        {"an empty folder beside the program is skipped", {"cursors"}, {"bin/cursors"}, "bin/../cursors"},
        {"the working directory's app/cursors", {"work/app/cursors", "work/cursors"}, {}, "work/app/cursors"},
        {"the working directory's cursors", {"work/cursors"}, {"work/app/cursors"}, "work/cursors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout(c.filled, c.empty);
        std::ostringstream log;
        const fs::path chosen = choose_cursor_folder(layout.exe(), layout.work(), log);
        // Paths compare element by element without resolving "..", so the table has to spell
        // "bin/../cursors" as the search joins it; plain "cursors" would fail although it is the
        // same folder.
        EXPECT_EQ(chosen, layout.root() / c.chosen);
        EXPECT_EQ(log.str(), "[cursor] usando diretorio: " + chosen.string() + "\n");
    }
}

TEST(CursorFolder, WithoutOneTheProgramsOwnFolderIsUsedAndEveryFileIsReportedMissing)
{
    test::qt_app();
    // The folder exists but holds no file, so the search rejects it and the fallback then names
    // the same path. That is why the log has both the "not found" line and twelve missing files.
    Layout layout({}, {"bin/cursors"});
    std::ostringstream log;
    const auto manager = make_cursor_manager(layout.exe(), layout.work(), log);
    const std::string fallback = (layout.exe() / "cursors").string();
    std::string expected = "[cursor] diretorio nao encontrado, usando " + fallback + "\n";
    // The order of the loops is the order of the expected log: light before dark for each tool,
    // tools by index from 0 to 5.
    for (const char* name : {"select", "slice", "glue", "stretch", "draw", "erase"}) {
        for (const char* suffix : {".cur", "-dark.cur"}) {
            expected += "[cursor] arquivo nao encontrado: " + fallback + "/" + name + suffix + "\n";
        }
    }
    EXPECT_EQ(log.str(), expected);
    EXPECT_TRUE(manager->light.empty());
    EXPECT_TRUE(manager->dark.empty());
    EXPECT_EQ(manager->active_tool, kNoTool);
}

TEST(CursorFiles, OurTwelveFilesLoadWithTheirHotspots)
{
    test::qt_app();
    std::ostringstream log;
    // The program's folder offers no cursors here, so the search goes on to the working directory,
    // the parent of the repository's cursors folder.
    const auto manager = make_cursor_manager(kRepoCursors.parent_path() / "nowhere", kRepoCursors.parent_path(), log);
    // Comparing the whole log also proves that none of the twelve files was reported missing or
    // failed to load.
    EXPECT_EQ(log.str(), "[cursor] usando diretorio: " + (kRepoCursors.parent_path() / "cursors").string() + "\n");
    ASSERT_EQ(manager->light.size(), 6u);
    ASSERT_EQ(manager->dark.size(), 6u);
    EXPECT_EQ(manager->light.at(0).hotSpot(), QPoint(1, 1)) << "the arrow's tip";
    EXPECT_EQ(manager->light.at(0).pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(manager->light.at(2) == manager->dark.at(2));
}

TEST(CursorFiles, AFileThatIsNoCursorIsReported)
{
    test::qt_app();
    test::TempTree folder;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load reads it.
    std::ofstream(folder.path("slice.cur")) << "not a cursor";
    std::ostringstream log;
    EXPECT_FALSE(load_cursor_file(folder.path(""), "slice.cur", log));
    EXPECT_EQ(log.str(), "[cursor] carregamento falhou para " + (fs::path(folder.path("")) / "slice.cur").string() +
                             " (file existe, load retornou null)\n");
}

// A manager with only some files, installed on a window, and the canvas at (100, 50) 400 × 300.
struct Cursors {
    explicit Cursors(std::initializer_list<const char*> files)
    {
        const fs::path beside = fs::path(folder.path("")) / "cursors";
        fs::create_directories(beside);
        for (const char* f : files) fs::copy_file(kRepoCursors / f, beside / f);
        // A fixture with only some files logs each one it lacks; those lines are not what its
        // tests look at.
        std::ostringstream ignored;
        manager = make_cursor_manager(folder.path(""), folder.path(""), ignored);
        install_cursor_subclass(*manager, window);
        set_canvas_rect(*manager, 100, 50, 400, 300);
        // The point lies inside the canvas, which spans 100 to 500 across and 50 to 350 down, so a
        // tool's cursor shows as soon as the tool is set.
        track_pointer(*manager, QPointF(200, 100));
    }
    // The manager goes while the window it was installed on still exists. Member order gives the
    // same result as long as `manager` stays declared after `window`.
    ~Cursors() { manager.reset(); }
    std::optional<QCursor> shown() const
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? std::optional<QCursor>(*c) : std::nullopt;
    }
    const QCursor& light(int tool) const { return manager->light.at(tool); }
    // Members are initialised in the order of their declaration, so this one must stay first: the
    // application has to exist before the QWindow is made.
    bool app_ready = (test::qt_app(), true);
    test::TempTree folder;
    QWindow window;
    std::unique_ptr<CursorManager> manager;
};

TEST(ToolCursor, SetToolLogsAndShowsTheToolsCursor)
{
    Cursors c({"select.cur", "glue.cur", "glue-dark.cur"});
    std::ostringstream log;
    set_tool_cursor(c.manager.get(), 0, log);
    EXPECT_EQ(log.str(), "[cursor] set_cursor_for_tool 0 -> Select\n");
    ASSERT_TRUE(c.shown());
    EXPECT_TRUE(*c.shown() == c.light(0));

    set_tool_cursor(c.manager.get(), 1, log);  // no slice.cur: the select cursor stays
    EXPECT_TRUE(*c.shown() == c.light(0));
    // The tool changes even though its cursor could not be shown.
    EXPECT_EQ(c.manager->active_tool, 1);

    set_tool_cursor(c.manager.get(), 2, log);
    EXPECT_TRUE(*c.shown() == c.light(2));
    // The variant is switched with no new tool and no pointer movement, so the change itself has
    // to refresh what is shown.
    set_cursor_variant(*c.manager, true);
    EXPECT_TRUE(*c.shown() == c.manager->dark.at(2)) << "the dark set at once";
}

TEST(ToolCursor, NoToolRestoresTheWindowsCursors)
{
    // The mapped tools are 0 to 5, so these are the first index past each end.
    for (const int tool : {6, -1}) {
        SCOPED_TRACE(tool);
        Cursors c({"select.cur"});
        std::ostringstream log;
        set_tool_cursor(c.manager.get(), 0, log);
        log.str("");
        set_tool_cursor(c.manager.get(), tool, log);
        EXPECT_EQ(log.str(), "[cursor] tool_index " + std::to_string(tool) + " sem cursor mapeado\n");
        EXPECT_FALSE(c.shown());
        EXPECT_EQ(c.manager->active_tool, kNoTool);
    }
    std::ostringstream log;
    set_tool_cursor(nullptr, 3, log);
    // Tool 9 is reported as unmapped and not as lacking a manager, so the index is checked before
    // the pointer.
    set_tool_cursor(nullptr, 9, log);
    EXPECT_EQ(log.str(), "[cursor] manager nao inicializado para tool 3\n[cursor] tool_index 9 sem cursor mapeado\n");
}

TEST(ToolCursor, ShowsOnlyInsideTheCanvasEdgesIncluded)
{
    Cursors c({"select.cur"});
    std::ostringstream log;
    set_tool_cursor(c.manager.get(), 0, log);
    struct Case {
        QPointF at;
        bool shown;
    };
    // The corners (100, 50) and (500, 350) count as inside, while half a pixel beyond the left or
    // bottom edge hides the cursor. The last point checks that it comes back.
    for (const Case k : {Case{{100, 50}, true}, Case{{500, 350}, true}, Case{{99.5, 60}, false},
                         Case{{300, 350.5}, false}, Case{{300, 200}, true}}) {
        track_pointer(*c.manager, k.at);
        EXPECT_EQ(c.shown().has_value(), k.shown) << k.at.x() << ", " << k.at.y();
    }
    track_pointer(*c.manager, std::nullopt);
    EXPECT_FALSE(c.shown()) << "the pointer left the window";
}

TEST(ToolCursor, TheWindowsPointerEventsMoveIt)
{
    Cursors c({"select.cur"});
    std::ostringstream log;
    set_tool_cursor(c.manager.get(), 0, log);
    QMouseEvent outside(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers before it returns, so the next line already sees the effect without an
    // event loop.
    QCoreApplication::sendEvent(&c.window, &outside);
    EXPECT_FALSE(c.shown());
    QMouseEvent inside(QEvent::MouseMove, QPointF(150, 60), QPointF(150, 60), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(&c.window, &inside);
    EXPECT_TRUE(c.shown());
}

TEST(ToolCursor, ACanvasReportedBeforeTheFilterIsNotKept)
{
    test::qt_app();
    std::ostringstream log;
    auto manager = make_cursor_manager(kRepoCursors.parent_path() / "x", kRepoCursors.parent_path(), log);
    set_canvas_rect(*manager, 0, 0, 100, 100);
    QWindow window;
    install_cursor_subclass(*manager, window);
    EXPECT_FALSE(manager->canvas.valid);
    set_tool_cursor(manager.get(), 0, log);
    // The point would be inside the canvas reported earlier, so only the forgotten canvas keeps
    // the cursor hidden.
    track_pointer(*manager, QPointF(10, 10));
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "no canvas yet: the tool cursor shows nowhere";
    // Reporting the canvas is enough to show the cursor at the last known pointer position; no
    // further movement is needed.
    set_canvas_rect(*manager, 0, 0, 100, 100);
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    restore_arrow_cursor(*manager);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

}  // namespace
}  // namespace zorvi
