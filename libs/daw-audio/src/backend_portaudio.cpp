// The device layer over PortAudio: the default output device, opened in 32-bit float (PortAudio converts to what
// the hardware takes) with its default rate and at most two channels, at the latency the engine asks for, with
// real-time scheduling of the callback thread asked for on ALSA. Through a JACK server, a stream that takes over
// feeds the ports the one before it fed.

#include "jack_graph.hpp"

#include <daw/audio/backend.hpp>

#include <alsa/asoundlib.h>
#include <dirent.h>
#include <pa_linux_alsa.h>
#include <portaudio.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace daw {
namespace {

// ALSA and JACK report every card, plug-in and server they fail to probe; none of it concerns the user. Only their
// own reporting is silenced, through the handlers each library offers: the process's error stream stays whole.
void quiet_alsa_handler(const char*, int, const char*, int, const char*, ...) {}
void quiet_jack_handler(const char*) {}

void quiet_jack()
{
    jack_set_error_function(quiet_jack_handler);
    jack_set_info_function(quiet_jack_handler);
}

// One Pa_Initialize / Pa_Terminate pair, alive as long as the host or any stream opened through it.
class PaSession {
public:
    PaSession()
    {
        snd_lib_error_set_handler(quiet_alsa_handler);
        quiet_jack();
        status_ = Pa_Initialize();
    }
    ~PaSession()
    {
        if (status_ == paNoError) Pa_Terminate();
    }
    PaSession(const PaSession&) = delete;
    PaSession& operator=(const PaSession&) = delete;
    bool ok() const { return status_ == paNoError; }
    JackGraph& graph() { return graph_; }

private:
    JackGraph graph_;  // after PortAudio's own end, which may close the stream's JACK clients
    PaError status_ = paNotInitialized;
};

std::string pa_error_text(PaError error) { return Pa_GetErrorText(error); }

// The ALSA name of a device of PortAudio's ALSA layer: a plug-in's own ("default", "pulse"), or the "hw:c,d" a
// card's device name ends with.
std::string alsa_name_of(const PaDeviceInfo& info)
{
    const std::string name = info.name ? info.name : "";
    const auto open = name.rfind("(hw:");
    if (open != std::string::npos && name.back() == ')') return name.substr(open + 1, name.size() - open - 2);
    return name;
}

// Whether ALSA opens the device now, asked of ALSA alone (its messages go to its silenced handler). PortAudio
// writes lines of its own to the error stream for every step of an opening that fails, a sound server that has
// gone away for one, and no handler reaches them: the engine tries such a device every second.
std::optional<DeviceError> alsa_refuses(const PaDeviceInfo& info)
{
    snd_pcm_t* pcm = nullptr;
    const int opened = snd_pcm_open(&pcm, alsa_name_of(info).c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (opened < 0) return DeviceError{snd_strerror(opened)};
    snd_pcm_close(pcm);
    return std::nullopt;
}

// Through ALSA's pulse plugin the callback thread waits on the plugin's own thread ("threaded-ml", the sound
// server client's main loop), which hands the server's requests for data on: at normal priority on a busy
// machine it is the one that runs late, and the stream runs dry however high the callback thread stands. It is
// given the same real-time priority; where the system refuses, it stays as it is.
void raise_plugin_threads(int priority)
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) return;
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        const std::string comm_path = std::string("/proc/self/task/") + entry->d_name + "/comm";
        std::FILE* comm = std::fopen(comm_path.c_str(), "r");
        if (!comm) continue;
        char name[32] = {};
        const bool read = std::fgets(name, sizeof name, comm) != nullptr;
        std::fclose(comm);
        if (!read || std::strcmp(name, "threaded-ml\n") != 0) continue;
        sched_param param{};
        param.sched_priority = priority;
        ::sched_setscheduler(static_cast<pid_t>(std::atoi(entry->d_name)), SCHED_FIFO, &param);
    }
    ::closedir(tasks);
}

class PaOutputStream final : public OutputStream {
public:
    PaOutputStream(std::shared_ptr<PaSession> session, StreamCallbacks callbacks, std::uint16_t channels,
                   std::vector<std::string> ports_before)
        : session_(std::move(session)),
          callbacks_(std::move(callbacks)),
          channels_(channels),
          ports_before_(std::move(ports_before))
    {
    }
    ~PaOutputStream() override { abort(); }
    PaOutputStream(const PaOutputStream&) = delete;
    PaOutputStream& operator=(const PaOutputStream&) = delete;

    std::optional<DeviceError> open(PaDeviceIndex device, const PaDeviceInfo& info, double rate, double latency)
    {
        PaStreamParameters params{};
        params.device = device;
        params.channelCount = channels_;
        params.sampleFormat = paFloat32;
        params.suggestedLatency = latency;
        constexpr unsigned long kHostChoosesBufferSize = 0;  // no buffer size is asked of the device
        // Primed by the callback, the stream's first buffers are sound rather than silence: a stream opened
        // again after an underrun goes on with the song at once.
        const PaError opened = Pa_OpenStream(&stream_, nullptr, &params, rate, kHostChoosesBufferSize,
                                             paPrimeOutputBuffersUsingStreamCallback, &PaOutputStream::on_buffer, this);
        if (opened != paNoError) {
            stream_ = nullptr;
            return DeviceError{pa_error_text(opened)};
        }
        Pa_SetStreamFinishedCallback(stream_, &PaOutputStream::on_finished);
        // PortAudio's ALSA layer then tries SCHED_FIFO for its callback thread when the stream starts and runs on
        // at normal priority where the system refuses it (no CAP_SYS_NICE, no RLIMIT_RTPRIO).
        const PaHostApiInfo* api = Pa_GetHostApiInfo(info.hostApi);
        realtime_ = api && api->type == paALSA;
        if (realtime_) PaAlsa_EnableRealtimeScheduling(stream_, 1);
        rate_ = rate;
        if (const PaStreamInfo* got = Pa_GetStreamInfo(stream_))
            buffer_frames_ = latency_frames(got->outputLatency, got->sampleRate);
        return std::nullopt;
    }

    std::uint32_t buffer_frames() const override { return buffer_frames_; }

    void abort() override
    {
        if (!stream_) return;
        closing_.store(true);
        Pa_AbortStream(stream_);  // returns once the callback has run for the last time
        Pa_CloseStream(stream_);
        stream_ = nullptr;
    }

    std::optional<DeviceError> play() override
    {
        const PaError started = Pa_StartStream(stream_);
        if (started != paNoError) return DeviceError{pa_error_text(started)};
        if (realtime_) raise_plugin_threads(1);
        ports_ = session_->graph().ports_since(ports_before_, channels_);
        return std::nullopt;
    }

    std::optional<Wiring> wiring() override
    {
        if (ports_.empty()) return std::nullopt;
        return session_->graph().wiring(ports_);
    }

    std::vector<std::string> rewire(const Wiring& before) override
    {
        if (ports_.empty()) return {};
        return session_->graph().rewire(ports_, before);
    }

private:
    static int on_buffer(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo* time,
                         PaStreamCallbackFlags status, void* user)
    {
        auto* self = static_cast<PaOutputStream*>(user);
        const std::span<float> buffer(static_cast<float*>(output), frames * self->channels_);
        const auto now = std::chrono::steady_clock::now();
        const std::optional<DeviceDelay> delay = measured(time, frames);
        const std::uint32_t queued = delay ? latency_frames(delay->delay, self->rate_) : self->buffer_frames_;
        // A gap is what the device's own measure shows between this look and the last, else a callback later than
        // what the device held could last; and PortAudio's underflow, whatever the two say.
        bool dry = (status & paOutputUnderflow) != 0;
        if (delay && self->last_delay_) {
            dry = dry || ran_dry_between(*self->last_delay_, *delay, self->rate_);
        } else if (self->runs_dry_at_ != std::chrono::steady_clock::time_point{}) {
            dry = dry || now > self->runs_dry_at_;
        }
        std::get<0>(self->callbacks_.data)(buffer, OutputTiming{queued, now, dry});
        self->last_delay_ = delay;
        // What the device holds now, this buffer included, lasts until then (and a little: the delay is measured).
        const double lasts = static_cast<double>(queued + frames) / self->rate_ + kDryMargin;
        self->runs_dry_at_ =
            now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(lasts));
        return paContinue;
    }

    // What the device holds ahead of the buffer asked for, as the layer measured it for this call: the time until
    // its first frame is played (on ALSA the device's own delay, the sound server's included) with the time of the
    // measure. None where the layer gives no usable time.
    static std::optional<DeviceDelay> measured(const PaStreamCallbackTimeInfo* time, unsigned long frames)
    {
        if (!time || !(time->currentTime > 0.0) || !(time->outputBufferDacTime > time->currentTime))
            return std::nullopt;
        return DeviceDelay{time->currentTime, time->outputBufferDacTime - time->currentTime,
                           static_cast<std::uint32_t>(frames)};
    }

    // PortAudio's only sign of a stream that died under us (a device unplugged): it finishes on its own.
    static void on_finished(void* user)
    {
        auto* self = static_cast<PaOutputStream*>(user);
        if (!self->closing_.load() && self->callbacks_.error) self->callbacks_.error("the output stream stopped");
    }

    std::shared_ptr<PaSession> session_;
    StreamCallbacks callbacks_;
    std::uint16_t channels_;
    std::vector<std::string> ports_before_;  // the JACK server's output ports before this stream was opened
    std::vector<std::string> ports_;         // its own there, one a channel; none without a JACK server
    PaStream* stream_ = nullptr;
    std::uint32_t buffer_frames_ = 0;
    double rate_ = 0.0;
    // Written and read by the callback only: the last measure of the device's delay, and when what it held runs out.
    std::optional<DeviceDelay> last_delay_;
    std::chrono::steady_clock::time_point runs_dry_at_{};
    bool realtime_ = false;
    std::atomic<bool> closing_{false};
};

class PaOutputDevice final : public OutputDevice {
public:
    PaOutputDevice(std::shared_ptr<PaSession> session, PaDeviceIndex index)
        : session_(std::move(session)), index_(index)
    {
    }

    std::variant<OutputConfig, DeviceError> default_output_config() override
    {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(index_);
        if (!info) return DeviceError{"no device information"};
        if (info->maxOutputChannels <= 0) return DeviceError{"the device has no output channels"};
        if (!(info->defaultSampleRate >= 1.0 && info->defaultSampleRate < 4.0e9))
            return DeviceError{"no usable sample rate"};
        // PortAudio reports only a maximum: take stereo unless the device has a single channel.
        const auto channels = static_cast<std::uint16_t>(std::min(info->maxOutputChannels, 2));
        return OutputConfig{static_cast<std::uint32_t>(std::lround(info->defaultSampleRate)), channels,
                            SampleFormat::F32};
    }

    double default_output_latency() override
    {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(index_);
        return info ? info->defaultHighOutputLatency : 0.0;
    }

    std::variant<std::unique_ptr<OutputStream>, DeviceError> build_output_stream(const OutputConfig& config,
                                                                                 StreamCallbacks callbacks,
                                                                                 double latency) override
    {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(index_);
        if (!info) return DeviceError{"no device information"};
        if (config.format != SampleFormat::F32 || callbacks.data.index() != 0)
            return DeviceError{"only 32-bit float streams are opened"};
        const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
        if (api && api->type == paALSA) {
            if (auto refused = alsa_refuses(*info)) return *refused;
        }
        auto stream = std::make_unique<PaOutputStream>(session_, std::move(callbacks), config.channels,
                                                       session_->graph().output_ports());
        if (auto error = stream->open(index_, *info, static_cast<double>(config.sample_rate), latency)) return *error;
        return std::unique_ptr<OutputStream>(std::move(stream));
    }

private:
    std::shared_ptr<PaSession> session_;
    PaDeviceIndex index_;
};

class PaHost final : public AudioHost {
public:
    PaHost() : session_(std::make_shared<PaSession>()) {}

    std::unique_ptr<OutputDevice> default_output_device() override
    {
        if (!session_->ok()) return nullptr;
        const PaDeviceIndex index = Pa_GetDefaultOutputDevice();
        if (index == paNoDevice) return nullptr;
        return std::make_unique<PaOutputDevice>(session_, index);
    }

private:
    std::shared_ptr<PaSession> session_;
};

}  // namespace

std::unique_ptr<AudioHost> make_portaudio_host() { return std::make_unique<PaHost>(); }

}  // namespace daw
