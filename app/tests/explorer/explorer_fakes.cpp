#include "explorer_fakes.hpp"

namespace zorvi::test {

std::vector<std::string> FakeExplorerView::names() const {
    std::vector<std::string> out;
    for (const ExplorerEntry& entry : entries) out.push_back(entry.name);
    return out;
}

}  // namespace zorvi::test
