// A test program that hovers files starts prefetch threads, which the application joins at quit: here the
// test environment does it, after the last test, so that no finished thread is left unjoined at exit.

#include "import/clip_cache.hpp"

#include <gtest/gtest.h>

namespace {

class PrefetchThreadsJoined final : public testing::Environment {
public:
    void TearDown() override { zorvi::clip_cache_stop_prefetches(); }
};

[[maybe_unused]] testing::Environment* const joined = testing::AddGlobalTestEnvironment(new PrefetchThreadsJoined);

}  // namespace
