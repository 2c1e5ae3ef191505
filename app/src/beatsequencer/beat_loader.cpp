/*
 * Loads samples in the background and hands the results back on the thread that polls. Each load
 * queues a channel's receiver while its worker decodes through the store and sends one message; a
 * repeating timer polls the queue, reports failures and runs the completions of loads that
 * succeeded. A stop flag shared by entry and worker marks a load as given up, and its answer is
 * then dropped silently. The queue and thread list have no lock, so starting, polling and stopping
 * belong on one thread. The store must outlive the workers, which use it by reference.
 */
#include "beatsequencer/beat_loader.hpp"

#include "import/decode_worker.hpp"

#include <algorithm>
#include <iostream>
#include <system_error>

namespace zorvi {
namespace {

std::ostream& log_of(const SampleLoaderState& loader) { return loader.log ? *loader.log : std::cerr; }

// Runs `body` on a thread the loader owns; false when none could be started.
bool start_own_thread(SampleLoaderState& loader, std::function<void()> body)
{
    // Shared with the thread, which sets it after `body` has returned, so a join made once it is
    // set hardly waits.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    try {
        loader.threads.reserve(loader.threads.size() + 1);  // a failed growth leaves no thread unowned
        std::thread thread([body = std::move(body), finished] {
            body();
            finished->store(true, std::memory_order_release);
        });
        loader.threads.push_back(LoaderThread{std::move(thread), std::move(finished)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Joins the threads that have finished their load.
void join_finished(SampleLoaderState& loader)
{
    std::erase_if(loader.threads, [](LoaderThread& t) {
        if (!t.finished->load(std::memory_order_acquire)) return false;
        t.thread.join();
        return true;
    });
}

}  // namespace

SampleLoaderState::~SampleLoaderState() { stop_sample_loads(*this); }

// Gives either the sample or an error; a file that decoded but has nothing to play counts as an
// error too.
SampleLoadMessage load_sample_message(DecodeStore& store, const std::string& path, std::uint32_t rate, DecodeStop stop)
{
    const SharedDecode file = decode_file_shared(store, path, rate, std::move(stop));
    if (!file) return file.error();
    if (std::optional<daw::MediaError> refused = nothing_to_play(**file)) return std::move(*refused);
    return LoadedSample{(*file)->sample(), (*file)->duration};
}

// True means the load is queued and `done` may run in a later poll, never inside this call. False
// means `done` will not run.
bool load_sample_async(const std::shared_ptr<SampleLoaderState>& loader, std::string path, std::uint32_t rate,
                       SampleLoadDone done, SampleLoadWanted wanted, const char* tag)
{
    auto [sender, receiver] = make_channel<SampleLoadMessage>();
    DecodeStop stop = new_decode_stop();
    if (!loader->store) return false;
    std::function<void()> body = [store = loader->store, sender = std::move(sender), path, rate, stop] {
        sender.send(load_sample_message(*store, path, rate, stop));
    };
    const bool started =
        loader->start_thread ? loader->start_thread(std::move(body)) : start_own_thread(*loader, std::move(body));
    if (!started) {
        const std::string line = "carregamento não iniciou: " + path;
        log_of(*loader) << tag << ' ' << line << '\n';
        if (loader->tell) loader->tell(line);
        return false;
    }
    ++loader->pending;
    loader->queue.push_back(PendingSampleLoad{std::move(receiver), std::move(path), std::move(done), std::move(wanted),
                                              std::move(stop), tag});
    if (loader->timer && loader->timer->active()) return true;
    loader->timer = loader->make_timer();
    // The loader owns the timer, so a strong pointer in its callback would keep the loader alive
    // for good. The lock holds it for the length of one poll.
    loader->timer->start(kSampleLoadPollInterval, true, [weak = std::weak_ptr(loader)] {
        if (const auto held = weak.lock()) poll_sample_loads(*held);
    });
    return true;
}

void poll_sample_loads(SampleLoaderState& loader)
{
    for (const PendingSampleLoad& entry : loader.queue) {
        if (entry.wanted && !entry.stop->load() && !entry.wanted()) give_up_decode_request(*loader.store, entry.stop);
    }
    // Only the entries queued when the tick began: a completion may start a load of its own.
    for (std::size_t left = loader.queue.size(); left > 0 && !loader.queue.empty(); --left) {
        // Taken out of the queue before its completion runs, since that may add entries to the
        // queue.
        PendingSampleLoad entry = std::move(loader.queue.front());
        loader.queue.pop_front();
        std::optional<SampleLoadMessage> message;
        const TryReceive got = entry.reply.try_receive(message);
        if (got == TryReceive::Empty) {
            loader.queue.push_back(std::move(entry));
            break;
        }
        loader.pending -= std::min<std::uint64_t>(loader.pending, 1);
        if (entry.stop && entry.stop->load()) continue;  // given up: nothing to say, nothing kept
        if (got == TryReceive::Closed || !*message) {
            const std::string line = got == TryReceive::Closed ? "carregamento terminou sem resposta: " + entry.path
                                                               : clip_name_of_path(entry.path) +
                                                                     " não decodificou: " + message->error().message;
            log_of(loader) << entry.tag << ' ' << line << '\n';
            if (loader.tell) loader.tell(line);
        } else {
            // Described before the completion, which may show the sample and look its description
            // up in the store.
            describe_loaded_sample(loader.store, entry.path, message->value());
            if (entry.done) entry.done(entry.path, message->value());
        }
    }
    // Checked after the completions, so a load started by one of them keeps the timer running.
    if (loader.queue.empty() && loader.timer) loader.timer->stop();
    join_finished(loader);
}

// Requests are given up before the joins, so that workers can end early. The joins are needed:
// destroying a joinable std::thread ends the program.
void stop_sample_loads(SampleLoaderState& loader)
{
    if (loader.store)
        for (const PendingSampleLoad& entry : loader.queue) give_up_decode_request(*loader.store, entry.stop);
    for (LoaderThread& t : loader.threads) t.thread.join();
    loader.threads.clear();
}

void describe_loaded_sample(DecodeStore* store, const std::string& path, const LoadedSample& loaded)
{
    if (store) store_sample_info(*store, path, {}, describe_decoded_sample(path, loaded.duration));
}

}  // namespace zorvi
