// A folder of a test's own under the system's temporary folder, with what is in it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zorvi::test {

// A fresh folder, removed with everything in it when the object goes.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Where `relative` would be, as text; nothing is made (an empty name keeps the root's trailing slash).
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }
    std::filesystem::path folder(const std::string& relative) const;                       // created
    std::filesystem::path file(const std::string& relative, std::size_t bytes = 0) const;  // written

private:
    std::filesystem::path root_;
};

}  // namespace zorvi::test
