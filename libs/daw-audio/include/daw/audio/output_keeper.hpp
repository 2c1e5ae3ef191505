#pragma once
// The output stream for the engine's whole run: raised where it runs dry, lowered again once the machine has been
// calm for long, and opened again when it dies.
//
// Every stream the keeper opens calls back into one render context, but only the stream in force renders: the
// others write silence, and so does a callback that finds another one inside the render (it never waits). The
// audio thread only counts what it sees and rings the keeper's own thread, which does the rest; the main thread
// takes no part.
// - When the stream in force reports an underrun after its first quarter second, the keeper opens a stream at
//   twice the latency (up to kOutputLatencyCap), stops the old one at once, hands the render over and starts the
//   new one.
// - While the transport is stopped and nothing sounds (so the swap is never heard), it steps the latency back down
//   one step after a spell without an underrun, and again after each further spell, to the latency the first
//   stream opened with. A raise soon after a step down shows the step came too early: the next spell is twice as
//   long. Underruns at the highest latency, which nothing can answer, are told in one line a run.
// - When the stream dies (the device layer reports it stopped, its callbacks stop coming for a second, or a raise
//   and its fallback both fail), the keeper gives it up and opens the device again every second at the latency in
//   force. It logs one line when the sound is lost and one when it is back: once the new stream has called back
//   for a quarter second (a server that is going away may still take a stream for a moment).
// Where the streams feed a graph of ports (JACK), each new one feeds what the one before it fed when last looked at,
// and a connection the server refuses is told in one line.
// Each new stream's first buffer goes on from the tick heard when the old one stopped (voices are released, as at
// a seek); the transport, the snapshot and the playhead are untouched.

#include <daw/audio/backend.hpp>
#include <daw/audio/render.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace daw {

// A wake-up that the audio thread rings without ever waiting (one futex wake) and that the keeper's thread waits
// on, up to a limit.
class Bell {
public:
    void ring() noexcept;
    std::uint32_t rung() const noexcept { return count_.load(std::memory_order_acquire); }
    // Returns once the bell has been rung since `rung()` answered `rung_before`, or when `limit` has passed.
    void wait(std::uint32_t rung_before, std::chrono::nanoseconds limit) const noexcept;

private:
    std::atomic<std::uint32_t> count_{0};
};

inline constexpr std::uint64_t kNoFrame = std::numeric_limits<std::uint64_t>::max();

// Shared by the keeper and every stream's callback. The callbacks only touch atomics (and try the failure text's
// lock), so no side waits.
struct StreamHandover {
    std::atomic<std::uint32_t> active{1};     // the generation whose callbacks render; 0 while no stream is in force
    std::atomic<bool> rendering{false};       // a callback is inside the render
    std::atomic<std::uint32_t> underruns{0};  // counted by the stream in force
    // The render's frame at the last underrun counted: the sound rendered from there on may never have been heard.
    std::atomic<std::uint64_t> underrun_frame{kNoFrame};
    std::atomic<std::uint32_t> resume{0};  // the generation whose next buffer resumes from what was heard
    std::atomic<std::uint64_t> resume_unheard_from{kNoFrame};   // for that resume (see resume_from_heard)
    std::atomic<std::chrono::steady_clock::rep> stopped_at{0};  // when the stream it replaces stopped
    // The stream in force's first and last callbacks, and its last one that sounded (played, or wrote anything but
    // silence), by the callbacks' own timing; the first two are 0 until it calls back.
    std::atomic<std::chrono::steady_clock::rep> first_callback{0};
    std::atomic<std::chrono::steady_clock::rep> last_callback{0};
    std::atomic<std::chrono::steady_clock::rep> last_sound{0};
    // The latest generation whose stream the device layer reported stopped, and what it said.
    std::atomic<std::uint32_t> failed{0};
    std::mutex failure_mutex;  // only tried by the device layer's thread
    std::array<char, 160> failure{};
    Bell bell;  // rung at every underrun counted and every failure reported
};
static_assert(std::atomic<std::chrono::steady_clock::rep>::is_always_lock_free);
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

// Underruns in a stream's first quarter second are not counted, nor those of a gap that began then: a stream that
// has just started may find the device empty once before it has filled it, and a stall that made the engine raise
// the latency may go on into the stream that replaced it.
inline constexpr double kUnderrunSettleSeconds = 0.25;

// The data callback of the stream of `generation`, in the stream's sample format; none for a format the render
// cannot fill.
std::optional<DataCallback> handover_callback(SampleFormat format, std::shared_ptr<RenderContext> ctx,
                                              std::shared_ptr<StreamHandover> handover, std::uint32_t generation);

// The error callback of the stream of `generation`: marks it failed and rings the keeper.
std::function<void(std::string_view)> handover_error_callback(std::shared_ptr<StreamHandover> handover,
                                                              std::uint32_t generation);

// The time the keeper goes by, and its way of waiting for the bell: the steady clock and a futex wait in the
// program; a test or a benchmark may drive one of its own. The streams' own timings stay on the steady clock,
// and the keeper compares them only with each other.
class KeeperClock {
public:
    virtual ~KeeperClock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    // Returns once `bell` has been rung since it answered `rung_before`, or once `limit` has passed on this
    // clock, or spuriously.
    virtual void wait(const Bell& bell, std::uint32_t rung_before, std::chrono::nanoseconds limit) = 0;
};

// The steady clock, waiting on the bell itself.
std::shared_ptr<KeeperClock> steady_keeper_clock();

// How long the keeper lets things be.
struct KeeperTimes {
    std::chrono::milliseconds stall{1000};     // a paced stream without a callback this long has died
    std::chrono::milliseconds retry{1000};     // between two openings of the device while the sound is lost
    std::chrono::milliseconds calm{30000};     // without an underrun before the latency steps down a step
    std::chrono::milliseconds quiet{1000};     // without sound (the transport stopped) before a step down
    std::chrono::milliseconds relapse{60000};  // a raise this soon after a step down doubles the next spell
    std::chrono::milliseconds tell{10000};     // between two lines about underruns nothing can answer
    std::shared_ptr<KeeperClock> clock{};      // the steady clock when null
};

// What the keeper reports: the latency in force (seconds), the raises made, the underruns it has handled and
// those the streams counted, and whether the sound is lost (no stream in force, or one opened again that has not
// yet played for a quarter second); the steps down made, the underruns that came where the latency could not be
// raised any more, and the latency the first stream opened with (the lowest it steps down to).
struct OutputState {
    double latency = 0.0;
    std::uint32_t raises = 0;
    std::uint32_t underruns_handled = 0;
    std::uint32_t underruns_counted = 0;
    bool lost = false;
    std::uint32_t lowerings = 0;
    std::uint32_t unanswered = 0;
    double lowest = 0.0;
};

class OutputKeeper {
public:
    using Log = std::function<void(std::string_view line)>;

    // Takes over `first`, already playing at `latency` with the callbacks of generation 1, and starts the thread.
    // `latency` is also the lowest the latency steps down to.
    OutputKeeper(std::unique_ptr<OutputDevice> device, OutputConfig config, std::shared_ptr<RenderContext> ctx,
                 std::shared_ptr<StreamHandover> handover, std::unique_ptr<OutputStream> first, double latency, Log log,
                 KeeperTimes times = {});
    // Stops the thread, then the stream.
    ~OutputKeeper();
    OutputKeeper(const OutputKeeper&) = delete;
    OutputKeeper& operator=(const OutputKeeper&) = delete;

    OutputState state() const;

private:
    using Clock = std::chrono::steady_clock;
    enum class Swap : std::uint8_t { Done, Refused, Fallback, Lost };

    void run();
    std::chrono::nanoseconds next_look(Clock::time_point now) const;
    std::optional<std::string> death(Clock::time_point now, bool stood_still) const;
    void deal_with_underruns(Clock::time_point now);
    void step_down(Clock::time_point now);
    bool quiet() const;
    void tell_unanswered(Clock::time_point now);
    Swap replace(double latency, std::uint64_t unheard_from);
    std::optional<std::string> take_over(double latency, std::uint64_t unheard_from, Clock::time_point stopped_at);
    void give_up(std::string_view why, Clock::time_point now);
    void reopen(Clock::time_point now);
    void announce_back();
    void drop_pending_triggers();

    std::unique_ptr<OutputDevice> device_;
    OutputConfig config_;
    std::shared_ptr<RenderContext> ctx_;
    std::shared_ptr<StreamHandover> handover_;
    std::unique_ptr<OutputStream> stream_;  // null while the sound is lost; the keeper's thread alone touches it
    Log log_;
    KeeperTimes times_;
    std::shared_ptr<KeeperClock> clock_;
    double floor_;  // the first stream's latency: never stepped below
    bool paced_;    // the device's callbacks keep time, so a stream whose callbacks stop has died
    std::uint32_t generation_ = 1;
    // On the steady clock, as the streams' timings: when the stream in force started, and when the lost one last
    // called back.
    Clock::time_point started_at_;
    Clock::time_point lost_at_;
    // On the keeper's clock.
    Clock::time_point calm_since_;                 // the last underrun counted or change of stream
    Clock::time_point next_retry_;                 // while the sound is lost
    Clock::rep seen_callback_ = 0;                 // the stream in force's last callback as last looked at...
    Clock::time_point seen_at_;                    // ... and when that look found it new
    std::chrono::milliseconds spell_;              // without an underrun before the next step down
    std::optional<Clock::time_point> lowered_at_;  // the last step down, until it has held for `relapse`
    std::uint32_t untold_ = 0;                     // underruns nothing could answer, not yet told
    Clock::time_point untold_since_;               // the first of them
    Clock::time_point untold_last_;                // the latest
    std::optional<Clock::time_point> told_at_;
    std::optional<Wiring> wiring_;  // what the stream in force fed when last looked at, where it feeds ports
    Clock::time_point wiring_read_at_{};
    bool raise_refused_ = false;  // a raised stream could not be opened: the one in force stays for the run
    bool back_unsaid_ = false;    // a stream opened again has not yet shown that it plays
    std::atomic<double> latency_;
    std::atomic<std::uint32_t> raises_{0};
    std::atomic<std::uint32_t> underruns_handled_{0};  // of handover_->underruns; written by the keeper's thread
    std::atomic<bool> lost_{false};
    std::atomic<std::uint32_t> lowerings_{0};
    std::atomic<std::uint32_t> unanswered_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace daw
