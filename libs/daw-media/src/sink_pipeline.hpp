#pragma once
// A sink's work beside the decoder's: each chunk goes to the sink on a thread of its own while the decoder fills
// the next one, so a long file decodes in the time of the slower of the two rather than of both.

#include <daw/media/decode.hpp>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace daw {

class SinkPipeline {
public:
    // The sink must have begun. Without a thread to start, every chunk goes to the sink on the caller's thread.
    explicit SinkPipeline(AudioSink& sink);
    ~SinkPipeline();  // waits for the chunk in flight
    SinkPipeline(const SinkPipeline&) = delete;
    SinkPipeline& operator=(const SinkPipeline&) = delete;

    // Hands `chunk` over and gives back an empty buffer of the same capacity to fill next; first waits for the
    // chunk before it. False once the sink has said it wants no more. What the sink threw is thrown here.
    bool write(std::vector<float>& chunk);
    // Waits for the chunk in flight: false if the sink wanted no more; what it threw is thrown here.
    bool finish();

private:
    void serve();
    bool wait_idle(std::unique_lock<std::mutex>& lock);

    AudioSink& sink_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<float> in_flight_;
    bool busy_ = false;
    bool more_ = true;
    bool closing_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace daw
