// A folder of a test's own under the system's temporary folder, with what is in it.
#pragma once

#include "fixtures.hpp"  // the media library's test folder, which this one is made as

#include <cstddef>
#include <filesystem>
#include <string>

namespace zorvi::test {

// A fresh folder (a new name of its own, never one an earlier run left behind), removed with everything
// in it when the object goes.
class TempTree {
public:
    const std::filesystem::path& root() const { return dir_.path(); }
    // Where `relative` would be, as text; nothing is made (an empty name keeps the root's trailing slash).
    std::string path(const std::string& relative) const { return (root() / relative).string(); }
    std::filesystem::path folder(const std::string& relative) const;                       // created
    std::filesystem::path file(const std::string& relative, std::size_t bytes = 0) const;  // written

private:
    daw::test::TempDir dir_;
};

}  // namespace zorvi::test
