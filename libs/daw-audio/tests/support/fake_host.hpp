#pragma once
// A device layer without a device: its configuration and failures are set by the test, and the test drives the
// stream's data callback itself, in the stream's format. Every stream built is kept in the host's record, the
// latency it was asked for with it, so a stream opened again (on the engine's own thread) can be waited for
// and driven in turn. The record also plays a sound server that goes away and comes back: while it is `down`
// every build fails, and while `held` a build waits (as a connection to a server that does not answer would).

#include <daw/audio/backend.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace daw::testing {

struct FakeStreamState {
    std::mutex mutex;  // held while a test runs the callback and while the stream stops: a stopped stream calls nothing
    StreamCallbacks callbacks;
    double latency = 0.0;  // asked for when it was built
    bool playing = false;
    bool aborted = false;
    bool destroyed = false;
    std::optional<Wiring> wiring;   // what it feeds, as a stream into a JACK server would say
    std::optional<Wiring> rewired;  // what it was asked to feed as what the stream before it fed
};

struct FakeSetup {
    bool has_device = true;
    std::variant<OutputConfig, DeviceError> config = OutputConfig{48000, 2, SampleFormat::F32};
    std::optional<std::string> build_error;
    std::optional<std::string> play_error;
    std::uint32_t buffer_frames = 4800;  // what the stream reports it buffers
    double default_latency = 0.035;      // the device's own default high latency
    bool paced = false;                  // callbacks that stop coming mean the stream died (see OutputDevice)
};

// The streams a host's devices built, in order.
struct FakeStreams {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<FakeStreamState>> built;
    std::size_t attempts = 0;                // builds asked for, those that failed included
    std::optional<std::string> down;         // every build fails with this
    std::optional<std::string> refuse_play;  // every stream built fails to start with this
    std::vector<std::string> refuse_wiring;  // the connections every stream's rewire answers it could not make
    bool held = false;                       // a build waits until this is false again
    std::function<void()> on_build;          // called on the building thread before a build that succeeds returns

    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return built.size();
    }
    template <typename F>
    void set(F&& f)
    {
        {
            std::lock_guard lock(mutex);
            f(*this);
        }
        changed.notify_all();
    }
    // Waits until `ready` holds for the record, up to `timeout`; false when it did not.
    template <typename F>
    bool wait_for(F&& ready, std::chrono::seconds timeout = std::chrono::seconds(120))
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return ready(*this); });
    }
    // The stream built n-th (from 0) once it plays, waiting for it up to `timeout`; null when it did not come.
    std::shared_ptr<FakeStreamState> wait_playing(std::size_t n,
                                                  std::chrono::seconds timeout = std::chrono::seconds(120))
    {
        std::unique_lock lock(mutex);
        const bool came = changed.wait_for(lock, timeout, [&] {
            if (built.size() <= n) return false;
            std::lock_guard stream(built[n]->mutex);
            return built[n]->playing;
        });
        return came ? built[n] : nullptr;
    }
    void note() { changed.notify_all(); }
};

class FakeStream final : public OutputStream {
public:
    FakeStream(std::shared_ptr<FakeStreamState> state, std::shared_ptr<FakeStreams> record,
               std::optional<std::string> play_error, std::uint32_t buffer_frames)
        : state_(std::move(state)),
          record_(std::move(record)),
          play_error_(std::move(play_error)),
          buffer_frames_(buffer_frames)
    {
    }
    ~FakeStream() override
    {
        std::lock_guard lock(state_->mutex);
        state_->callbacks = {};  // releases the render context, as a real stream does once stopped
        state_->destroyed = true;
    }
    std::optional<DeviceError> play() override
    {
        if (play_error_) return DeviceError{*play_error_};
        {
            std::lock_guard lock(record_->mutex);
            if (record_->refuse_play) return DeviceError{*record_->refuse_play};
        }
        {
            std::lock_guard lock(state_->mutex);
            state_->playing = true;
        }
        std::lock_guard lock(record_->mutex);
        record_->note();
        return std::nullopt;
    }
    std::uint32_t buffer_frames() const override { return buffer_frames_; }
    void abort() override
    {
        std::lock_guard lock(state_->mutex);
        state_->playing = false;
        state_->aborted = true;
    }
    std::optional<Wiring> wiring() override
    {
        std::lock_guard lock(state_->mutex);
        return state_->wiring;
    }
    std::vector<std::string> rewire(const Wiring& before) override
    {
        {
            std::lock_guard lock(state_->mutex);
            state_->rewired = before;
        }
        std::lock_guard lock(record_->mutex);
        return record_->refuse_wiring;
    }

private:
    std::shared_ptr<FakeStreamState> state_;
    std::shared_ptr<FakeStreams> record_;
    std::optional<std::string> play_error_;
    std::uint32_t buffer_frames_;
};

class FakeDevice final : public OutputDevice {
public:
    FakeDevice(FakeSetup setup, std::shared_ptr<FakeStreamState> first, std::shared_ptr<FakeStreams> record)
        : setup_(std::move(setup)), first_(std::move(first)), record_(std::move(record))
    {
    }
    std::variant<OutputConfig, DeviceError> default_output_config() override { return setup_.config; }
    double default_output_latency() override { return setup_.default_latency; }
    bool paced() const override { return setup_.paced; }
    std::variant<std::unique_ptr<OutputStream>, DeviceError> build_output_stream(const OutputConfig&,
                                                                                 StreamCallbacks callbacks,
                                                                                 double latency) override
    {
        if (setup_.build_error) return DeviceError{*setup_.build_error};
        std::function<void()> on_build;
        {
            std::unique_lock lock(record_->mutex);
            ++record_->attempts;
            record_->changed.notify_all();
            record_->changed.wait(lock, [&] { return !record_->held; });
            if (record_->down) return DeviceError{*record_->down};
            on_build = record_->on_build;
        }
        if (on_build) on_build();
        std::lock_guard lock(record_->mutex);
        // The first stream is the host's `stream`; later ones are new.
        auto state = record_->built.empty() ? first_ : std::make_shared<FakeStreamState>();
        {
            std::lock_guard stream(state->mutex);
            state->callbacks = std::move(callbacks);
            state->latency = latency;
        }
        record_->built.push_back(state);
        record_->note();
        return std::unique_ptr<OutputStream>(
            std::make_unique<FakeStream>(state, record_, setup_.play_error, setup_.buffer_frames));
    }

private:
    FakeSetup setup_;
    std::shared_ptr<FakeStreamState> first_;
    std::shared_ptr<FakeStreams> record_;
};

class FakeHost final : public AudioHost {
public:
    explicit FakeHost(FakeSetup setup = {}) : setup_(std::move(setup)) {}
    std::unique_ptr<OutputDevice> default_output_device() override
    {
        if (!setup_.has_device) return nullptr;
        return std::make_unique<FakeDevice>(setup_, stream, streams);
    }
    std::shared_ptr<FakeStreamState> stream = std::make_shared<FakeStreamState>();  // the first one built
    std::shared_ptr<FakeStreams> streams = std::make_shared<FakeStreams>();

private:
    FakeSetup setup_;
};

// Calls the stream's float data callback with a buffer of n samples, as a device holding `timing.frames_queued`
// frames ahead of it would, and returns it.
inline std::vector<float> pull_f32(FakeStreamState& state, std::size_t n, OutputTiming timing = {})
{
    std::vector<float> out(n, -9.0f);
    std::lock_guard lock(state.mutex);
    std::get<0>(state.callbacks.data)(out, timing);
    return out;
}

}  // namespace daw::testing
