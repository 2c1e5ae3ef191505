// The output stream kept for the engine's run, and its raise after an underrun.

#include <daw/audio/mapped_buffer.hpp>
#include <daw/audio/output_keeper.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace daw {
namespace {

template <typename Sample, void (*Render)(RenderContext&, std::span<Sample>, const OutputTiming&), Sample Silence>
class HandoverCallback {
public:
    HandoverCallback(std::shared_ptr<RenderContext> ctx, std::shared_ptr<StreamHandover> handover, std::uint32_t generation)
        : ctx_(std::move(ctx)), handover_(std::move(handover)), generation_(generation)
    {
    }

    void operator()(std::span<Sample> out, const OutputTiming& timing)
    {
        StreamHandover& h = *handover_;
        const DeviceShape& device = *ctx_->device;
        const std::size_t channels = std::max<std::uint16_t>(device.channels.load(std::memory_order_relaxed), 1);
        const double settle = kUnderrunSettleSeconds * device.sample_rate.load(std::memory_order_relaxed);
        const bool settled = static_cast<double>(frames_) >= settle;
        frames_ += out.size() / channels;
        if (h.active.load(std::memory_order_acquire) != generation_ || h.rendering.exchange(true, std::memory_order_acquire)) {
            std::fill(out.begin(), out.end(), Silence);
            return;
        }
        if (h.active.load(std::memory_order_acquire) == generation_) {
            if (timing.underflow && settled) {
                h.underruns.fetch_add(1, std::memory_order_release);
                h.underruns.notify_one();  // a futex wake: it never waits
            }
            if (h.resume.load(std::memory_order_acquire) == generation_) {
                const std::chrono::steady_clock::duration since(h.stopped_at.load(std::memory_order_acquire));
                resume_from_heard(*ctx_, std::chrono::steady_clock::time_point(since));
                h.resume.store(0, std::memory_order_relaxed);
            }
            Render(*ctx_, out, timing);
        } else {
            std::fill(out.begin(), out.end(), Silence);
        }
        h.rendering.store(false, std::memory_order_release);
    }

private:
    std::shared_ptr<RenderContext> ctx_;
    std::shared_ptr<StreamHandover> handover_;
    std::uint32_t generation_;
    std::uint64_t frames_ = 0;  // played by this stream so far
};

std::string milliseconds(double seconds) { return std::to_string(std::lround(seconds * 1000.0)) + " ms"; }

}  // namespace

std::optional<DataCallback> handover_callback(SampleFormat format, std::shared_ptr<RenderContext> ctx,
                                              std::shared_ptr<StreamHandover> handover, std::uint32_t generation)
{
    switch (format) {
    case SampleFormat::F32:
        return HandoverCallback<float, audio_callback_f32, 0.0f>(std::move(ctx), std::move(handover), generation);
    case SampleFormat::I16:
        return HandoverCallback<std::int16_t, audio_callback_i16, std::int16_t{0}>(std::move(ctx), std::move(handover), generation);
    case SampleFormat::U16:
        return HandoverCallback<std::uint16_t, audio_callback_u16, std::uint16_t{32767}>(std::move(ctx), std::move(handover),
                                                                                         generation);
    default: return std::nullopt;
    }
}

OutputKeeper::OutputKeeper(std::unique_ptr<OutputDevice> device, OutputConfig config, std::shared_ptr<RenderContext> ctx,
                           std::shared_ptr<StreamHandover> handover, std::unique_ptr<OutputStream> first, double latency,
                           Log log)
    : device_(std::move(device)),
      config_(config),
      ctx_(std::move(ctx)),
      handover_(std::move(handover)),
      stream_(std::move(first)),
      log_(std::move(log)),
      latency_(latency)
{
    thread_ = std::thread([this] { run(); });
}

OutputKeeper::~OutputKeeper()
{
    stopping_.store(true);
    handover_->underruns.fetch_add(1, std::memory_order_release);
    handover_->underruns.notify_one();
    thread_.join();
    stream_.reset();
}

OutputState OutputKeeper::state() const { return {latency_.load(), raises_.load(), seen_.load()}; }

void OutputKeeper::run()
{
    std::uint32_t seen = 0;
    // The stop is looked at before every wait as well as after it: the destructor's wake-up may already be
    // counted in `seen` (taken in while a raise ran), and a wait on that count would never return.
    while (!stopping_.load()) {
        handover_->underruns.wait(seen, std::memory_order_acquire);
        if (stopping_.load()) return;
        seen = handover_->underruns.load(std::memory_order_acquire);
        if (!failed_ && latency_.load() < kOutputLatencyCap) {
            raise();
            // What the replaced stream reported while it was being replaced belongs to it.
            seen = handover_->underruns.load(std::memory_order_acquire);
        }
        seen_.store(seen);
    }
}

void OutputKeeper::raise()
{
    const double from = latency_.load();
    const double to = raised_output_latency(from);
    if (replace(to)) {
        latency_.store(to);
        raises_.fetch_add(1);
        log_("[audio] a saída ficou sem som: latência de saída elevada de " + milliseconds(from) + " para " +
             milliseconds(to));
        return;
    }
    failed_ = true;
}

// Opens a stream at `latency` and hands the render to it; false when none could be opened (the old one then
// plays on) or started (then the old one is opened again at its own latency).
bool OutputKeeper::replace(double latency)
{
    const std::uint32_t generation = generation_ + 1;
    auto data = handover_callback(config_.format, ctx_, handover_, generation);
    if (!data) return false;
    auto built = device_->build_output_stream(config_, StreamCallbacks{std::move(*data), stream_error_callback}, latency);
    if (auto* error = std::get_if<DeviceError>(&built)) {
        log_("[audio] a saída não reabriu: " + error->message);
        return false;
    }
    auto next = std::move(std::get<std::unique_ptr<OutputStream>>(built));
    // The old stream stops here, and what it still held is never heard: the new one goes on from what was.
    stream_->abort();
    handover_->stopped_at.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_release);
    handover_->resume.store(generation, std::memory_order_release);
    handover_->active.store(generation, std::memory_order_release);
    generation_ = generation;
    if (auto error = next->play()) {
        log_("[audio] a saída não reabriu: " + error->message);
        next.reset();
        if (latency != latency_.load()) replace(latency_.load());  // back at the latency in force
        return false;
    }
    stream_ = std::move(next);
    return true;
}

}  // namespace daw
