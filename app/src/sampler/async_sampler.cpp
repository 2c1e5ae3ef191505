/*
 * Each load goes from a detached thread into the inbox, from there to the poll timer, and into the
 * project if its serial still equals the loader's counter. The inbox is guarded by its mutex; the
 * counter, in_flight, the timer and the targets are used without a lock, so all three functions
 * belong on the thread that runs the timer.
 */
#include "sampler/async_sampler.hpp"

#include <algorithm>
#include <iostream>
#include <system_error>
#include <thread>

namespace zorvi {
namespace {

std::ostream& log_of(const SamplerTargets& targets) { return targets.log ? *targets.log : std::cerr; }

}  // namespace

void load_sampler_sample_async(const std::shared_ptr<SamplerLoader>& loader, const SamplerTargets& targets,
                               std::int32_t row, std::string path, std::string name) {
    SamplerLoad load{row, std::move(path), std::move(name), ++loader->counter};
    try {
        // The thread captures the inbox and a copy of the load, not the loader, so it can finish
        // after the loader is gone.
        std::thread([inbox = loader->inbox, load] {
            SamplerLoaded loaded{load, describe_sample_file(load.path, load.name)};
            std::lock_guard lock(inbox->mutex);
            inbox->done.push_back(std::move(loaded));
        }).detach();
    } catch (const std::system_error& error) {
        log_of(targets) << "[sampler] carregamento de " << load.name << " não iniciou: " << error.what() << '\n';
        return;
    }
    // Counted only once the thread has started: a failed start delivers no result to take the
    // count back, and the timer would never stop.
    ++loader->in_flight;
    if (!loader->timer) loader->timer = loader->make_timer();
    if (loader->timer->active()) return;
    loader->timer->start(kSamplerPollInterval, true, [weak = std::weak_ptr(loader), targets] {
        if (const auto held = weak.lock()) poll_sampler_loads(*held, targets);
    });
}

void poll_sampler_loads(SamplerLoader& loader, const SamplerTargets& targets) {
    std::deque<SamplerLoaded> done;
    {
        std::lock_guard lock(loader.inbox->mutex);
        done.swap(loader.inbox->done);
    }
    // With loads 1, 2 and 3 started and 1 and 3 delivered, in_flight drops from 3 to 1, only 3 is
    // applied, and the timer runs on until 2 arrives and is dropped.
    loader.in_flight -= std::min<std::uint64_t>(loader.in_flight, done.size());
    for (const SamplerLoaded& loaded : done)
        if (loaded.load.serial == loader.counter) apply_sampler_load(targets, loaded);
    if (loader.in_flight == 0 && loader.timer) loader.timer->stop();
}

void apply_sampler_load(const SamplerTargets& targets, const SamplerLoaded& loaded) {
    if (!loaded.info) {
        log_of(targets) << "[sampler] " << loaded.load.name << " não decodificou\n";
        return;
    }
    const SampleInfo& info = *loaded.info;
    if (targets.show) {
        const std::string detail = info.format.empty() ? info.duration_text : info.format + " · " + info.duration_text;
        targets.show(info.name, loaded.load.path, detail);
    }
    daw::Project& project = *targets.project;
    // The texts are already shown by now, so a load for no row still updates them.
    if (loaded.load.row < 0 || project.current_pattern >= project.patterns.size()) return;
    auto& rows = project.patterns[project.current_pattern].rows;
    if (static_cast<std::size_t>(loaded.load.row) >= rows.size()) return;
    rows[static_cast<std::size_t>(loaded.load.row)].sample_path = loaded.load.path;
    *targets.dirty = true;
    if (targets.preload) targets.preload(loaded.load.path);
}

}  // namespace zorvi
