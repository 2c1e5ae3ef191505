// The program itself, started headless without an audio device: the lines it always writes, their
// order, and a clean exit when its window closes.
#include "support/temp_tree.hpp"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace zorvi {
namespace {

struct ProgramRun {
    int exit_code = -1;
    std::vector<std::string> tagged;  // the error stream's lines that begin with a bracketed tag
    std::string errors;
};

ProgramRun run_program(const test::TempTree& home, const QStringList& arguments = {},
                       const char* quit_after_ms = "1500")
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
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

}  // namespace
}  // namespace zorvi
