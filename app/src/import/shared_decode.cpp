#include "import/shared_decode.hpp"

#include "store_parts.hpp"

#include <daw/audio/sample_builder.hpp>
#include <daw/core/sanitizer.hpp>
#include <daw/media/decode.hpp>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace zorvi {
namespace {

bool given_up(const DecodeStop& stop) { return stop && stop->load(std::memory_order_relaxed); }

// Under the store's lock: whether every request of the decode was given up (or the store is closing); such a
// decode leaves the store at once, so that a later request decodes anew.
bool all_given_up(StoreDecodes& r, const DecodeKey& key, RunningDecode& decode)
{
    if (decode.given_up) return true;
    const bool wanted =
        std::any_of(decode.requests.begin(), decode.requests.end(), [](const DecodeStop& s) { return !given_up(s); });
    if (wanted && !r.closing) return false;
    decode.given_up = true;
    const auto it = r.running.find(key);
    if (it != r.running.end() && it->second.get() == &decode) r.running.erase(it);
    return true;
}

SharedDecode stopped() { return daw::MediaError{daw::MediaErrorKind::Stopped, "stopped"}; }

// The import's silence rule: a frame is silence when every one of its channels lies within ±0.001.
constexpr float kSilenceLevel = 0.001f;

bool frame_is_silent(const float* frame, std::size_t channels)
{
    for (std::size_t k = 0; k < channels; ++k) {
        if (!(std::fabs(frame[k]) <= kSilenceLevel)) return false;
    }
    return true;
}

// The engine's two channels as they arrive, converted while the file decodes, with the tiles of the file's mono
// mix folded as it comes and where the sound starts and ends, checking between chunks whether anyone still wants
// the file.
class FileSink final : public daw::SampleBufferBuilder {
public:
    FileSink(StoreDecodes& store, DecodeKey key, RunningDecode& decode)
        : SampleBufferBuilder(key.second), store_(store), key_(std::move(key)), decode_(decode)
    {
    }

    void begin(std::uint32_t rate, std::uint16_t channels, std::uint64_t frames_hint) override
    {
        SampleBufferBuilder::begin(rate, channels, frames_hint);
        frames_ = 0;
        first_loud_.reset();
        end_loud_ = 0;
        // The hint is only a claim for a compressed file (a header's duration); the folder copes with that.
        tiles_ = PeakFolder(frames_hint);
    }

    bool write(std::span<const float> interleaved) override
    {
        if (!wanted()) return false;
        const std::size_t c = std::max<std::size_t>(channels(), 1);
        const std::size_t frames = interleaved.size() / c;
        // Only the first loud frame of the file and the last of each chunk matter: the scans stop at them.
        const auto loud = [&](std::size_t f) { return !frame_is_silent(interleaved.data() + f * c, c); };
        for (std::size_t f = 0; !first_loud_ && f < frames; ++f) {
            if (loud(f)) first_loud_ = frames_ + f;
        }
        for (std::size_t f = frames; f > 0; --f) {
            if (!loud(f - 1)) continue;
            end_loud_ = frames_ + f;
            break;
        }
        frames_ += frames;
        daw::downmix_to_mono(interleaved.first(frames * c), channels(), mono_);
        tiles_.add(mono_);
        return SampleBufferBuilder::write(interleaved);
    }

    // Whether any request still waits for the file (and the store is not closing).
    bool wanted() const
    {
        std::lock_guard lock(store_.mutex);
        return !all_given_up(store_, key_, decode_);
    }

    bool stop_requested() const override { return !wanted(); }

    std::size_t first_loud() const { return first_loud_.value_or(frames_); }
    std::size_t end_loud() const { return end_loud_; }
    // The tiles of the file's mono mix (daw::downmix_to_mono), once the decode has ended.
    WaveformTiles take_tiles() { return tiles_.finish(); }

private:
    StoreDecodes& store_;
    DecodeKey key_;
    RunningDecode& decode_;
    std::size_t frames_ = 0;
    std::optional<std::size_t> first_loud_;
    std::size_t end_loud_ = 0;
    PeakFolder tiles_{0};
    std::vector<float> mono_;  // the chunk's mono mix, its room kept for the next chunk
};

// The decoding module, held by the store from its first decode until its threads are joined.
void hold_module(StoreDecodes& r)
{
    std::lock_guard lock(r.module_mutex);
    if (!r.module) r.module = daw::hold_decoding_module();
}

SharedDecode run_decode(const std::string& path, std::uint32_t engine_rate, FileSink& sink)
{
    try {
        auto streamed = daw::stream_audio_file(path, sink);
        if (!streamed) return streamed.error();
        if (!sink.wanted()) return stopped();  // the tiles and the conversion take seconds for an hour of audio
        auto file = std::make_shared<DecodedFile>();
        const std::size_t frames = sink.frames();
        const std::uint32_t rate = sink.source_rate();
        file->tiles = std::make_shared<const WaveformTiles>(sink.take_tiles());  // while the last runs convert
        if (frames > 0 && rate > 0) {
            file->span = FileSpan{trim_to_sound(sink.first_loud(), sink.end_loud(), frames, rate), rate};
            file->duration = static_cast<float>(frames) / static_cast<float>(rate);
        }
        if (!sink.wanted()) return stopped();
        if (engine_rate > 0) file->audio = sink.finish();
        sink.clear();
        return std::shared_ptr<const DecodedFile>(std::move(file));
    } catch (const std::bad_alloc&) {
        return daw::MediaError{daw::MediaErrorKind::OutOfMemory, "out of memory"};
    } catch (const std::length_error&) {
        return daw::MediaError{daw::MediaErrorKind::OutOfMemory, "out of memory"};
    }
}

// Under the store's lock: the decode running for the file at this rate (at any rate, for 0), or none.
std::shared_ptr<RunningDecode> running_decode(StoreDecodes& r, const std::string& path, std::uint32_t engine_rate)
{
    auto joined = r.running.find({path, engine_rate});
    if (joined == r.running.end() && engine_rate == 0) {
        joined = r.running.lower_bound({path, 0});
        if (joined != r.running.end() && joined->first.first != path) joined = r.running.end();
    }
    return joined == r.running.end() ? nullptr : joined->second;
}

// Under the store's lock: the record of a finished decode of the file at this rate (at any rate, for 0)
// that somebody still holds, or none. Records nobody holds any more are forgotten on the way.
std::shared_ptr<const DecodedFile> finished_decode(StoreDecodes& r, const std::string& path, std::uint32_t engine_rate)
{
    for (auto it = r.finished.lower_bound({path, engine_rate}); it != r.finished.end() && it->first.first == path;) {
        if (engine_rate != 0 && it->first.second != engine_rate) break;
        std::shared_ptr<const DecodedFile> file = it->second.lock();
        if (!file) {
            it = r.finished.erase(it);
            continue;
        }
        return file;
    }
    return nullptr;
}

}  // namespace

std::optional<daw::MediaError> nothing_to_play(const DecodedFile& file)
{
    if (file.span) return std::nullopt;
    return daw::MediaError{daw::MediaErrorKind::InvalidHeader, "no complete frame of audio"};
}

DecodeClaim claim_running_decode(DecodeStore& store, const std::string& path, std::uint32_t engine_rate)
{
    StoreDecodes& r = store.decodes();
    std::lock_guard lock(r.mutex);
    std::shared_ptr<RunningDecode> decode = running_decode(r, path, engine_rate);
    if (decode) decode->requests.push_back(nullptr);
    return DecodeClaim{std::move(decode)};
}

SharedDecode decode_file_shared(DecodeStore& store, const std::string& path, std::uint32_t engine_rate, DecodeStop stop,
                                DecodeClaim claim)
{
    StoreDecodes& r = store.decodes();
    std::unique_lock lock(r.mutex);
    if (r.closing) return stopped();
    std::shared_ptr<RunningDecode> decode = std::static_pointer_cast<RunningDecode>(claim.running);
    if (!decode) {
        decode = running_decode(r, path, engine_rate);
        if (decode) decode->requests.push_back(stop);
    }
    if (decode) {
        // A joined request leaves as soon as it is given up; the decode goes on for the others.
        r.changed.wait(lock, [&] { return decode->outcome.has_value() || given_up(stop) || r.closing; });
        if (decode->outcome) return *decode->outcome;
        return stopped();
    }
    if (std::shared_ptr<const DecodedFile> file = finished_decode(r, path, engine_rate)) return file;

    const DecodeKey key{path, engine_rate};
    decode = std::make_shared<RunningDecode>();
    decode->requests.push_back(std::move(stop));
    r.running.emplace(key, decode);
    ++r.started;
    lock.unlock();
    hold_module(r);

    SharedDecode outcome = [&] {
        FileSink sink(r, key, *decode);
        return run_decode(path, engine_rate, sink);
    }();  // the sink's buffers are gone before anyone is told

    lock.lock();
    const auto it = r.running.find(key);
    if (it != r.running.end() && it->second == decode) r.running.erase(it);
    if (outcome && (*outcome)->audio) {
        std::erase_if(r.finished, [](const auto& entry) { return entry.second.expired(); });
        r.finished.insert_or_assign(key, *outcome);
    }
    decode->outcome = outcome;
    lock.unlock();
    r.changed.notify_all();
    trim_freed_memory();
    return outcome;
}

void give_up_decode_request(DecodeStore& store, const DecodeStop& stop)
{
    if (!stop) return;
    StoreDecodes& r = store.decodes();
    {
        std::lock_guard lock(r.mutex);  // a waiter between its look and its sleep cannot miss the change
        stop->store(true);
    }
    r.changed.notify_all();
}

void stop_every_decode(DecodeStore& store)
{
    StoreDecodes& r = store.decodes();
    {
        std::lock_guard lock(r.mutex);
        r.closing = true;
    }
    r.changed.notify_all();
}

std::size_t shared_decodes_in_flight(const DecodeStore& store)
{
    StoreDecodes& r = store.decodes();
    std::lock_guard lock(r.mutex);
    return r.running.size();
}

std::uint64_t shared_decodes_started(const DecodeStore& store)
{
    StoreDecodes& r = store.decodes();
    std::lock_guard lock(r.mutex);
    return r.started;
}

void keep_large_buffers_in_own_mappings()
{
    // A fixed threshold also stops glibc raising it to the size of the last large block freed, after which
    // large blocks would come from the heap and stay there once freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void trim_freed_memory()
{
    // Under a sanitizer the sanitizer's allocator holds every block, and glibc's heap, which malloc_trim
    // walks, is one nobody set up, and threads walking it at once crash.
    if constexpr (!daw::kUnderSanitizer) malloc_trim(0);
}

}  // namespace zorvi
