// A decode stopped while its file is still opening: the store's close reaches it there, on every road that
// decodes for the store, within the time a stop promises. The decoding module beside this program never ends an
// open by itself (slow_open_module.cpp).
#include "import/clip_cache.hpp"
#include "import/decode_store.hpp"
#include "import/decode_worker.hpp"
#include "import/shared_decode.hpp"
#include "support/generous_wait.hpp"
#include "support/manual_timers.hpp"
#include "support/prefetch_wait.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <daw/core/sanitizer.hpp>

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace zorvi {
namespace {

// How many decodes have reached the module's open (the module is loaded by the first of them).
int decodes_opening()
{
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    void* module = ::dlopen((self.parent_path() / "zorvi-media-framework.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!module) return 0;
    const auto entered = reinterpret_cast<int (*)()>(::dlsym(module, "slow_open_entered"));
    const int count = entered ? entered() : 0;
    ::dlclose(module);
    return count;
}

TEST(SlowOpen, TheStoresCloseStopsADecodeWhileItsFileOpensOnEveryRoad)
{
    // What a stop promises, whatever the decode is doing.
    constexpr auto kPromise = std::chrono::milliseconds(100) * daw::kSanitizerSlowdown;
    test::TempTree folder;
    const std::string path = folder.path("tags.flac");
    std::ofstream(path) << "fLaC, as far as the open gets";
    using Start = std::function<void(DecodeStore&, ClipCache&, ImportContext&)>;
    const struct {
        const char* road;
        Start start;
    } roads[] = {
        {"a hover's prefetch",
         [&](DecodeStore&, ClipCache& cache, ImportContext&) { clip_cache_prefetch(cache, path); }},
        {"the decode worker",
         [&](DecodeStore&, ClipCache&, ImportContext& context) {
             request_clip_decode(context, path, 120, 48000, [](ClipDecodeReply) {});
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const int opened = decodes_opening();
        test::StoreRoads rig;
        auto& [store, cache, clock, context] = rig;
        road.start(store, cache, context);
        ASSERT_TRUE(test::poll_until([&] { return decodes_opening() > opened; }));
        const auto began = std::chrono::steady_clock::now();
        store.close();  // joins the thread that is opening the file
        const auto took = std::chrono::steady_clock::now() - began;
        EXPECT_LT(took, kPromise) << std::chrono::duration<double, std::milli>(took).count() << " ms";
        EXPECT_EQ(shared_decodes_in_flight(store), 0u);
        // The worker's answer (Stopped) is taken, so the drain lets the context go.
        EXPECT_TRUE(clock.tick_until([&] { return !*context.running; }));
    }
}

}  // namespace
}  // namespace zorvi
