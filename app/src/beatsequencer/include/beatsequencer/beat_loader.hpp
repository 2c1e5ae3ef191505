// The background sample loader: a sample file dropped on the sampler or on a beat row, chosen with the
// sampler's load action, or needed by a step switched on, is decoded on a thread of the loader's own (at the
// engine's rate, so the engine's cache can take the buffer as it is) and a 16 ms main-thread poll timer
// hands each outcome to the load's own completion. The window therefore never waits for a decode.
//
// Outcomes are taken in queue order; a load not answered yet moves behind the others, so results can be
// applied out of start order. A file that does not decode, a thread that cannot be started and a thread
// that ends without answering each count as a failure: logged under the tag of the road that asked, with
// the decoder's reason, dropped from the queue, no completion. A file that decodes is described (its
// name, format and length) from that decode, so the sampler's texts never decode it again. The timer runs
// only while loads are outstanding. The loader owns its threads: finished ones are joined at the poll, and
// the loader's end gives every load up and joins the rest. Main thread only, except the loads' threads,
// which touch nothing but their own copies and their channel.
#pragma once

#include "base/channel.hpp"
#include "base/main_timer.hpp"
#include "import/shared_decode.hpp"

#include <daw/audio/buffer.hpp>
#include <daw/media/media_result.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zorvi {

inline constexpr std::chrono::milliseconds kSampleLoadPollInterval{16};

// The tags of the roads that load samples: a beat row's own (a drop on it, a step or a preview) and the
// sampler's (a drop on it, its load action).
inline constexpr const char* kBeatRowTag = "[beat]";
inline constexpr const char* kSamplerTag = "[sampler]";

// A load's outcome. `sample` holds the buffer at the engine's rate, or nothing when the load ran without an
// engine (rate 0), where decoding only proves the file.
struct LoadedSample {
    daw::SampleHandle sample;
    float duration = 0;  // seconds
};
// The outcome, or why the file did not decode, in the decoder's own words.
using SampleLoadMessage = daw::MediaResult<LoadedSample>;
using SampleLoadDone = std::function<void(const std::string& path, const LoadedSample& loaded)>;

// Whether the load is still wanted (its row is there and took no newer load); asked on the main thread at
// every poll. Empty: always wanted.
using SampleLoadWanted = std::function<bool()>;

struct PendingSampleLoad {
    Receiver<SampleLoadMessage> reply;
    std::string path;
    SampleLoadDone done;
    SampleLoadWanted wanted;
    DecodeStop stop;  // given up once the load is no longer wanted: its decode stops and keeps nothing
    const char* tag = kSamplerTag;
};

// Runs a load's body on a thread; false when no thread could be started. Replaceable in tests; empty, the
// loader starts a thread of its own.
using SampleThreadStarter = std::function<bool(std::function<void()> body)>;

struct LoaderThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

struct SampleLoaderState {
    SampleLoaderState() = default;
    SampleLoaderState(const SampleLoaderState&) = delete;
    SampleLoaderState& operator=(const SampleLoaderState&) = delete;
    ~SampleLoaderState();  // stop_sample_loads

    std::unique_ptr<MainTimer> timer;  // the poll timer's slot
    std::deque<PendingSampleLoad> queue;
    std::uint64_t pending = 0;  // loads started and not yet answered
    MainTimerFactory make_timer;
    SampleThreadStarter start_thread;
    std::vector<LoaderThread> threads;  // the loader's own, running or finished and not joined yet
    std::ostream* log = nullptr;        // the error stream when null
    // Where the loads decode: the application's store, which outlives the loader (its close, which comes first,
    // answers every load still decoding at once). Without one no load starts.
    DecodeStore* store = nullptr;
    // A file that did not load: its one line for the window, as logged without the road's tag.
    std::function<void(const std::string& line)> tell;
};

// The load's thread body: the file decoded (at `rate`, or only checked when `rate` is 0), in the one decode
// of it that every request shares (shared_decode.hpp); Stopped once `stop` is given up. A file without one
// complete frame is refused with the reason the timeline gives for it.
SampleLoadMessage load_sample_message(DecodeStore& store, const std::string& path, std::uint32_t rate,
                                      DecodeStop stop = {});

// Starts a load and returns at once; `done` runs on the main thread, from the poll timer, once the file
// has decoded. False (logged under `tag`, nothing queued) when its thread could not be started. A load that
// `wanted` answers false for at a poll is given up: its decode stops (unless another request shares it),
// nothing is kept, nothing logged, and `done` never runs.
bool load_sample_async(const std::shared_ptr<SampleLoaderState>& loader, std::string path, std::uint32_t rate,
                       SampleLoadDone done, SampleLoadWanted wanted = {}, const char* tag = kSamplerTag);

// One tick of the poll timer.
void poll_sample_loads(SampleLoaderState& loader);

// Gives every outstanding load up (their decodes stop unless someone else waits for them) and joins the
// loader's threads. Nothing is answered afterwards; at quit, and when the loader goes.
void stop_sample_loads(SampleLoaderState& loader);

// The sampler's description of a file a load decoded, stored in `store`'s descriptions, where the sampler's texts
// look first (nothing is stored without a store).
void describe_loaded_sample(DecodeStore* store, const std::string& path, const LoadedSample& loaded);

}  // namespace zorvi
