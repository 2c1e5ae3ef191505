#include "temp_tree.hpp"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace zorvi::test {

TempTree::TempTree() {
    // The process id keeps test programs run side by side apart; the counter, the trees of one program.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("zorvi-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
}

TempTree::~TempTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempTree::folder(const std::string& relative) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path TempTree::file(const std::string& relative, std::size_t bytes) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
}

}  // namespace zorvi::test
