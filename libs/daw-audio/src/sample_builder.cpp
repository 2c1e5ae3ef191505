// The engine's buffer filled chunk by chunk as a file decodes, converted on threads of its own while the decode
// goes on (see sample_builder.hpp).

#include <daw/audio/resample.hpp>
#include <daw/audio/sample_builder.hpp>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace daw {
namespace {

// Outputs a run converts at least, and the slice a run is converted in: a few milliseconds of one thread's work,
// so that handing it over and the resampler's table of weights, made anew for every slice, cost little next to
// it, and short enough that the conversion keeps close behind the decode and a stop is heeded soon.
constexpr std::size_t kRunOutputs = std::size_t{1} << 17;
constexpr unsigned kMostThreads = 4;

// Room for `needed` values, growing geometrically (a large channel's room is advised huge pages where it is
// made: allocate_channel).
template <class Vector>
void reserve_channel(Vector& v, std::size_t needed)
{
    if (needed <= v.capacity()) return;
    v.reserve(std::max(needed, 2 * v.capacity()));
}

}  // namespace

// The conversion threads: they take runs from a queue, in any order (the runs write apart), until the builder
// ends. A run holds the part of the input it reads and where its values go.
struct SampleBufferBuilder::Crew {
    struct Run {
        SampleChannel input;  // input values from input_first on
        std::size_t input_first = 0;
        std::size_t input_size = 0;  // the input's length as far as this run's outputs read it
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::size_t first = 0;  // output index of out[0]
        float* out = nullptr;
        std::size_t count = 0;
        float* room = nullptr;  // the output channel's room, as long as room_bytes
        std::size_t room_bytes = 0;
    };

    std::mutex mutex;
    std::condition_variable work;  // a run queued, or the crew ending
    std::condition_variable idle;  // nothing queued and nothing converting
    std::deque<Run> queue;
    std::size_t busy = 0;
    bool ending = false;
    bool failed = false;                // a run did not fit in memory
    std::atomic<bool> dropping{false};  // the runs converting now are given up
    // Taken while a run's output pages are faulted in: huge pages faulted by several threads at once compact memory
    // under one lock, and their waits for it cost more than the faults, so one thread faults while the others convert.
    std::mutex faulting;
    std::vector<std::thread> threads;

    Crew()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned wanted = std::min(kMostThreads, cores);
        // A constructor that throws with a thread running ends the program: the list is sized before the first
        // thread starts, and a thread that cannot start, for want of threads or of memory, is one fewer.
        threads.reserve(wanted);
        for (unsigned i = 0; i < wanted; ++i) {
            try {
                threads.emplace_back([this] { serve(); });
                pthread_setname_np(threads.back().native_handle(), "zorvi-convert");
            } catch (const std::exception&) {  // std::system_error, std::bad_alloc
                break;                         // fewer threads; with none, the builder converts on its own thread
            }
        }
    }

    ~Crew()
    {
        {
            std::lock_guard lock(mutex);
            ending = true;
            queue.clear();
        }
        dropping = true;  // what is converting now is never read
        work.notify_all();
        for (std::thread& t : threads) t.join();
    }

    // In slices of a run's usual length, so that a run made of a large chunk is given up as soon as `dropping`
    // says so; slices of a conversion are its values, sample for sample.
    static void convert(const Run& run, const std::atomic<bool>* dropping = nullptr)
    {
        for (std::size_t at = 0; at < run.count; at += kRunOutputs) {
            if (dropping != nullptr && dropping->load(std::memory_order_relaxed)) return;
            resample_sinc_window(run.input, run.input_first, run.input_size, run.from, run.to, run.first + at,
                                 std::span<float>(run.out + at, std::min(kRunOutputs, run.count - at)));
        }
    }

    void fault_in(const Run& run)
    {
        std::lock_guard lock(faulting);
        fault_in_room(run.room, run.room_bytes, static_cast<std::size_t>(run.out - run.room) * sizeof(float),
                      run.count * sizeof(float));
    }

    void send(Run run)
    {
        if (threads.empty()) {
            convert(run);
            return;
        }
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(run));
        }
        work.notify_one();
    }

    // Waits until every run sent is converted (or dropped); false when one did not fit in memory.
    bool wait()
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return queue.empty() && busy == 0; });
        return !failed;
    }

    // wait(), asking `stopped` every few milliseconds: once it says so, the runs are dropped and the answer is
    // false.
    template <class Stopped>
    bool wait_unless(const Stopped& stopped)
    {
        std::unique_lock lock(mutex);
        while (!idle.wait_for(lock, std::chrono::milliseconds(5), [&] { return queue.empty() && busy == 0; })) {
            if (!stopped()) continue;
            drop(lock);
            return false;
        }
        return !failed;
    }

    // The runs still queued are dropped and those converting are given up at their next slice: their values are
    // never read.
    void drop()
    {
        std::unique_lock lock(mutex);
        drop(lock);
    }

    void drop(std::unique_lock<std::mutex>& lock)
    {
        queue.clear();
        dropping = true;
        idle.wait(lock, [&] { return busy == 0; });
        dropping = false;
        failed = false;
    }

    void serve()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            work.wait(lock, [&] { return ending || !queue.empty(); });
            if (ending) return;
            Run run = std::move(queue.front());
            queue.pop_front();
            ++busy;
            lock.unlock();
            bool fitted = true;
            try {
                fault_in(run);
                convert(run, &dropping);
            } catch (const std::bad_alloc&) {
                fitted = false;
            }
            SampleChannel().swap(run.input);  // its input goes before the next run is taken
            lock.lock();
            failed = failed || !fitted;
            --busy;
            if (queue.empty() && busy == 0) idle.notify_all();
        }
    }
};

SampleBufferBuilder::SampleBufferBuilder(std::uint32_t rate) : rate_(rate) {}

SampleBufferBuilder::~SampleBufferBuilder() = default;

void SampleBufferBuilder::begin(std::uint32_t sample_rate, std::uint16_t channels, std::uint64_t frames_hint)
{
    clear();
    source_rate_ = sample_rate;
    channels_ = channels;
    const auto hint = static_cast<std::size_t>(frames_hint);
    out_hint_ = converts() ? resampled_length(hint, source_rate_, rate_) : hint;
}

bool SampleBufferBuilder::write(std::span<const float> interleaved)
{
    if (stop_requested()) return false;
    const std::size_t c = std::max<std::size_t>(channels_, 1);
    const std::size_t frames = interleaved.size() / c;
    if (rate_ == 0 || frames == 0) {
        frames_ += frames;
        return true;
    }
    if (!converts()) {
        append_unconverted(interleaved, frames);
        frames_ += frames;
        return true;
    }
    const std::size_t old = pending_[0].size();
    const float* in = interleaved.data();
    if (c == 1) {
        pending_[0].insert(pending_[0].end(), in, in + frames);
    } else {
        pending_[0].resize(old + frames);
        pending_[1].resize(old + frames);
        float* l = pending_[0].data() + old;
        float* r = pending_[1].data() + old;
        for (std::size_t f = 0; f < frames; ++f) {
            l[f] = in[f * c];
            r[f] = in[f * c + 1];
        }
    }
    frames_ += frames;
    const std::size_t ready = resample_outputs_within(frames_, source_rate_, rate_);
    if (ready >= sent_ + kRunOutputs) send_run(ready, false);
    return true;
}

void SampleBufferBuilder::append_unconverted(std::span<const float> interleaved, std::size_t frames)
{
    const std::size_t c = std::max<std::size_t>(channels_, 1);
    const std::size_t old = out_[0].size();
    make_room(old + frames);
    const float* in = interleaved.data();
    float* l = out_[0].data() + old;
    if (c == 1) {
        std::copy(in, in + frames, l);
        return;
    }
    float* r = out_[1].data() + old;
    for (std::size_t f = 0; f < frames; ++f) {
        l[f] = in[f * c];
        r[f] = in[f * c + 1];
    }
}

// Channels as long as `outputs`, their new values unset. Growing moves them, so the runs still converting into
// them are waited for first; with the decoder's count of frames to go by that happens at most once or twice.
void SampleBufferBuilder::make_room(std::size_t outputs)
{
    const std::size_t channels = channels_ >= 2 ? 2 : 1;
    if (outputs > out_[0].capacity()) {
        if (crew_ && !crew_->wait()) throw std::bad_alloc();
        for (std::size_t k = 0; k < channels; ++k) {
            try {
                reserve_channel(out_[k], std::max(outputs, out_hint_));
            } catch (const std::bad_alloc&) {
                reserve_channel(out_[k], outputs);  // the hint is only a claim (a header's duration)
            }
        }
    }
    for (std::size_t k = 0; k < channels; ++k) out_[k].resize(outputs);
}

// Outputs sent_ … end − 1 to the crew, with the input they read; the last run reads to the input's end.
void SampleBufferBuilder::send_run(std::size_t end, bool last)
{
    if (end <= sent_) return;
    make_room(end);
    // What the next run reads from on stays pending; the rest goes with this run.
    const std::size_t keep_from =
        last ? frames_
             : std::clamp<std::size_t>(
                   static_cast<std::size_t>(std::max<std::int64_t>(resample_reach(source_rate_, rate_, end, 1).lo, 0)),
                   pending_first_, frames_);
    if (!last && !crew_) crew_ = std::make_unique<Crew>();
    const std::size_t channels = channels_ >= 2 ? 2 : 1;
    for (std::size_t k = 0; k < channels; ++k) {
        Crew::Run run;
        run.input = std::move(pending_[k]);
        run.input_first = pending_first_;
        run.input_size = frames_;
        run.from = source_rate_;
        run.to = rate_;
        run.first = sent_;
        run.out = out_[k].data() + sent_;
        run.count = end - sent_;
        run.room = out_[k].data();
        run.room_bytes = out_[k].capacity() * sizeof(float);
        pending_[k].clear();
        if (!last) {
            pending_[k].reserve(run.input.size());
            pending_[k].assign(run.input.begin() + static_cast<std::ptrdiff_t>(keep_from - pending_first_),
                               run.input.end());
        }
        if (last) {
            Crew::convert(run);  // on this thread, while the crew finishes what it has
        } else {
            crew_->send(std::move(run));
        }
    }
    pending_first_ = keep_from;
    sent_ = end;
}

SampleHandle SampleBufferBuilder::finish()
{
    if (rate_ == 0) {
        clear();
        return {};
    }
    std::size_t m = frames_;
    if (converts()) {
        m = resampled_length(frames_, source_rate_, rate_);
        send_run(m, true);
        const bool converted = !crew_ || crew_->wait_unless([this] { return stop_requested(); });
        if (stop_requested()) {  // while the last runs converted, or as they ended
            clear();
            return {};
        }
        if (!converted) throw std::bad_alloc();
    }
    const bool two = channels_ >= 2;
    out_[0].resize(m);
    if (two) out_[1].resize(m);
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->left = std::move(out_[0]);
    if (two) {
        buffer->right = std::move(out_[1]);
    } else {
        buffer->right = buffer->left;  // a one-channel file converts alike on both sides
    }
    clear();
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate_;
    return buffer;
}

void SampleBufferBuilder::clear()
{
    if (crew_) crew_->drop();
    for (auto& p : pending_) SampleChannel().swap(p);
    for (auto& o : out_) SampleChannel().swap(o);
    pending_first_ = 0;
    sent_ = 0;
    frames_ = 0;
}

}  // namespace daw
