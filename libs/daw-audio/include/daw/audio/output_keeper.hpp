#pragma once
// The output stream for the engine's whole run, opened again at a higher latency when it runs dry.
//
// Every stream the keeper opens calls back into one render context, but only the stream in force renders: the
// others write silence, and so does a callback that finds another one inside the render (it never waits). When
// the stream in force reports an underrun after it has settled, the audio thread only counts it and wakes the
// keeper's own thread, which opens a stream at twice the latency (up to kOutputLatencyCap), stops the old one
// at once, hands the render over and starts the new one. The new stream's first buffer goes on from the tick
// heard when the old one stopped (voices are released, as at a seek); the transport, the snapshot and the
// playhead are untouched. The main thread takes no part, and the latency is never lowered.

#include <daw/audio/backend.hpp>
#include <daw/audio/render.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace daw {

// Shared by the keeper and every stream's callback; only atomics, so no side waits.
struct StreamHandover {
    std::atomic<std::uint32_t> active{1};        // the generation whose callbacks render
    std::atomic<bool> rendering{false};          // a callback is inside the render
    std::atomic<std::uint32_t> underruns{0};     // counted by the stream in force; the keeper waits on it
    std::atomic<std::uint32_t> resume{0};        // the generation whose next buffer resumes from what was heard
    std::atomic<std::chrono::steady_clock::rep> stopped_at{0};  // when the stream it replaces stopped
};
static_assert(std::atomic<std::chrono::steady_clock::rep>::is_always_lock_free);

// Underruns in a stream's first quarter second are not counted: a stream that has just started may find the
// device empty once before it has filled it.
inline constexpr double kUnderrunSettleSeconds = 0.25;

// The data callback of the stream of `generation`, in the stream's sample format; none for a format the render
// cannot fill.
std::optional<DataCallback> handover_callback(SampleFormat format, std::shared_ptr<RenderContext> ctx,
                                              std::shared_ptr<StreamHandover> handover, std::uint32_t generation);

// What the keeper reports: the latency in force (seconds), the raises made and the underruns it has dealt with.
struct OutputState {
    double latency = 0.0;
    std::uint32_t raises = 0;
    std::uint32_t underruns_seen = 0;
};

class OutputKeeper {
public:
    using Log = std::function<void(std::string_view line)>;

    // Takes over `first`, already playing at `latency` with the callback of generation 1, and starts the thread.
    OutputKeeper(std::unique_ptr<OutputDevice> device, OutputConfig config, std::shared_ptr<RenderContext> ctx,
                 std::shared_ptr<StreamHandover> handover, std::unique_ptr<OutputStream> first, double latency, Log log);
    // Stops the thread, then the stream.
    ~OutputKeeper();
    OutputKeeper(const OutputKeeper&) = delete;
    OutputKeeper& operator=(const OutputKeeper&) = delete;

    OutputState state() const;

private:
    void run();
    void raise();
    bool replace(double latency);

    std::unique_ptr<OutputDevice> device_;
    OutputConfig config_;
    std::shared_ptr<RenderContext> ctx_;
    std::shared_ptr<StreamHandover> handover_;
    std::unique_ptr<OutputStream> stream_;  // the keeper's thread alone touches it once it runs
    Log log_;
    std::uint32_t generation_ = 1;
    std::atomic<double> latency_;
    std::atomic<std::uint32_t> raises_{0};
    std::atomic<std::uint32_t> seen_{0};
    std::atomic<bool> stopping_{false};
    bool failed_ = false;  // a stream could not be opened again: the one in force stays
    std::thread thread_;
};

}  // namespace daw
