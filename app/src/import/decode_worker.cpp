/*
 * Runs decodes on one worker thread per store, started by the first request, and brings the
 * results back as callbacks. A request opens a reply channel, sends one end to the worker inside a
 * job and queues the other end with its callback in the ImportContext. A repeating timer polls
 * that queue and runs the callbacks in request order, then retires itself once the queue is empty.
 * The queue and the timer state have no lock, so requests and drains must share one thread; the
 * channels carry work to the worker and back.
 */
#include "import/decode_worker.hpp"
#include "import/shared_decode.hpp"

#include "store_parts.hpp"

#include <daw/media/file_extension.hpp>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace zorvi {
namespace {

void worker_loop(DecodeStore& store, Receiver<DecodeJob> jobs)
{
    while (std::optional<DecodeJob> job = jobs.receive()) process_decode_job(store, std::move(*job));
}

// Runs the callback only when a reply has arrived. On Empty both the reply and the callback are
// left untouched, so the drain can put the entry back and try it again at the next tick.
template <typename Reply, typename Callback>
TryReceive try_deliver(Receiver<Reply>& reply, Callback& callback)
{
    std::optional<Reply> got;
    const TryReceive outcome = reply.try_receive(got);
    if (outcome == TryReceive::Received) callback(std::move(*got));
    return outcome;
}

}  // namespace

// The queue, timer slot and running flag are shared so that the drain's tick can co-own them; the
// finished list it only watches. The tally comes from the store, so all contexts of one store
// count their clips together.
ImportContext new_import_context(MainTimerFactory make_timer, DecodeStore& store)
{
    return {std::make_shared<std::deque<PendingDecode>>(),
            std::make_shared<std::unique_ptr<MainTimer>>(),
            std::make_shared<bool>(false),
            std::make_shared<std::vector<std::unique_ptr<MainTimer>>>(),
            std::move(make_timer),
            &store,
            store.tally()};
}

// Three outcomes: a jobs pointer; no pointer but a failure text when the thread could not start;
// neither once the store is closed. The pointer leads into the store's worker and is good until
// decode_worker_stop resets the channel.
WorkerJobs decode_worker_init(DecodeStore& store)
{
    StoreWorker& worker = store.worker();
    std::lock_guard lock(worker.mutex);
    if (worker.closed) return {};
    if (!worker.jobs) {
        auto [tx, rx] = make_channel<DecodeJob>();
        auto jobs = std::make_shared<Receiver<DecodeJob>>(std::move(rx));  // a std::function is copied
        std::function<void()> loop = [&store, jobs] { worker_loop(store, std::move(*jobs)); };
        try {
            worker.thread = worker.start ? worker.start(std::move(loop)) : std::thread(std::move(loop));
        } catch (const std::system_error& e) {
            // The jobs sender is still unset here, so the next request tries to start a thread
            // again.
            return {nullptr, std::string("a thread de decodificação não iniciou (") + e.what() + ")"};
        }
        // Linux allows 15 characters and a terminator for a thread name and refuses a longer one;
        // this one has 12.
        pthread_setname_np(worker.thread.native_handle(), "zorvi-decode");  // named before anyone can look
        worker.jobs.emplace(std::move(tx));
    }
    return {&*worker.jobs, {}};
}

// Marks the worker closed for good, so a late request cannot start a new thread. A second call
// finds no joinable thread and does nothing, which lets the destructor close a store that was
// already closed.
void decode_worker_stop(DecodeStore& store)
{
    StoreWorker& worker = store.worker();
    std::thread thread;
    {
        std::lock_guard lock(worker.mutex);
        worker.closed = true;
        worker.jobs.reset();  // the worker ends once it has answered the jobs already sent (Stopped, at once)
        thread = std::move(worker.thread);
    }
    // Joined outside the lock: a decode_worker_init on another thread would otherwise block until
    // the last job was answered.
    if (thread.joinable()) thread.join();
}

void request_clip_decode(ImportContext& context, std::string path, float tempo, std::uint32_t engine_rate,
                         ClipDecodeCallback callback)
{
    // Without a store nothing is queued or counted, and the callback never runs.
    if (!context.store) return;
    auto [tx, rx] = make_channel<ClipDecodeReply>();
    // A job the worker cannot take leaves the reply channel closed: the drain drops it without a word.
    // A decode of the file already running (a hover's prefetch) is claimed now: the drag's end, right after
    // the drop, gives the prefetch up, and that must not stop the decode the drop is about to wait for.
    DecodeStore& store = *context.store;
    DecodeClaim claim = claim_running_decode(store, path, engine_rate);
    WorkerJobs worker = decode_worker_init(store);
    if (worker.jobs)
        worker.jobs->send(
            DecodeJob{DecodeJob::Clip{std::move(tx), std::move(path), tempo, engine_rate, std::move(claim)}});
    else if (!worker.failure.empty())
        tx.send(daw::MediaError{daw::MediaErrorKind::NoThread, std::move(worker.failure)});  // told as any failure
    // Counted even when no job was sent: the closed reply still passes through the queue, and the
    // drain takes one off for each Clip entry it finishes.
    ++context.tally->outstanding;
    enqueue_pending_decode(context, PendingDecode{PendingDecode::Clip{std::move(rx), std::move(callback)}});
}

// For a reply already known. It goes through a channel and the queue like a decoded one, so its
// callback waits its turn behind earlier requests.
void answer_clip_request(ImportContext& context, ClipDecodeReply reply, ClipDecodeCallback callback)
{
    auto [tx, rx] = make_channel<ClipDecodeReply>();
    tx.send(std::move(reply));
    ++context.tally->outstanding;
    enqueue_pending_decode(context, PendingDecode{PendingDecode::Clip{std::move(rx), std::move(callback)}});
}

// Samples are not counted in the tally, so they do not hold back the settled callback. The queued
// callback keeps a bare pointer to the store, which must outlive the entry.
void request_decode_for_beat(ImportContext& context, const std::string& path,
                             std::function<void(const SampleInfo&)> show, std::uint32_t engine_rate)
{
    if (!context.store) return;
    auto [tx, rx] = make_channel<std::optional<SampleDecodeResult>>();
    WorkerJobs worker = decode_worker_init(*context.store);
    if (worker.jobs)
        worker.jobs->send(DecodeJob{DecodeJob::Sample{std::move(tx), path, engine_rate}});
    else if (!worker.failure.empty())
        std::fprintf(stderr, "[import] %s não foi descrito: %s\n", clip_name_of_path(path).c_str(),
                     worker.failure.c_str());
    SampleDecodeCallback callback = [store = context.store, path,
                                     show = std::move(show)](std::optional<SampleDecodeResult> reply) {
        store_sample_info(*store, path, show, std::move(reply));
    };
    enqueue_pending_decode(context, PendingDecode{PendingDecode::Sample{std::move(rx), std::move(callback)}});
}

void enqueue_pending_decode(ImportContext& context, PendingDecode pending)
{
    context.queue->push_back(std::move(pending));
    start_decode_drain_timer(context);
}

void start_decode_drain_timer(ImportContext& context)
{
    // One timer serves the whole queue. A request made from a callback during a drain stops here,
    // and the running loop reaches its entry.
    if (*context.running) return;
    *context.running = true;
    // Destroys the timer that the previous drain parked here, now that its tick is over.
    context.finished->clear();
    *context.timer = context.make_timer();
    // The tick holds the context (not its timer factory) and so keeps it alive while replies are
    // outstanding, whoever else lets go of it.
    (*context.timer)
        ->start(kDecodeDrainInterval, true,
                [queue = context.queue, slot = context.timer, running = context.running,
                 finished = std::weak_ptr(context.finished), tally = context.tally] {
                    // The finished list holds this timer once its drain is over: held weakly here, or the two
                    // would keep each other.
                    auto held = finished.lock();
                    if (!held) held = std::make_shared<std::vector<std::unique_ptr<MainTimer>>>();
                    // No timer factory and no store: the drain uses neither.
                    ImportContext self{queue, slot, running, held, {}, nullptr, tally};
                    drain_decode_results(self);
                });
}

// Delivers replies from the front until one is still missing or the queue is empty. Only an empty
// queue clears the running flag and retires the timer.
void drain_decode_results(ImportContext& context)
{
    context.finished->clear();
    std::deque<PendingDecode>& queue = *context.queue;
    while (!queue.empty()) {
        PendingDecode entry = std::move(queue.front());
        queue.pop_front();
        // The callback runs with the entry out of the queue, so it may queue new requests.
        const TryReceive outcome = std::visit([](auto& p) { return try_deliver(p.reply, p.callback); }, entry.pending);
        if (outcome == TryReceive::Empty) {
            queue.push_front(std::move(entry));  // later replies wait behind it: callbacks run in request order
            return;
        }
        // Received: its callback has run. Closed: the worker can no longer answer; dropped without a word.
        if (std::holds_alternative<PendingDecode::Clip>(entry.pending) && context.tally) --context.tally->outstanding;
    }
    *context.running = false;
    // The count spans every context of the store, so clips another context still waits for hold
    // this back.
    if (context.tally && context.tally->outstanding == 0 && context.tally->settled) context.tally->settled();
    if (*context.timer) {
        (*context.timer)->stop();
        // Parked, not destroyed: this call may come from that timer's own tick, and its lambda
        // would go with it.
        context.finished->push_back(std::move(*context.timer));
    }
}

// Runs on the worker thread and sends one reply per job. A failed clip decode sends its error, a
// failed sample decode an empty optional, which store_sample_info ignores.
void process_decode_job(DecodeStore& store, DecodeJob job)
{
    if (auto* clip = std::get_if<DecodeJob::Clip>(&job.job)) {
        const SharedDecode file = decode_file_shared(store, clip->path, clip->engine_rate, {}, std::move(clip->claim));
        if (!file) {
            clip->reply.send(file.error());  // a requester that left drops it
            return;
        }
        clip->reply.send(clip_result_from_file(clip->path, *file, clip->tempo));
        return;
    }
    auto& sample = std::get<DecodeJob::Sample>(job.job);
    std::optional<SampleDecodeResult> result;
    if (const SharedDecode file = decode_file_shared(store, sample.path, sample.engine_rate)) {
        result = describe_decoded_sample(sample.path, (*file)->duration);
    }
    sample.reply.send(std::move(result));
}

ClipDecodeReply clip_result_from_file(const std::string& path, std::shared_ptr<const DecodedFile> file, float tempo)
{
    // Asked first, because the span is dereferenced below without a check of its own.
    if (std::optional<daw::MediaError> refused = nothing_to_play(*file)) return std::move(*refused);
    const KeptSpan kept = kept_span_at(*file->span, tempo);
    return DecodeResult{clip_name_of_path(path), kept.length, kept.source_offset, std::move(file)};
}

SampleDecodeResult describe_decoded_sample(const std::string& path, float duration)
{
    return SampleDecodeResult{clip_name_of_path(path), daw::upper_extension(path), duration};
}

// Turns the kept frames into beats at the tempo. At 44100 Hz and 120 bpm, a trimmed range of 22050
// to 110250 lasts 2 s, so length is 4 beats, and starts at 0.5 s, so source_offset is 1 beat. The
// sample rate must not be 0.
KeptSpan kept_span_at(const FileSpan& file, float tempo)
{
    KeptSpan span;
    span.frames = file.frames;
    const auto rate = static_cast<float>(file.sample_rate);
    const float offset_s = span.frames.trimmed ? static_cast<float>(span.frames.first) / rate : 0.0f;
    const float duration_s = static_cast<float>(span.frames.end - span.frames.first) / rate;
    const float bpm = tempo_or_default(tempo);
    // The floor keeps a very short clip from getting a length of zero.
    span.length = std::max(duration_s * bpm / 60.0f, 0.01f);
    span.source_offset = std::max(offset_s * bpm / 60.0f, 0.0f);
    return span;
}

// `first` is the first sounding frame and `end` one past the last; `end` must not exceed `frames`,
// or the unsigned trailing count wraps.
FrameRange trim_to_sound(std::size_t first, std::size_t end, std::size_t frames, std::uint32_t sample_rate)
{
    const FrameRange whole{0, frames, false};
    if (first >= end) return whole;  // silent throughout: kept whole
    const std::size_t trailing = frames - end;
    const auto rate = static_cast<float>(sample_rate);
    const auto threshold = static_cast<std::size_t>(rate * 0.05f);  // 50 ms
    // Silence of 50 ms at either end is enough to trim both. At 48000 Hz the threshold is 2400
    // frames and the margin 96: sound from 100 to 24000 in 48000 frames gives 4 to 24096.
    if (first < threshold && trailing < threshold) return whole;
    // At least one frame, since 2 ms rounds down to none below 500 Hz.
    const std::size_t margin = std::max<std::size_t>(static_cast<std::size_t>(rate * 0.002f), 1);  // 2 ms
    const std::size_t s = first > margin ? first - margin : 0;
    const std::size_t e = std::min(end + margin, frames);
    if (e - s < 2) return whole;
    return {s, e, true};
}

std::string clip_name_of_path(const std::string& path) { return daw::file_stem(path).value_or("Audio Clip"); }

// Zero, negative and NaN tempos all fail the comparison and give 120. Placement uses this too, so
// a clip's length and its waveform's span rest on the same tempo.
float tempo_or_default(float tempo) { return tempo > 0 ? tempo : 120.0f; }

std::string duration_text(float seconds)
{
    // Room for the longest finite float: 39 digits, a sign, two decimals, the "s" and the
    // terminator.
    char text[48];
    std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(seconds));
    return text;
}

// Null when the path has not been described. The caller shares ownership, so the info stays valid
// after the lock is released, even if a later store replaces the entry.
std::shared_ptr<const SampleInfo> sample_info_cache_find(DecodeStore& store, const std::string& path)
{
    StoreSamples& cache = store.samples();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.entries.find(path);
    return it == cache.entries.end() ? nullptr : it->second;
}

void sample_info_cache_store(DecodeStore& store, const std::string& path, std::shared_ptr<const SampleInfo> info)
{
    StoreSamples& cache = store.samples();
    std::lock_guard lock(cache.mutex);
    cache.entries[path] = std::move(info);
}

void store_sample_info(DecodeStore& store, const std::string& path, const std::function<void(const SampleInfo&)>& show,
                       std::optional<SampleDecodeResult> reply)
{
    // A failed decode leaves the cache as it was and shows nothing.
    if (!reply) return;
    auto info = std::make_shared<const SampleInfo>(
        SampleInfo{std::move(reply->name), std::move(reply->format), duration_text(reply->duration)});
    sample_info_cache_store(store, path, info);  // the lock is released before the texts are set
    if (show) show(*info);
}

}  // namespace zorvi
