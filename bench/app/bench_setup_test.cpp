// What `make bench` needs is what the set-up installs, and a benchmark that cannot run fails: the
// start-up and the import-speed benchmarks on a machine without one of the programs they drive end non-zero
// and say which.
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

// The scripts that drive the built program, with the name each benchmark fails under.
const struct {
    const char* path;
    const char* name;
} kScripts[] = {{ZORVI_BENCH_APP, "startup"}, {ZORVI_BENCH_IMPORT_SPEED, "import-speed"}};

// The programs a benchmark script looks for before it starts.
std::vector<std::string> benchmark_programs(const std::string& path)
{
    const std::string script = read_file(path);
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
    const std::set<std::string> packages = installed_packages();
    for (const auto& script : kScripts) {
        SCOPED_TRACE(script.name);
        std::vector<std::string> programs = benchmark_programs(script.path);
        ASSERT_FALSE(programs.empty());
        for (const char* more : {"xwininfo", "pulseaudio", "parec"}) programs.push_back(more);
        for (const std::string& program : programs) {
            const auto package = package_of.find(program);
            ASSERT_NE(package, package_of.end()) << program << ": name its package in this test";
            EXPECT_TRUE(packages.contains(package->second))
                << program << " (" << package->second << ") is not installed";
        }
    }
}

TEST(BenchSetUp, ABenchmarkThatCannotRunFailsAndSaysWhy)
{
    for (const auto& script : kScripts) {
        const std::vector<std::string> programs = benchmark_programs(script.path);
        for (const std::string& missing : programs) {
            SCOPED_TRACE(std::string(script.name) + " without " + missing);
            // A search path of stand-ins for every program but one, and the one tool the script uses before.
            test::TempTree tree;
            const std::filesystem::path bin = tree.folder("bin");
            for (const std::string& program : programs)
                if (program != missing) {
                    std::ofstream(bin / program) << "#!/bin/sh\nexit 0\n";
                    std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
                }
            std::filesystem::create_symlink("/usr/bin/dirname", bin / "dirname");
            const std::string out = tree.path("out.txt");
            const std::string command =
                "env -i PATH=" + bin.string() + " /bin/bash " + script.path + " >" + out + " 2>&1";
            const int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), 0);
            EXPECT_EQ(read_file(out), "bench " + std::string(script.name) + " failed: " + missing + " is missing\n");
        }
    }
}

}  // namespace
}  // namespace zorvi
