#pragma once
// The seed of a seeded random walk: ZORVI_SEED when it is set, to replay a walk that failed (the test
// names its seed in the failure), else a fresh one.

#include <cstdlib>
#include <random>

namespace zorvi::test {

inline unsigned walk_seed()
{
    const char* fixed = std::getenv("ZORVI_SEED");
    return fixed && *fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
}

}  // namespace zorvi::test
