// The program itself, started headless without an audio device: the lines it always writes, their
// order, and a clean exit when its window closes.
#include "support/temp_tree.hpp"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace zorvi {
namespace {

struct ProgramRun {
    int exit_code = -1;
    std::vector<std::string> tagged;  // the error stream's lines that begin with a bracketed tag
    std::string errors;
};

ProgramRun run_program(const test::TempTree& home, const QStringList& arguments = {},
                       const char* quit_after_ms = "1500", const QProcessEnvironment& extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& name : extra.keys()) env.insert(name, extra.value(name));
    env.insert("HOME", QString::fromStdString(home.root().native()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home.root() / ".config").native()));
    env.insert("ZORVI_TEST_QUIT_AFTER_MS", quit_after_ms);
    env.remove("ZORVI_LOG");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZORVI_STUDIO_EXE), arguments);
    ProgramRun run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exit_code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = program.readAllStandardError().toStdString();
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[")) run.tagged.push_back(line);
    return run;
}

std::size_t index_of(const ProgramRun& run, const std::string& prefix)
{
    for (std::size_t i = 0; i < run.tagged.size(); ++i)
        if (run.tagged[i].starts_with(prefix)) return i;
    return SIZE_MAX;
}

TEST(StartUp, CursorsAudioGraphicsInOrderThenACleanExit)
{
    test::TempTree home;
    const ProgramRun run = run_program(home);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    const std::size_t cursors = index_of(run, "[cursor] ");
    const std::size_t audio_line = index_of(run, "[audio] ");
    const std::size_t graphics = index_of(run, "[waveform_gpu] ");
    ASSERT_NE(audio_line, SIZE_MAX) << run.errors;
    // Without a device here the silent line; on a machine with one the device's line.
    static const std::regex audio(R"(\[audio\] (sem som: .+ — seguindo em silêncio.*|\d+ Hz, \d+ canais))");
    EXPECT_TRUE(std::regex_match(run.tagged[audio_line], audio)) << run.tagged[audio_line];
    EXPECT_EQ(std::count_if(run.tagged.begin(), run.tagged.end(),
                            [](const std::string& l) { return l.starts_with("[audio]"); }),
              1);
    EXPECT_LT(cursors, audio_line) << run.errors;   // the cursor folder is found right after the window
    EXPECT_LT(audio_line, graphics) << run.errors;  // the engine before the graphics card
    EXPECT_NE(graphics, SIZE_MAX) << run.errors;
    EXPECT_EQ(index_of(run, "[PLAY]"), SIZE_MAX);
    EXPECT_EQ(index_of(run, "[STOP]"), SIZE_MAX);
    EXPECT_TRUE(std::filesystem::is_directory(home.root() / "Documents" / "ZorviStudio" / "samples"));
}

TEST(StartUp, AnUnusableSamplesFolderIsReportedAfterTheDevicesAndIgnoresArguments)
{
    test::TempTree home;
    std::ofstream(home.root() / "Documents") << "a file where the folder would go";
    const ProgramRun run = run_program(home, {"--some-option", "song.zorvi"});
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    const std::size_t explorer = index_of(
        run, "[explorer] " + (home.root() / "Documents" / "ZorviStudio" / "samples").native() + " indisponível: ");
    ASSERT_NE(explorer, SIZE_MAX) << run.errors;
    EXPECT_GT(explorer, index_of(run, "[waveform_gpu] "));
    EXPECT_GT(explorer, index_of(run, "[audio] "));
}

// Closed as its loop starts, before the start-up's second maximise request (50 ms later), the window
// stays closed and the program ends: that request must not show it again.
TEST(StartUp, AWindowClosedAsItOpensStaysClosed)
{
    test::TempTree home;
    const ProgramRun run = run_program(home, {}, "0");
    EXPECT_EQ(run.exit_code, 0) << run.errors;
}

// The markup's components: each file's name and the type its root element is written as.
std::map<std::string, std::string> markup_components()
{
    static const std::regex root(R"(^([A-Z][A-Za-z0-9_]*(\.[A-Z][A-Za-z0-9_]*)?)\s*\{)");
    std::map<std::string, std::string> base_of;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVI_MARKUP_DIR)) {
        if (entry.path().extension() != ".qml") continue;
        std::ifstream file(entry.path());
        std::string base;
        std::smatch match;
        for (std::string line; base.empty() && std::getline(file, line);)
            if (std::regex_search(line, match, root)) base = match[1];
        base_of[entry.path().stem().string()] = base;
    }
    return base_of;
}

// A pop-up, chooser, menu, dialog, layer or window of the markup: by its name, its root type or what it
// is built on. The main window, in which all of them open, is none.
bool is_popup(const std::map<std::string, std::string>& base_of, const std::string& name, int depth = 0)
{
    static const std::regex named(R"(.*(Popup|Menu|Dialog|Chooser|Layer|Window|DropDown)$)");
    static const std::set<std::string> qt_popups = {
        "T.Popup",    "Popup",        "T.Menu",      "Menu",       "T.Dialog",         "Dialog",
        "FileDialog", "FolderDialog", "ColorDialog", "FontDialog", "MessageDialog",    "T.Drawer",
        "Drawer",     "T.ComboBox",   "ComboBox",    "Window",     "ApplicationWindow"};
    if (name == "MainWindow" || name == "MainWindowCallbacks") return false;
    const auto found = base_of.find(name);
    if (found == base_of.end() || depth > 20) return false;
    return std::regex_match(name, named) || qt_popups.contains(found->second) ||
           is_popup(base_of, found->second, depth + 1);
}

struct MadeItems {
    int made = -1;
    int hidden = -1;
    std::map<std::string, std::pair<int, int>> by_type;  // made, hidden
};

MadeItems made_items(const ProgramRun& run)
{
    static const std::regex total(R"(\[items\] made (\d+) hidden (\d+))");
    static const std::regex type(R"(\[items\] (\S+) (\d+) (\d+))");
    MadeItems items;
    std::smatch match;
    for (const std::string& line : run.tagged) {
        if (std::regex_match(line, match, total)) {
            items.made = std::stoi(match[1]);
            items.hidden = std::stoi(match[2]);
        } else if (std::regex_match(line, match, type)) {
            items.by_type[match[1]] = {std::stoi(match[2]), std::stoi(match[3])};
        }
    }
    return items;
}

// Start-up makes what the first frame shows and no more, as every item made costs the first frame its
// time: on a full-HD screen, no pop-up of the markup is made, every component made is drawn at least
// once (a panel closed by default, a feedback shown during a gesture, a notice are made when first
// shown), and the window holds no more items than it needs.
TEST(StartUp, MakesOnlyWhatTheFirstFrameShows)
{
    test::TempTree home;
    std::ofstream(home.root() / "screen.json")
        << R"({"screens": [{"name": "full-hd", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    QProcessEnvironment extra;
    extra.insert("QT_QPA_PLATFORM",
                 "offscreen:configfile=" + QString::fromStdString((home.root() / "screen.json").native()));
    extra.insert("ZORVI_TEST_ITEMS", "1");
    const ProgramRun run = run_program(home, {}, "1500", extra);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    const MadeItems items = made_items(run);
    ASSERT_GT(items.made, 0) << run.errors;

    const std::map<std::string, std::string> components = markup_components();
    int popups = 0;
    for (const auto& [name, base] : components) {
        if (!is_popup(components, name)) continue;
        ++popups;
        EXPECT_FALSE(items.by_type.contains(name)) << name << " is a pop-up made before it is opened";
    }
    EXPECT_GT(popups, 10) << "the markup's pop-ups were found in " << ZORVI_MARKUP_DIR;

    // The parts built when first shown are loaders holding nothing until then; the drop's preview and the
    // glue tool's overlay are one item each, which a gesture's first frame shows.
    static const std::set<std::string> made_hidden = {"BuiltWhenShown", "DropPreview", "GlueOverlay"};
    for (const auto& [type, count] : items.by_type) {
        if (components.contains(type) && !made_hidden.contains(type)) {
            EXPECT_LT(count.second, count.first) << type << ": " << count.first << " made, none of them shown";
        }
    }

    EXPECT_LE(items.made, 700) << "items made for the first frame";
    EXPECT_LE(items.hidden, 75) << "items made for the first frame and not shown in it";
}

}  // namespace
}  // namespace zorvi
