// The sampler's background loader: a sample chosen in the open-file dialog or dropped on the sampler is
// decoded on a short-lived thread of its own, and a main-thread timer applies the result: the sampler
// shows the sample's texts and, when a beat row is selected, the sample becomes that row's. Only the
// latest load is applied, so a slow file never replaces one chosen after it.
#pragma once

#include "import/decode_worker.hpp"
#include "base/main_timer.hpp"

#include <daw/core/project.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zorvi {

inline constexpr std::chrono::milliseconds kSamplerPollInterval{30};

struct SamplerLoad {
    std::int32_t row = -1;  // the beat row the sample is for; −1 or a row past the end: none
    std::string path;
    std::string name;
    std::uint64_t serial = 0;
};

struct SamplerLoaded {
    SamplerLoad load;
    std::optional<SampleInfo> info;  // nothing when the file did not decode
};

// Filled by the loading threads, emptied by the poll timer.
struct SamplerInbox {
    std::mutex mutex;
    std::deque<SamplerLoaded> done;
};

// One loader: its poll timer, its inbox and the count of loads started. Shared by its handler; the
// timer's tick holds it weakly.
struct SamplerLoader {
    std::unique_ptr<MainTimer> timer;
    std::shared_ptr<SamplerInbox> inbox = std::make_shared<SamplerInbox>();  // also held by the threads
    std::uint64_t counter = 0;    // loads started; the latest is the one applied
    std::uint64_t in_flight = 0;  // loads not yet polled
    MainTimerFactory make_timer;
};

// What a finished load changes.
struct SamplerTargets {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<bool> dirty;
    std::function<void(const std::string& path)> preload;  // into the engine; empty without one
    // The sampler's texts: name, path, detail ("WAV · 1.50s"); does nothing once the window is gone.
    std::function<void(const std::string& name, const std::string& path, const std::string& detail)> show;
    std::ostream* log = nullptr;  // the error stream when null
};

// Starts decoding on a thread of its own and returns at once.
void load_sampler_sample_async(const std::shared_ptr<SamplerLoader>& loader, const SamplerTargets& targets, std::int32_t row,
                               std::string path, std::string name);

// One tick of the poll timer: applies the latest finished load, drops older ones, stops when idle.
void poll_sampler_loads(SamplerLoader& loader, const SamplerTargets& targets);

// A finished load as the main thread applies it.
void apply_sampler_load(const SamplerTargets& targets, const SamplerLoaded& loaded);

}  // namespace zorvi
