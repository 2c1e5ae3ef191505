// The decode worker: one background thread ("zorvi-decode", created by the first request) that decodes
// audio files for clips and for the sampler's texts. Requests go over a channel, each with its own reply
// channel; the requester's ImportContext keeps the outstanding replies and a 16 ms main-thread timer hands
// each reply, in request order, to its callback. Also the silence trimming's rule and the sample descriptions.
#pragma once

#include "base/channel.hpp"
#include "base/main_timer.hpp"
#include "waveform/waveform.hpp"

#include <daw/audio/buffer.hpp>
#include <daw/media/decode.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zorvi {

struct FrameRange {
    std::size_t first = 0;
    std::size_t end = 0;  // one past the last kept frame
    bool trimmed = false;
};

// Where a decoded file's sound lies, whatever the tempo: the frames its silence trimming keeps, at the file's
// own rate.
struct FileSpan {
    FrameRange frames;
    std::uint32_t sample_rate = 0;
};

struct DecodedFile;

// What a clip job answers: the kept audio's length and where it starts in the file, in beats, and the file's one
// decode (its tiles, its span and its audio converted for the engine), shared, so that nothing decodes it again.
struct DecodeResult {
    std::string name;
    float length = 0.01f;        // beats, at least 0.01
    float source_offset = 0.0f;  // beats, at least 0
    std::shared_ptr<const DecodedFile> file;
};

struct SampleDecodeResult {
    std::string name;
    std::string format;  // upper-case extension: "WAV", "FLAC", …; empty when there is none
    float duration = 0;  // seconds
};

// A request's place in a decode already running (see claim_running_decode in shared_decode.hpp).
struct DecodeClaim {
    std::shared_ptr<void> running;  // the RunningDecode of shared_decode.cpp
};

// A clip job's answer: its result, or why the file did not decode (the decoder's own words).
using ClipDecodeReply = daw::MediaResult<DecodeResult>;

// The path is the file's own name as the system gives it (bytes on Linux), so a name that is not valid
// text still opens; display names come from it by the clip-name rule.
struct DecodeJob {
    struct Clip {
        Sender<ClipDecodeReply> reply;
        std::string path;
        float tempo = 120;              // beats per minute; 0 or less means 120
        std::uint32_t engine_rate = 0;  // the rate the file's audio is converted to; 0 converts nothing
        DecodeClaim claim;              // taken when the job was sent
    };
    struct Sample {
        Sender<std::optional<SampleDecodeResult>> reply;
        std::string path;
        std::uint32_t engine_rate = 0;  // the rate other requests decode the file at, to share their decode
    };
    std::variant<Clip, Sample> job;
};

// The sampler's description of a sample file.
struct SampleInfo {
    std::string name;
    std::string format;
    std::string duration_text;  // seconds with two decimals and "s": "1.50s"
};

using ClipDecodeCallback = std::function<void(ClipDecodeReply)>;
using SampleDecodeCallback = std::function<void(std::optional<SampleDecodeResult>)>;

struct PendingDecode {
    struct Clip {
        Receiver<ClipDecodeReply> reply;
        ClipDecodeCallback callback;
    };
    struct Sample {
        Receiver<std::optional<SampleDecodeResult>> reply;
        SampleDecodeCallback callback;
    };
    std::variant<Clip, Sample> pending;
};

class DecodeStore;

// The clip requests sent through the contexts of one store and not answered yet; when a drain ends with none
// outstanding, `settled` (when set) is told. Shared by the store and its contexts. Main thread only.
struct ImportTally {
    std::size_t outstanding = 0;
    std::function<void()> settled;
};

// The requester's side: shared by every holder and by the drain timer's callback, which keeps it alive
// while replies are outstanding. Its requests go to `store`, which must outlive the requests made (not the
// context: a reply the store could no longer send is dropped by the drain). Main thread only.
struct ImportContext {
    std::shared_ptr<std::deque<PendingDecode>> queue;
    std::shared_ptr<std::unique_ptr<MainTimer>> timer;  // the drain timer's slot
    std::shared_ptr<bool> running;
    // Timers whose drain has finished: a timer cannot be released inside its own tick, so it waits here until
    // the next drain starts or ticks (the house's dead-wood list).
    std::shared_ptr<std::vector<std::unique_ptr<MainTimer>>> finished;
    MainTimerFactory make_timer;
    DecodeStore* store = nullptr;
    std::shared_ptr<ImportTally> tally;  // the store's
};

ImportContext new_import_context(MainTimerFactory make_timer, DecodeStore& store);

inline constexpr std::chrono::milliseconds kDecodeDrainInterval{16};

// Sends a clip job; `callback` runs on the main thread with the reply (the reason when decoding failed). The
// reply carries the file's audio at `engine_rate` (none for 0). The file is decoded once however many ask
// for it at a time (shared_decode.hpp).
void request_clip_decode(ImportContext& context, std::string path, float tempo, std::uint32_t engine_rate,
                         ClipDecodeCallback callback);

// A clip request answered already (a file the clip cache holds): `callback` runs with `reply` in its turn, after
// the context's requests still outstanding.
void answer_clip_request(ImportContext& context, ClipDecodeReply reply, ClipDecodeCallback callback);

// Sends a sample job for the sampler's texts: the reply is stored in the store's descriptions under `path`
// and shown through `show` (which should do nothing once its window is gone). `engine_rate` is the rate the
// beat row's own load decodes the file at, so both share one decode.
void request_decode_for_beat(ImportContext& context, const std::string& path,
                             std::function<void(const SampleInfo&)> show, std::uint32_t engine_rate = 0);

// Queues an outstanding reply and makes sure the drain timer runs.
void enqueue_pending_decode(ImportContext& context, PendingDecode pending);
void start_decode_drain_timer(ImportContext& context);
// One tick: runs the callbacks of the replies that have arrived, in request order, stopping at the first
// that has not; stops the timer when nothing is outstanding.
void drain_decode_results(ImportContext& context);

// The worker's job channel as a request finds it: open, gone with the store's close (null, nothing to say: a job
// not sent leaves its reply channel closed, which the drain drops without a word), or missing because the
// worker's thread could not start (null, and `failure` says why; the next request tries again).
struct WorkerJobs {
    const Sender<DecodeJob>* jobs = nullptr;
    std::string failure;
};

// Starts the store's worker thread on first use and hands over its job channel.
WorkerJobs decode_worker_init(DecodeStore& store);
// The store's close, once every decode was told to stop (stop_every_decode): closes the job channel and joins
// the worker, which answers the jobs still queued Stopped on its way out.
void decode_worker_stop(DecodeStore& store);
// The worker's handling of one job (runs on the worker thread).
void process_decode_job(DecodeStore& store, DecodeJob job);

// Where a decoded file's clip lies once its silence is trimmed: the kept frames, and the clip's length and
// source offset in beats at `tempo`. Both import roads place a file by it.
struct KeptSpan {
    FrameRange frames;
    float length = 0.01f;        // beats, at least 0.01
    float source_offset = 0.0f;  // beats, at least 0
};

KeptSpan kept_span_at(const FileSpan& span, float tempo);

// The clip job's answer for a file decoded once for all who asked (shared_decode.hpp): its whole-file tiles
// and engine buffer, shared, not copied.
ClipDecodeReply clip_result_from_file(const std::string& path, std::shared_ptr<const DecodedFile> file, float tempo);

// Leading and trailing silence (shared_decode.cpp says which frames are silence) is cut, keeping 2 ms around
// the sound, when either end has at least 50 ms of it; otherwise the whole file is kept. `first` is the first
// frame that is not silence, `end` one past the last (first ≥ end when every frame is silence), of `frames` in all.
FrameRange trim_to_sound(std::size_t first, std::size_t end, std::size_t frames, std::uint32_t sample_rate);

// The file stem ("kick.wav" → "kick", "a.b.wav" → "a.b", ".wav" stays), or "Audio Clip" when the path has
// no file name or the stem is not valid UTF-8.
std::string clip_name_of_path(const std::string& path);

float tempo_or_default(float tempo);  // 120 for 0 or less (or not a number)

std::string duration_text(float seconds);
// What the sampler shows of a decoded file: its clip name, its upper-case extension and its length.
SampleDecodeResult describe_decoded_sample(const std::string& path, float duration);

// The store's sample descriptions, keyed by the path exactly as the requester gave it; they end with the store.
std::shared_ptr<const SampleInfo> sample_info_cache_find(DecodeStore& store, const std::string& path);
void sample_info_cache_store(DecodeStore& store, const std::string& path, std::shared_ptr<const SampleInfo> info);

// The sample job's callback: stores the description in `store` and shows it.
void store_sample_info(DecodeStore& store, const std::string& path, const std::function<void(const SampleInfo&)>& show,
                       std::optional<SampleDecodeResult> reply);

}  // namespace zorvi
