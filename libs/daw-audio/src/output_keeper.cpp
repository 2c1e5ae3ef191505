// The output stream kept for the engine's run: raised after an underrun, lowered again in calm spells, opened
// again when it dies.

#include <daw/audio/device_callbacks.hpp>
#include <daw/audio/output_keeper.hpp>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace daw {
namespace {

using Clock = std::chrono::steady_clock;

// What a device of each sample format plays for silence.
template <typename Sample>
constexpr Sample kSilentSample = Sample{};
template <>
constexpr std::uint16_t kSilentSample<std::uint16_t> = 32767;

// The handover keeps times as counts of the steady clock, which atomics hold without a lock.
Clock::time_point time_at(const std::atomic<Clock::rep>& field)
{
    return Clock::time_point(Clock::duration(field.load(std::memory_order_acquire)));
}

void stamp(std::atomic<Clock::rep>& field, Clock::time_point at)
{
    field.store(at.time_since_epoch().count(), std::memory_order_release);
}

template <typename Sample, void (*Render)(RenderContext&, std::span<Sample>, const OutputTiming&)>
class HandoverCallback {
public:
    HandoverCallback(std::shared_ptr<RenderContext> ctx, std::shared_ptr<StreamHandover> handover,
                     std::uint32_t generation)
        : ctx_(std::move(ctx)), handover_(std::move(handover)), generation_(generation)
    {
    }

    void operator()(std::span<Sample> out, const OutputTiming& timing)
    {
        StreamHandover& h = *handover_;
        if (h.active.load(std::memory_order_acquire) != generation_ ||
            h.rendering.exchange(true, std::memory_order_acquire)) {
            std::fill(out.begin(), out.end(), kSilentSample<Sample>);
            return;
        }
        if (h.active.load(std::memory_order_acquire) == generation_) {
            render(h, out, timing);
        } else {
            std::fill(out.begin(), out.end(), kSilentSample<Sample>);
        }
        h.rendering.store(false, std::memory_order_release);
    }

private:
    void render(StreamHandover& h, std::span<Sample> out, const OutputTiming& timing)
    {
        if (!called_) {
            first_at_ = timing.at;
            previous_at_ = timing.at;
            called_ = true;
            stamp(h.first_callback, timing.at);
        }
        // A gap counts once the stream has settled, and only when it began after that: the callback before it came
        // past the stream's first quarter second.
        if (timing.underflow && previous_at_ - first_at_ >= std::chrono::duration<double>(kUnderrunSettleSeconds)) {
            h.underrun_frame.store(ctx_->frames_played, std::memory_order_relaxed);
            h.underruns.fetch_add(1, std::memory_order_release);
            h.bell.ring();
        }
        previous_at_ = timing.at;
        if (h.resume.load(std::memory_order_acquire) == generation_) {
            resume_from_heard(*ctx_, time_at(h.stopped_at), h.resume_unheard_from.load(std::memory_order_relaxed));
            h.resume.store(0, std::memory_order_relaxed);
        }
        Render(*ctx_, out, timing);
        stamp(h.last_callback, timing.at);
        const bool silent = std::all_of(out.begin(), out.end(), [](Sample s) { return s == kSilentSample<Sample>; });
        if (ctx_->was_playing || !silent) stamp(h.last_sound, timing.at);
    }

    std::shared_ptr<RenderContext> ctx_;
    std::shared_ptr<StreamHandover> handover_;
    std::uint32_t generation_;
    bool called_ = false;
    Clock::time_point first_at_{};     // this stream's first callback
    Clock::time_point previous_at_{};  // its callback before the one under way
};

std::string milliseconds(double seconds) { return std::to_string(std::lround(seconds * 1000.0)) + " ms"; }

// A keeper woken this much later than it asked stood still with the whole process.
constexpr auto kStoodStill = std::chrono::milliseconds(250);
// How often the keeper looks at the stream in force when nothing rings.
constexpr auto kLook = std::chrono::milliseconds(250);
// Underruns nothing can answer that come less than this apart are one run, told in one line.
constexpr auto kRunEnds = std::chrono::milliseconds(1000);
// How often what the stream in force feeds is read (a JACK client opened and closed each time).
constexpr auto kWiringLook = std::chrono::seconds(2);
// The longest spell a step down waits for, however often the steps came too early.
constexpr auto kLongestSpell = std::chrono::hours(1);

class SteadyKeeperClock final : public KeeperClock {
public:
    Clock::time_point now() override { return Clock::now(); }
    void wait(const Bell& bell, std::uint32_t rung_before, std::chrono::nanoseconds limit) override
    {
        bell.wait(rung_before, limit);
    }
};

}  // namespace

void Bell::ring() noexcept
{
    count_.fetch_add(1, std::memory_order_release);
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&count_), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

void Bell::wait(std::uint32_t rung_before, std::chrono::nanoseconds limit) const noexcept
{
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    if (limit <= std::chrono::nanoseconds::zero() || count_.load(std::memory_order_acquire) != rung_before) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const timespec relative{static_cast<std::time_t>(seconds.count()), static_cast<long>((limit - seconds).count())};
    // Returns at a ring, at the limit, or spuriously; the keeper looks at everything again either way.
    ::syscall(SYS_futex, reinterpret_cast<const std::uint32_t*>(&count_), FUTEX_WAIT_PRIVATE, rung_before, &relative,
              nullptr, 0);
}

std::shared_ptr<KeeperClock> steady_keeper_clock() { return std::make_shared<SteadyKeeperClock>(); }

std::optional<DataCallback> handover_callback(SampleFormat format, std::shared_ptr<RenderContext> ctx,
                                              std::shared_ptr<StreamHandover> handover, std::uint32_t generation)
{
    switch (format) {
    case SampleFormat::F32:
        return HandoverCallback<float, audio_callback_f32>(std::move(ctx), std::move(handover), generation);
    case SampleFormat::I16:
        return HandoverCallback<std::int16_t, audio_callback_i16>(std::move(ctx), std::move(handover), generation);
    case SampleFormat::U16:
        return HandoverCallback<std::uint16_t, audio_callback_u16>(std::move(ctx), std::move(handover), generation);
    default: return std::nullopt;
    }
}

std::function<void(std::string_view)> handover_error_callback(std::shared_ptr<StreamHandover> handover,
                                                              std::uint32_t generation)
{
    return [handover = std::move(handover), generation](std::string_view why) {
        // Only tried: the keeper holds it while it reads the text, and the device layer's thread never waits.
        if (handover->failure_mutex.try_lock()) {
            const std::size_t n = std::min(why.size(), handover->failure.size() - 1);
            std::copy_n(why.data(), n, handover->failure.data());
            handover->failure[n] = '\0';
            handover->failure_mutex.unlock();
        }
        handover->failed.store(generation, std::memory_order_release);
        handover->bell.ring();
    };
}

OutputKeeper::OutputKeeper(std::unique_ptr<OutputDevice> device, OutputConfig config,
                           std::shared_ptr<RenderContext> ctx, std::shared_ptr<StreamHandover> handover,
                           std::unique_ptr<OutputStream> first, double latency, Log log, KeeperTimes times)
    : device_(std::move(device)),
      config_(config),
      ctx_(std::move(ctx)),
      handover_(std::move(handover)),
      stream_(std::move(first)),
      log_(std::move(log)),
      times_(std::move(times)),
      clock_(times_.clock ? times_.clock : steady_keeper_clock()),
      floor_(latency),
      paced_(device_->paced()),
      started_at_(Clock::now()),
      calm_since_(clock_->now()),
      seen_at_(calm_since_),
      spell_(times_.calm),
      latency_(latency)
{
    thread_ = std::thread([this] { run(); });
}

OutputKeeper::~OutputKeeper()
{
    stopping_.store(true);
    handover_->bell.ring();
    thread_.join();
    stream_.reset();
}

OutputState OutputKeeper::state() const
{
    return {latency_.load(),
            raises_.load(),
            underruns_handled_.load(),
            handover_->underruns.load(std::memory_order_acquire),
            lost_.load(),
            lowerings_.load(),
            unanswered_.load(),
            floor_};
}

void OutputKeeper::run()
{
    std::uint32_t rung = 0;  // anything rung before the thread ran is looked at at once
    // The stop is looked at before every wait as well as after it: the destructor's ring may already be counted
    // in `rung`, and a wait on that count would wait out its limit for nothing.
    while (!stopping_.load()) {
        const Clock::time_point before = clock_->now();
        const std::chrono::nanoseconds limit = next_look(before);
        clock_->wait(handover_->bell, rung, limit);
        rung = handover_->bell.rung();
        if (stopping_.load()) return;
        const Clock::time_point now = clock_->now();
        if (stream_) {
            const Clock::rep last = handover_->last_callback.load(std::memory_order_acquire);
            if (last != seen_callback_) {
                seen_callback_ = last;
                seen_at_ = now;
            }
            if (auto why = death(now, now - before > limit + kStoodStill)) {
                give_up(*why, now);
            } else {
                // Kept for a stream opened after this one has died, when what it fed can no longer be read.
                if (now - wiring_read_at_ >= kWiringLook) {
                    wiring_read_at_ = now;
                    if (auto fed = stream_->wiring()) wiring_ = std::move(fed);
                }
                if (handover_->underruns.load(std::memory_order_acquire) != underruns_handled_.load()) {
                    deal_with_underruns(now);
                } else {
                    step_down(now);
                }
            }
        }
        if (stream_ && back_unsaid_) announce_back();
        if (!stream_ && now >= next_retry_) reopen(now);
        tell_unanswered(now);
    }
}

std::chrono::nanoseconds OutputKeeper::next_look(Clock::time_point now) const
{
    if (!stream_) return std::max(next_retry_ - now, Clock::duration::zero());
    return paced_ ? std::min<std::chrono::nanoseconds>(kLook, times_.stall / 4) : kLook;
}

// Why the stream in force has died, if it has: the device layer said so, or its callbacks stopped coming. Not the
// latter when the keeper itself `stood_still` (woken far later than it asked): the whole process stood still, a
// stopped process or a machine that froze, and no callback could have come meanwhile either.
std::optional<std::string> OutputKeeper::death(Clock::time_point now, bool stood_still) const
{
    if (handover_->failed.load(std::memory_order_acquire) == generation_) {
        std::lock_guard lock(handover_->failure_mutex);
        const std::string said(handover_->failure.data());
        return said.empty() ? std::string("a saída parou") : said;
    }
    if (paced_ && !stood_still && now - seen_at_ > times_.stall)
        return "o dispositivo não pede som há " + milliseconds(std::chrono::duration<double>(times_.stall).count());
    return std::nullopt;
}

void OutputKeeper::deal_with_underruns(Clock::time_point now)
{
    calm_since_ = now;
    if (!raise_refused_ && latency_.load() < kOutputLatencyCap) {
        // A raise this soon after a step down: the step came too early, and the next waits twice as long.
        if (lowered_at_ && now - *lowered_at_ < times_.relapse)
            spell_ = std::min<std::chrono::milliseconds>(spell_ * 2, kLongestSpell);
        lowered_at_.reset();
        const double from = latency_.load();
        const double to = raised_output_latency(from);
        switch (replace(to, handover_->underrun_frame.load(std::memory_order_relaxed))) {
        case Swap::Done:
            latency_.store(to);
            raises_.fetch_add(1);
            log_("[audio] a saída ficou sem som: latência de saída elevada de " + milliseconds(from) + " para " +
                 milliseconds(to));
            break;
        case Swap::Refused: raise_refused_ = true; break;
        case Swap::Fallback:
        case Swap::Lost: break;
        }
    } else {
        // Nothing more can be done about these: they are only told.
        const std::uint32_t counted = handover_->underruns.load(std::memory_order_acquire);
        const std::uint32_t fresh = counted - underruns_handled_.load();
        if (untold_ == 0) untold_since_ = now;
        untold_ += fresh;
        untold_last_ = now;
        unanswered_.fetch_add(fresh);
        underruns_handled_.store(counted);
        return;
    }
    // Read again: what the replaced stream reported while it was being replaced belongs to the stall just dealt
    // with, not to a new one.
    underruns_handled_.store(handover_->underruns.load(std::memory_order_acquire));
}

void OutputKeeper::step_down(Clock::time_point now)
{
    // A step down that held: the spells are short again.
    if (lowered_at_ && now - *lowered_at_ >= times_.relapse) {
        lowered_at_.reset();
        spell_ = times_.calm;
    }
    const double from = latency_.load();
    if (from <= floor_ || now - calm_since_ < spell_ || !quiet()) return;
    const double to = lowered_output_latency(from, floor_);
    if (replace(to, kNoFrame) == Swap::Done) {
        log_("[audio] latência de saída reduzida de " + milliseconds(from) + " para " + milliseconds(to));
        latency_.store(to);  // after the line: whoever sees the latency lowered finds it said
        lowerings_.fetch_add(1);
        lowered_at_ = now;
    }
    calm_since_ = now;
}

// The transport is stopped and nothing has sounded for `quiet`, by the stream's own clock: a swap now is not
// heard.
bool OutputKeeper::quiet() const
{
    const Clock::rep last = handover_->last_callback.load(std::memory_order_acquire);
    return last != 0 && time_at(handover_->last_callback) - time_at(handover_->last_sound) >= times_.quiet;
}

// One line for a run of underruns that nothing could answer, with their count, once the run has ended or has
// gone on for `tell`, and never sooner than `tell` after the line before.
void OutputKeeper::tell_unanswered(Clock::time_point now)
{
    if (untold_ == 0 || (told_at_ && now - *told_at_ < times_.tell)) return;
    if (now - untold_last_ < kRunEnds && now - untold_since_ < times_.tell) return;
    log_("[audio] a saída ficou sem som " + std::to_string(untold_) + (untold_ == 1 ? " vez" : " vezes") + " a " +
         milliseconds(latency_.load()) + ": a latência de saída não sobe mais");
    untold_ = 0;
    told_at_ = now;
}

// Opens a stream at `latency` and hands the render to it. Refused: none could be opened and the old one plays
// on. Fallback: the new one did not start and the old one is gone, so a stream at the latency in force took over.
// Lost: that failed too, and the sound is lost.
OutputKeeper::Swap OutputKeeper::replace(double latency, std::uint64_t unheard_from)
{
    const double in_force = latency_.load();
    auto error = take_over(latency, unheard_from, Clock::now());
    if (!error) return Swap::Done;
    if (stream_) {
        log_("[audio] a saída não reabriu: " + *error);
        return Swap::Refused;
    }
    if (latency != in_force && !take_over(in_force, unheard_from, Clock::now())) {
        log_("[audio] a saída não reabriu: " + *error);
        return Swap::Fallback;
    }
    give_up(*error, clock_->now());
    return Swap::Lost;
}

// Builds a stream at `latency` and, when it could be built, stops the one in force and starts it in its place, its
// first buffer going on from what was heard when the old one stopped at `stopped_at`. The error when it could not
// be built (the old stream stays) or started (then no stream is in force).
std::optional<std::string> OutputKeeper::take_over(double latency, std::uint64_t unheard_from,
                                                   Clock::time_point stopped_at)
{
    const std::uint32_t generation = generation_ + 1;
    auto data = handover_callback(config_.format, ctx_, handover_, generation);
    if (!data) return std::string("configuração de áudio não suportada");
    auto built = device_->build_output_stream(
        config_, StreamCallbacks{std::move(*data), handover_error_callback(handover_, generation)}, latency);
    if (auto* error = std::get_if<DeviceError>(&built)) return error->message;
    auto next = std::move(std::get<std::unique_ptr<OutputStream>>(built));
    // The old stream stops here, and what it still held is never heard: the new one goes on from what was.
    if (stream_) {
        if (auto fed = stream_->wiring()) wiring_ = std::move(fed);
        stream_->abort();
        stream_.reset();
    }
    stamp(handover_->stopped_at, stopped_at);
    handover_->first_callback.store(0, std::memory_order_relaxed);
    handover_->last_callback.store(0, std::memory_order_relaxed);
    handover_->resume_unheard_from.store(unheard_from, std::memory_order_relaxed);
    handover_->resume.store(generation, std::memory_order_release);
    handover_->active.store(generation, std::memory_order_release);
    generation_ = generation;
    if (auto error = next->play()) {
        handover_->active.store(0, std::memory_order_release);
        return error->message;
    }
    if (wiring_) {
        const std::vector<std::string> refused = next->rewire(*wiring_);
        if (!refused.empty()) {
            std::string line = "[audio] a saída não se ligou como antes: ";
            for (std::size_t i = 0; i < refused.size(); ++i) line += (i == 0 ? "" : ", ") + refused[i];
            log_(line);
        }
    }
    stream_ = std::move(next);
    started_at_ = Clock::now();
    calm_since_ = clock_->now();
    seen_callback_ = 0;
    seen_at_ = calm_since_;
    return std::nullopt;
}

void OutputKeeper::give_up(std::string_view why, Clock::time_point now)
{
    // What was heard goes on from the stream's last callback: the device died no earlier.
    lost_at_ = std::max(started_at_, time_at(handover_->last_callback));
    if (stream_) {
        stream_->abort();
        stream_.reset();
    }
    handover_->active.store(0, std::memory_order_release);
    next_retry_ = now;
    back_unsaid_ = false;
    // Said once: a stream opened again that dies before it has played was never back.
    if (!lost_.load()) log_("[audio] sem som: " + std::string(why) + " — a saída será reaberta a cada segundo");
    lost_.store(true);  // after the line, as the line that the sound is back
}

void OutputKeeper::reopen(Clock::time_point now)
{
    next_retry_ = now + times_.retry;
    drop_pending_triggers();
    if (take_over(latency_.load(), kNoFrame, lost_at_)) return;  // silent: one line when lost, one when back
    back_unsaid_ = true;
}

// The sound is back once the stream opened again has called back for a quarter second of its own clock.
void OutputKeeper::announce_back()
{
    const Clock::time_point first = time_at(handover_->first_callback);
    if (first == Clock::time_point{} ||
        time_at(handover_->last_callback) - first < std::chrono::duration<double>(kUnderrunSettleSeconds))
        return;
    back_unsaid_ = false;
    log_("[audio] som de volta: saída reaberta a " + milliseconds(latency_.load()));
    lost_.store(false);  // after the line: whoever sees the sound back finds it said
}

// One-shots asked for while nothing played would all sound at once when the sound comes back.
void OutputKeeper::drop_pending_triggers()
{
    TriggerQueue& queue = *ctx_->trigger_queue;
    std::lock_guard lock(queue.mutex);
    for (std::size_t i = 0; i < queue.count; ++i) queue.pending[i].sample.reset();
    queue.count = 0;
}

}  // namespace daw
