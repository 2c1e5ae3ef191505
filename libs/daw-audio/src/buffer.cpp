// Preparing a decoded file for the engine: two channels at the engine's rate, with a short fade at the end.

#include <daw/audio/buffer.hpp>
#include <daw/audio/resample.hpp>
#include <daw/audio/sample_builder.hpp>

#include <algorithm>
#include <atomic>
#include <span>
#include <exception>
#include <new>
#include <thread>

namespace daw {
namespace {

// Scales the last min(frames, 48) frames by 1 − (j + 1) / k, so that the last frame is 0 and a voice ends clicklessly.
void apply_tail_fade(std::vector<float>& left, std::vector<float>& right)
{
    const std::size_t m = std::min(left.size(), right.size());
    const std::size_t k = std::min<std::size_t>(m, 48);
    for (std::size_t j = 0; j < k; ++j) {
        const float scale = 1.0f - static_cast<float>(j + 1) / static_cast<float>(k);
        left[m - k + j] *= scale;
        right[m - k + j] *= scale;
    }
}

// One channel converted with its output split into ranges computed on threads of their own (up to four, as
// the machine has cores): converting a long file's two channels took longer than decoding it. The values are
// resample_sinc's; a thread that cannot be started, for want of threads or of memory, leaves its range to this
// one. A running thread's object destroyed by an exception ends the program, so every list is sized before the
// first helper starts and the helpers are joined before any failure leaves.
std::vector<float> resample_on_threads(const std::vector<float>& x, std::uint32_t a, std::uint32_t b)
{
    std::vector<float> out(resampled_length(x.size(), a, b));
    constexpr std::size_t kSerialBelow = std::size_t{1} << 20;
    const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    const std::size_t parts = out.size() < kSerialBelow ? 1 : cores;
    const std::size_t each = (out.size() + parts - 1) / parts;
    std::vector<std::thread> helpers;
    std::vector<std::size_t> left_over;
    std::atomic<bool> helper_failed{false};
    helpers.reserve(parts);
    left_over.reserve(parts);
    for (std::size_t p = 1; p < parts; ++p) {
        const std::size_t first = p * each;
        if (first >= out.size()) break;
        const std::span<float> range(out.data() + first, std::min(each, out.size() - first));
        try {
            helpers.emplace_back([&x, a, b, first, range, &helper_failed] {
                try {
                    resample_sinc_range(x, a, b, first, range);
                } catch (...) {  // nothing may leave a thread's function
                    helper_failed.store(true);
                }
            });
        } catch (const std::exception&) {  // std::system_error, std::bad_alloc
            left_over.push_back(p);
        }
    }
    // This thread's own ranges may run out of memory too (the converter keeps a table of weights): the helpers
    // are joined before the failure goes on to the caller.
    try {
        resample_sinc_range(x, a, b, 0, std::span<float>(out.data(), std::min(each, out.size())));
        for (const std::size_t p : left_over) {
            const std::size_t first = p * each;
            resample_sinc_range(x, a, b, first, std::span<float>(out.data() + first, std::min(each, out.size() - first)));
        }
    } catch (...) {
        for (std::thread& t : helpers) t.join();
        throw;
    }
    for (std::thread& t : helpers) t.join();
    if (helper_failed.load()) throw std::bad_alloc();
    return out;
}

}  // namespace

SampleHandle make_sample_buffer(const std::vector<float>& interleaved, std::uint16_t channels,
                                std::uint32_t source_rate, std::uint32_t rate)
{
    auto buffer = std::make_shared<SampleBuffer>();
    if (channels >= 2) {
        // A last, incomplete frame is dropped, so that both channels stay equally long.
        const std::size_t frames = interleaved.size() / channels;
        buffer->left.resize(frames);
        buffer->right.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            buffer->left[f] = interleaved[f * channels];
            buffer->right[f] = interleaved[f * channels + 1];
        }
    } else {
        buffer->left = interleaved;
        buffer->right = interleaved;
    }
    if (source_rate != rate) {
        buffer->left = resample_sinc(buffer->left, source_rate, rate);
        buffer->right = resample_sinc(buffer->right, source_rate, rate);
    }
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate;
    return buffer;
}

SampleHandle SampleBufferBuilder::finish(std::uint32_t rate)
{
    // Each channel is converted while the other waits at the file's rate, and its source goes as soon as the
    // conversion is done.
    auto buffer = std::make_shared<SampleBuffer>();
    const bool convert = source_rate_ != rate;
    buffer->left = std::move(left_);
    if (convert) buffer->left = resample_on_threads(buffer->left, source_rate_, rate);
    if (channels_ >= 2) {
        buffer->right = std::move(right_);
        if (convert) buffer->right = resample_on_threads(buffer->right, source_rate_, rate);
    } else {
        buffer->right = buffer->left;  // a one-channel file converts alike on both sides
    }
    clear();
    apply_tail_fade(buffer->left, buffer->right);
    buffer->sample_rate = rate;
    return buffer;
}

}  // namespace daw
