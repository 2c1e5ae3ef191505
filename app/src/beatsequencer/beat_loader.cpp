#include "beatsequencer/beat_loader.hpp"


#include <algorithm>
#include <iostream>
#include <system_error>
#include <thread>

namespace zorvi {
namespace {

std::ostream& log_of(const SampleLoaderState& loader) { return loader.log ? *loader.log : std::cerr; }

}  // namespace

bool start_detached_thread(std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

SampleLoadMessage load_sample_message(const std::string& path, std::uint32_t rate, DecodeStop stop) {
    const SharedDecode file = decode_file_shared(path, rate, std::move(stop));
    if (!file) return std::nullopt;
    if (rate > 0 && !(*file)->sample) return std::nullopt;
    return LoadedSample{(*file)->sample};
}

bool load_sample_async(const std::shared_ptr<SampleLoaderState>& loader, std::string path, std::uint32_t rate,
                       SampleLoadDone done, SampleLoadWanted wanted) {
    auto [sender, receiver] = make_channel<SampleLoadMessage>();
    DecodeStop stop = new_decode_stop();
    const bool started = loader->start_thread([sender = std::move(sender), path, rate, stop] {
        sender.send(load_sample_message(path, rate, stop));
    });
    if (!started) {
        log_of(*loader) << "[sampler] carregamento não iniciou: " << path << '\n';
        return false;
    }
    ++loader->pending;
    loader->queue.push_back(
        PendingSampleLoad{std::move(receiver), std::move(path), std::move(done), std::move(wanted), std::move(stop)});
    if (loader->timer && loader->timer->active()) return true;
    loader->timer = loader->make_timer();
    loader->timer->start(kSampleLoadPollInterval, true, [weak = std::weak_ptr(loader)] {
        if (const auto held = weak.lock()) poll_sample_loads(*held);
    });
    return true;
}

void poll_sample_loads(SampleLoaderState& loader) {
    for (const PendingSampleLoad& entry : loader.queue) {
        if (entry.wanted && !entry.stop->load() && !entry.wanted()) entry.stop->store(true);
    }
    // Only the entries queued when the tick began: a completion may start a load of its own.
    for (std::size_t left = loader.queue.size(); left > 0 && !loader.queue.empty(); --left) {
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
        if (got == TryReceive::Closed) {
            log_of(loader) << "[sampler] carregamento terminou sem resposta: " << entry.path << '\n';
        } else if (!*message) {
            log_of(loader) << "[sampler] não decodificou: " << entry.path << '\n';
        } else if (entry.done) {
            entry.done(entry.path, **message);
        }
    }
    if (loader.queue.empty() && loader.timer) loader.timer->stop();
}

}  // namespace zorvi
