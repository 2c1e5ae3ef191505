/*
 * Runs a sink on a worker thread, one chunk behind the caller. write waits until busy_ is false,
 * swaps the full buffer into in_flight_, sets busy_ and wakes serve, which calls the sink and
 * clears busy_ again. mutex_ guards the flags and failure_; in_flight_ is read without it, because
 * busy_ keeps the caller from swapping meanwhile.
 */
#include "sink_pipeline.hpp"

#include <pthread.h>

#include <exception>
#include <utility>

namespace daw {

SinkPipeline::SinkPipeline(AudioSink& sink) : sink_(sink)
{
    try {
        thread_ = std::thread([this] { serve(); });
        pthread_setname_np(thread_.native_handle(), "zorvi-sink");
    } catch (const std::exception&) {
        // No thread to be had (std::system_error), or no memory for one: the chunks go to the sink on the
        // decoder's thread.
    }
}

SinkPipeline::~SinkPipeline()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool SinkPipeline::wait_idle(std::unique_lock<std::mutex>& lock)
{
    changed_.wait(lock, [this] { return !busy_; });
    // The exchange empties failure_, so an exception is thrown once; more_ is already false by
    // then, and later calls return false.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return more_;
}

bool SinkPipeline::write(std::vector<float>& chunk)
{
    if (!thread_.joinable()) {
        const bool more = sink_.write(chunk);
        chunk.clear();
        return more;
    }
    std::unique_lock lock(mutex_);
    if (!wait_idle(lock)) return false;
    in_flight_.swap(chunk);  // the buffer the sink has finished with is the one filled next
    chunk.clear();
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool SinkPipeline::finish()
{
    if (!thread_.joinable()) return true;
    std::unique_lock lock(mutex_);
    return wait_idle(lock);
}

void SinkPipeline::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || closing_; });
        // Testing busy_ rather than closing_ lets a chunk handed over just before destruction
        // still reach the sink.
        if (!busy_) return;
        lock.unlock();
        bool more = false;
        std::exception_ptr failure;
        try {
            more = sink_.write(in_flight_);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        more_ = more_ && more && !failure;
        if (failure) failure_ = failure;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace daw
