/*
 * Generates samples, writes them to audio files through libsndfile in a folder of the test's own,
 * and runs timer ticks by hand so that a test decides when replies are handled.
 */
#include "audio_fixtures.hpp"

#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace zorvi::test {

TempFolder::TempFolder() {
    // The process id keeps parallel test processes apart; the atomic counter does the same for
    // folders made within one process, even from several threads.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zorvi-import-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error_code a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string write_audio(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                        AudioFormat format) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format == AudioFormat::Flac ? (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) : (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    // The count is in frames, not samples: 88200 floats on 2 channels are 44100 frames.
    sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels)));
    sf_close(file);
    return path;
}

std::vector<float> tone_with_silence(double lead, double seconds, double tail, int channels, int rate) {
    // Rounded rather than cut off, so a product a hair below a whole number does not lose a frame.
    const auto lead_frames = static_cast<std::size_t>(std::llround(lead * rate));
    const auto tone_frames = static_cast<std::size_t>(std::llround(seconds * rate));
    const auto tail_frames = static_cast<std::size_t>(std::llround(tail * rate));
    std::vector<float> out((lead_frames + tone_frames + tail_frames) * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t f = 0; f < tone_frames; ++f) {
        // A 441 Hz square wave at 44.1 kHz: no frame of it is silent, the first and last included.
        const float v = (f % 100) < 50 ? 0.5f : -0.5f;
        for (int c = 0; c < channels; ++c) out[(lead_frames + f) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

void ManualTimer::start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) {
    state_->active = true;
    state_->repeating = repeating;
    state_->interval = interval;
    state_->tick = std::move(tick);
    ++state_->starts;
}

bool ManualClock::tick_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // Checked only after `done` has failed, so a condition that already holds succeeds
        // whatever the limit.
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (state->active) {
            auto tick = state->tick;  // the tick may restart the timer
            tick();
        }
        // Leaves other threads time to reply. The timer's own interval plays no part: ticks come
        // about every 2 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace zorvi::test
