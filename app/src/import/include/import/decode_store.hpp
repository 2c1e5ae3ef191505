// The application's store of decoded files: every part of the program that needs a file's audio (a drop, a
// hover's prefetch, a beat row, the sampler, a preview) asks the one store the application owns. It keeps one
// record per file and engine rate while somebody holds its buffer, lets a second asker join a decode already
// running (and leave it without waiting for it), and starts every thread that decodes for it: the decode worker
// (on its first request) and the hover prefetches. It holds the decoding module while it can decode.
//
// Closing it (its destructor does, the application does earlier) stops every decode in whatever phase it is,
// answers every waiting request with MediaErrorKind::Stopped, and joins every thread it started; a request made
// afterwards is answered Stopped at once. Made, closed and destroyed on the main thread; its parts are reached
// from the decoding threads it started, which end before it does.
#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace zorvi {

// The store's parts, each kept by the file of the import room that works on it (store_parts.hpp).
struct StoreDecodes;     // shared_decode.cpp: the decodes running and the records somebody holds
struct StorePrefetches;  // clip_cache.cpp: the hover prefetches' threads and what they finished
struct StoreWorker;      // decode_worker.cpp: the decode worker's thread and its job channel
struct StoreSamples;     // decode_worker.cpp: the sample descriptions the sampler's texts show
struct ImportTally;      // decode_worker.hpp: the clip requests not answered yet

// Starts the decode worker's thread running `loop`. It throws std::system_error, as std::thread does, when the
// system gives no thread.
using WorkerStart = std::function<std::thread(std::function<void()> loop)>;

class DecodeStore {
public:
    DecodeStore();
    DecodeStore(const DecodeStore&) = delete;
    DecodeStore& operator=(const DecodeStore&) = delete;
    ~DecodeStore();

    // Stops every decode and joins the store's threads (see above). Once is enough; later calls do nothing.
    void close();

    StoreDecodes& decodes() const { return *decodes_; }
    StorePrefetches& prefetches() const { return *prefetches_; }
    StoreWorker& worker() const { return *worker_; }
    StoreSamples& samples() const { return *samples_; }
    const std::shared_ptr<ImportTally>& tally() const { return tally_; }

    // Told on the main thread whenever a drain of the store's requests ends with no clip request outstanding
    // (a drop placed at once from the clip cache runs one drain too).
    void on_imports_settled(std::function<void()> settled);

    // How the decode worker's thread is started (std::thread's own unless set); before the first request.
    void start_worker_with(WorkerStart start);

private:
    std::unique_ptr<StoreDecodes> decodes_;
    std::unique_ptr<StorePrefetches> prefetches_;
    std::unique_ptr<StoreWorker> worker_;
    std::unique_ptr<StoreSamples> samples_;
    std::shared_ptr<ImportTally> tally_;
};

}  // namespace zorvi
