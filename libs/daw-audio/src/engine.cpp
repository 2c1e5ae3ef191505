// The engine handle: start-up on the output device and the main thread's operations.

#include <daw/audio/arrangement.hpp>
#include <daw/audio/device_callbacks.hpp>
#include <daw/audio/engine.hpp>
#include <daw/core/utf8.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace daw {
namespace {

// Opens a stream on the host's default device, ties it to a render context, and gives the main
// thread its operations on the running engine. Starting up creates the sample cache, snapshot
// slot, trigger queue and device shape; the last three go to the render context, the first three
// are kept in the Engine. Arrangements then travel as whole snapshots through the slot, and single
// sounds or orders to silence through the queue. Cache and slot each have a mutex, and no function
// here holds both at once.
void log_line(std::string_view line)
{
    // A string_view need not end in a zero, which fputs needs; the newline goes out in the same
    // call, so lines from several threads do not mix.
    const std::string text = std::string(line) + "\n";
    std::fputs(text.c_str(), stderr);
}

}  // namespace

std::string engine_error_text(const EngineError& error)
{
    switch (error.kind) {
    case EngineError::Kind::NoDevice: return "nenhum dispositivo de áudio encontrado";
    case EngineError::Kind::UnsupportedConfig: return "configuração de áudio não suportada";
    case EngineError::Kind::BuildStream: return "erro ao criar stream: " + error.detail;
    case EngineError::Kind::PlayStream: return "erro ao iniciar stream: " + error.detail;
    }
    return {};
}

// Only being set to valid UTF-8 counts, not what the value says: "0" enables the log too.
bool log_value_enables(const char* value) { return value != nullptr && valid_utf8(value); }

bool engine_log_enabled()
{
    // The environment is read on the first call only; a later change to the variable has no
    // effect.
    static const bool enabled = log_value_enables(std::getenv("ZORVI_LOG"));
    return enabled;
}

// Stops at the first step that fails and returns its error. The context is taken over either way:
// the caller does not get it back after a failure.
std::variant<OpenedOutput, EngineError> open_output_device(AudioHost& host, std::unique_ptr<RenderContext> ctx,
                                                           KeeperTimes times)
{
    std::unique_ptr<OutputDevice> device = host.default_output_device();
    if (!device) return EngineError{EngineError::Kind::NoDevice, {}};
    auto config = device->default_output_config();
    // The device's own message is dropped here, since the text for this kind is fixed.
    if (!std::holds_alternative<OutputConfig>(config)) return EngineError{EngineError::Kind::UnsupportedConfig, {}};
    const OutputConfig chosen = std::get<OutputConfig>(config);

    const std::shared_ptr<RenderContext> shared(std::move(ctx));
    auto handover = std::make_shared<StreamHandover>();
    // The data and error callbacks get the same generation, so both belong to this one stream.
    const std::uint32_t generation = handover->active.load();
    auto data = handover_callback(chosen.format, shared, handover, generation);
    if (!data) return EngineError{EngineError::Kind::UnsupportedConfig, {}};

    const double latency = initial_output_latency(device->default_output_latency());
    auto built = device->build_output_stream(
        chosen, StreamCallbacks{std::move(*data), handover_error_callback(handover, generation)}, latency);
    if (auto* error = std::get_if<DeviceError>(&built))
        return EngineError{EngineError::Kind::BuildStream, error->message};
    auto stream = std::move(std::get<std::unique_ptr<OutputStream>>(built));
    if (auto error = stream->play()) return EngineError{EngineError::Kind::PlayStream, error->message};
    // Read before the stream is moved into the keeper, after which this pointer is null.
    const std::uint32_t buffer_size = stream->buffer_frames();
    auto output = std::make_unique<OutputKeeper>(std::move(device), chosen, shared, std::move(handover),
                                                 std::move(stream), latency, log_line, times);
    return OpenedOutput{std::move(output), chosen.sample_rate, buffer_size, chosen.channels, chosen.format};
}

std::variant<Engine, EngineError> engine_start(std::shared_ptr<SharedTransport> transport)
{
    // The host ends with this call; the PortAudio session lives on through the shared pointers its
    // device and stream hold.
    const std::unique_ptr<AudioHost> host = make_portaudio_host();
    return engine_start(std::move(transport), *host);
}

std::variant<Engine, EngineError> engine_start(std::shared_ptr<SharedTransport> transport, AudioHost& host,
                                               KeeperTimes times)
{
    auto cache = std::make_unique<LockedSampleCache>();
    auto slot = std::make_shared<SnapshotSlot>();
    // The callback may run as soon as the stream plays, before any arrangement is published, so
    // the slot starts with an empty snapshot rather than null.
    slot->published = std::make_shared<const ArrangementSnapshot>();
    auto queue = std::make_shared<TriggerQueue>();
    auto device = std::make_shared<DeviceShape>();

    auto ctx = make_render_context(std::move(transport), slot, queue, device);
    // Taken now, because the context is moved away in the next call.
    std::shared_ptr<ChannelMeters> meters = ctx->meters;
    auto opened = open_output_device(host, std::move(ctx), times);
    if (auto* error = std::get_if<EngineError>(&opened)) return std::move(*error);
    OpenedOutput& output = std::get<OpenedOutput>(opened);

    const auto channels = std::max<std::uint16_t>(output.channels, 1);
    device->sample_rate.store(output.sample_rate, std::memory_order_relaxed);
    device->channels.store(channels, std::memory_order_relaxed);
    {
        std::lock_guard lock(cache->mutex);
        // preload_sample decodes to this rate, so it has to be set before the Engine is handed
        // out.
        sample_cache_set_rate(cache->cache, output.sample_rate);
    }
    if (engine_log_enabled()) {
        const std::string line = "[ENGINE] started: sr=" + std::to_string(output.sample_rate) +
                                 " buf=" + std::to_string(output.buffer_size) + " ch=" + std::to_string(channels) +
                                 "\n";
        std::fputs(line.c_str(), stderr);
    }

    Engine engine;
    engine.snapshot_slot = std::move(slot);
    engine.trigger_queue = std::move(queue);
    engine.sample_cache = std::move(cache);
    engine.meters = std::move(meters);
    engine.sample_rate = output.sample_rate;
    engine.buffer_size = output.buffer_size;
    engine.channels = channels;
    engine.format = output.format;
    engine.output = std::move(output.output);
    return engine;
}

OutputState engine_output_state(const Engine& engine) { return engine.output ? engine.output->state() : OutputState{}; }

// The snapshot is built under the cache's lock alone; the slot's lock is then held just for two
// pointer moves, however large the project.
void publish_arrangement(Engine& engine, const Project& project)
{
    SnapshotRef snapshot;
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        snapshot = std::make_shared<const ArrangementSnapshot>(
            build_arrangement_snapshot(project, engine.sample_cache->cache));
    }
    // Declared outside the locked block, so that their destructors run after the mutex is free.
    SnapshotRef replaced;
    SnapshotRef retired;
    {
        std::lock_guard lock(engine.snapshot_slot->mutex);
        replaced = std::exchange(engine.snapshot_slot->published, std::move(snapshot));
        retired = std::move(engine.snapshot_slot->retired);
    }
    // Both are released here, outside the lock, on the main thread.
}

// False means either that no sample was found for the path or that the queue did not take the
// trigger.
bool trigger_sample(Engine& engine, std::string_view path, float gain, float pan)
{
    SampleHandle sample = find_sample(engine, path);
    if (!sample) return false;
    return trigger_queue_push(*engine.trigger_queue, Trigger{std::move(sample), gain, pan});
}

bool silence_all_voices(Engine& engine)
{
    // With the last flag set, a trigger without a sample silences everything;
    // release_unused_samples sends the same flag with a sample to end that sample's voices.
    return trigger_queue_push(*engine.trigger_queue, Trigger{{}, 0.0f, 0.0f, true});
}

bool preload_sample(Engine& engine, std::string_view path)
{
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        const auto& entries = engine.sample_cache->cache.entries;
        // A path already known is answered without touching the file: a null entry is a remembered
        // failure and gives false.
        if (const auto found = entries.find(std::string(path)); found != entries.end()) return found->second != nullptr;
    }
    // Decoded with the lock free: the publish and every other lookup go on meanwhile. A failure is remembered as
    // a lookup's is, and a buffer another caller brought in first wins over this one.
    std::uint32_t rate = 0;
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        rate = engine.sample_cache->cache.engine_rate;
    }
    SampleHandle loaded = load_sample_file(path, rate);
    std::lock_guard lock(engine.sample_cache->mutex);
    SampleCache& cache = engine.sample_cache->cache;
    if (!loaded) {
        // emplace leaves an existing entry alone, so the message appears only if this call
        // recorded the failure. If another caller stored a buffer meanwhile, the lookup below
        // finds it and the answer is true.
        if (cache.entries.emplace(std::string(path), nullptr).second) {
            const std::string line = "audio: falha ao carregar " + std::string(path) + "\n";
            std::fputs(line.c_str(), stderr);
        }
        return static_cast<bool>(sample_cache_find(cache, path));
    }
    return static_cast<bool>(sample_cache_share(cache, path, std::move(loaded)));
}

// Looks without loading: nullopt for a path the cache does not know, false for a remembered
// failure, true for a sample that is there.
std::optional<bool> cached_sample_state(Engine& engine, std::string_view path)
{
    std::lock_guard lock(engine.sample_cache->mutex);
    const auto& entries = engine.sample_cache->cache.entries;
    const auto found = entries.find(std::string(path));
    if (found == entries.end()) return std::nullopt;
    return static_cast<bool>(found->second);
}

SampleHandle find_sample(Engine& engine, std::string_view path)
{
    std::lock_guard lock(engine.sample_cache->mutex);
    return sample_cache_find(engine.sample_cache->cache, path);
}

bool adopt_sample(Engine& engine, std::string_view path, SampleHandle sample)
{
    std::lock_guard lock(engine.sample_cache->mutex);
    return sample_cache_adopt(engine.sample_cache->cache, path, std::move(sample));
}

// The handle returned is the one to go on with: it may be a buffer that another caller brought in
// first for this path.
SampleHandle share_sample(Engine& engine, std::string_view path, SampleHandle sample)
{
    std::lock_guard lock(engine.sample_cache->mutex);
    return sample_cache_share(engine.sample_cache->cache, path, std::move(sample));
}

void release_unused_samples(Engine& engine, const std::function<bool(const std::string&)>& in_use)
{
    std::vector<SampleHandle> let_go;
    {
        std::lock_guard lock(engine.sample_cache->mutex);
        std::vector<SampleHandle>& released = engine.sample_cache->cache.released;
        const std::size_t before = released.size();
        sample_cache_release(engine.sample_cache->cache, in_use);
        // Only the handles added by this call are copied. With 3 waiting before and 5 after, those
        // at 3 and 4 are taken; the earlier ones had their turn. The list keeps its own references
        // for collect_released_samples.
        let_go.assign(released.begin() + static_cast<std::ptrdiff_t>(before), released.end());
    }
    // The voices still playing them end (a full queue leaves them to play to their end).
    for (SampleHandle& sample : let_go) {
        // The null check matters: a trigger with this flag and no sample would silence every
        // voice, not just those of one sample.
        if (sample) trigger_queue_push(*engine.trigger_queue, Trigger{std::move(sample), 0.0f, 0.0f, true});
    }
}

// The retired snapshot is dropped before the cache is collected, so the references it held are
// already gone when the released samples are looked at.
std::size_t collect_released_samples(Engine& engine)
{
    SnapshotRef retired;
    {
        std::lock_guard lock(engine.snapshot_slot->mutex);
        retired = std::move(engine.snapshot_slot->retired);
    }
    retired.reset();  // outside the lock, on the main thread: it may hold a released sample's last reference
    std::lock_guard lock(engine.sample_cache->mutex);
    return sample_cache_collect(engine.sample_cache->cache);
}

std::size_t sample_cache_bytes(Engine& engine)
{
    std::lock_guard lock(engine.sample_cache->mutex);
    // Passing the cache picks the overload for it, not this function again.
    return sample_cache_bytes(engine.sample_cache->cache);
}

}  // namespace daw
