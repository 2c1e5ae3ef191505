// What `make bench` needs is what the set-up installs, and a benchmark that cannot run fails: the
// start-up benchmark on a machine without one of the programs it drives ends non-zero and says which.
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace zorvi {
namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of the install script's package list (its comments left out).
std::set<std::string> installed_packages()
{
    const std::string script = read_file(ZORVI_SOURCE_DIR "/scripts/install-deps");
    const std::size_t open = script.find("packages=(");
    const std::size_t close = script.find("\n)", open);
    std::set<std::string> names;
    std::istringstream lines(script.substr(open + 10, close - open - 10));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;) names.insert(word);
    }
    return names;
}

// The programs the start-up benchmark looks for before it starts.
std::vector<std::string> benchmark_programs()
{
    const std::string script = read_file(ZORVI_BENCH_APP);
    std::smatch found;
    EXPECT_TRUE(std::regex_search(script, found, std::regex("\nfor p in ([^;]+); do")));
    std::vector<std::string> names;
    std::istringstream words(found[1].str());
    for (std::string word; words >> word;) names.push_back(word);
    return names;
}

TEST(BenchSetUp, TheInstallScriptInstallsEveryProgramTheBenchmarksRun)
{
    // The Debian package of each program the benchmarks run (bench_app, and the shared drop tool it
    // drives, which looks windows up with xwininfo; the output benchmark's sound server).
    const std::map<std::string, std::string> package_of = {
        {"Xvfb", "xvfb"},          {"xdotool", "xdotool"},       {"ffmpeg", "ffmpeg"},          {"openbox", "openbox"},
        {"xwininfo", "x11-utils"}, {"pulseaudio", "pulseaudio"}, {"parec", "pulseaudio-utils"},
    };
    std::vector<std::string> programs = benchmark_programs();
    ASSERT_FALSE(programs.empty());
    for (const char* more : {"xwininfo", "pulseaudio", "parec"}) programs.push_back(more);
    const std::set<std::string> packages = installed_packages();
    for (const std::string& program : programs) {
        const auto package = package_of.find(program);
        ASSERT_NE(package, package_of.end()) << program << ": name its package in this test";
        EXPECT_TRUE(packages.contains(package->second)) << program << " (" << package->second << ") is not installed";
    }
}

TEST(BenchSetUp, AStartUpBenchmarkThatCannotRunFailsAndSaysWhy)
{
    for (const std::string& missing : benchmark_programs()) {
        SCOPED_TRACE(missing);
        // A search path of stand-ins for every program but one, and the one tool the script uses before.
        test::TempTree tree;
        const std::filesystem::path bin = tree.folder("bin");
        for (const std::string& program : benchmark_programs())
            if (program != missing) {
                std::ofstream(bin / program) << "#!/bin/sh\nexit 0\n";
                std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
            }
        std::filesystem::create_symlink("/usr/bin/dirname", bin / "dirname");
        const std::string out = tree.path("out.txt");
        const std::string command = "env -i PATH=" + bin.string() + " /bin/bash " ZORVI_BENCH_APP " >" + out + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        EXPECT_EQ(read_file(out), "bench startup failed: " + missing + " is missing\n");
    }
}

}  // namespace
}  // namespace zorvi
