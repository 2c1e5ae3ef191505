// The background sample loader: a sample file dropped on the sampler or on a beat row, chosen with the
// sampler's load action, or needed by a step switched on, is decoded on a short-lived thread of its own
// (at the engine's rate, so the engine's cache can take the buffer as it is) and a 16 ms main-thread poll
// timer hands each outcome to the load's own completion. The window therefore never waits for a decode.
//
// Outcomes are taken in queue order; a load not answered yet moves behind the others, so results can be
// applied out of start order. A file that does not decode, a thread that cannot be started and a thread
// that ends without answering each count as a failure: logged, dropped from the queue, no completion. The
// timer runs only while loads are outstanding. Main thread only, except the loads' threads, which touch
// nothing but their own copies and their channel.
#pragma once

#include "base/channel.hpp"
#include "base/main_timer.hpp"
#include "import/shared_decode.hpp"

#include <daw/audio/buffer.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace zorvi {

inline constexpr std::chrono::milliseconds kSampleLoadPollInterval{16};

// A load's one message: absent when the file did not decode. `sample` holds the buffer at the engine's
// rate, or nothing when the load ran without an engine (rate 0), where decoding only proves the file.
struct LoadedSample {
    daw::SampleHandle sample;
};
using SampleLoadMessage = std::optional<LoadedSample>;
using SampleLoadDone = std::function<void(const std::string& path, const LoadedSample& loaded)>;

// Whether the load is still wanted (its row is there and took no newer load); asked on the main thread at
// every poll. Empty: always wanted.
using SampleLoadWanted = std::function<bool()>;

struct PendingSampleLoad {
    Receiver<SampleLoadMessage> reply;
    std::string path;
    SampleLoadDone done;
    SampleLoadWanted wanted;
    DecodeStop stop;  // set once the load is no longer wanted: its decode stops and keeps nothing
};

// Runs a load's body on a new thread; false when no thread could be started. Replaceable in tests.
using SampleThreadStarter = std::function<bool(std::function<void()> body)>;
bool start_detached_thread(std::function<void()> body);

struct SampleLoaderState {
    std::unique_ptr<MainTimer> timer;  // the poll timer's slot
    std::deque<PendingSampleLoad> queue;
    std::uint64_t pending = 0;  // loads started and not yet answered
    MainTimerFactory make_timer;
    SampleThreadStarter start_thread = start_detached_thread;
    std::ostream* log = nullptr;  // the error stream when null
};

// The load's thread body: the file decoded (at `rate`, or only checked when `rate` is 0), in the one decode
// of it that every request shares (shared_decode.hpp); nothing once `stop` is set.
SampleLoadMessage load_sample_message(const std::string& path, std::uint32_t rate, DecodeStop stop = {});

// Starts a load and returns at once; `done` runs on the main thread, from the poll timer, once the file
// has decoded. False (logged, nothing queued) when its thread could not be started. A load that `wanted`
// answers false for at a poll is given up: its decode stops (unless another request shares it), nothing
// is kept, nothing logged, and `done` never runs.
bool load_sample_async(const std::shared_ptr<SampleLoaderState>& loader, std::string path, std::uint32_t rate,
                       SampleLoadDone done, SampleLoadWanted wanted = {});

// One tick of the poll timer.
void poll_sample_loads(SampleLoaderState& loader);

}  // namespace zorvi
