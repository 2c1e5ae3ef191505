#include "import/decode_store.hpp"

#include "store_parts.hpp"

namespace zorvi {

DecodeStore::DecodeStore()
    : decodes_(std::make_unique<StoreDecodes>()),
      prefetches_(std::make_unique<StorePrefetches>()),
      worker_(std::make_unique<StoreWorker>()),
      samples_(std::make_unique<StoreSamples>()),
      tally_(std::make_shared<ImportTally>())
{
}

void DecodeStore::on_imports_settled(std::function<void()> settled) { tally_->settled = std::move(settled); }

void DecodeStore::start_worker_with(WorkerStart start)
{
    std::lock_guard lock(worker_->mutex);
    worker_->start = std::move(start);
}

DecodeStore::~DecodeStore() { close(); }

void DecodeStore::close()
{
    // Every decode told first, so the threads below end within a phase of their decode rather than one by one.
    stop_every_decode(*this);
    clip_cache_stop_prefetches(*this);
    decode_worker_stop(*this);
    std::lock_guard lock(decodes_->module_mutex);
    decodes_->module.reset();
}

}  // namespace zorvi
