/*
 * Creates folders and files below a test's own root, missing parents included, and returns their
 * full paths.
 */
#include "support/temp_tree.hpp"

#include <fstream>

namespace zorvi::test {

std::filesystem::path TempTree::folder(const std::string& relative) const
{
    const std::filesystem::path path = root() / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path TempTree::file(const std::string& relative, std::size_t bytes) const
{
    const std::filesystem::path path = root() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the semicolon, before the path is returned.
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
}

}  // namespace zorvi::test
