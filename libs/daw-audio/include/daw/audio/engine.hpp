#pragma once
// The engine handle: the main thread's side of the audio engine.
//
//   auto started = daw::engine_start(transport);       // default output device through PortAudio
//   if (auto* engine = std::get_if<daw::Engine>(&started)) {
//       daw::publish_arrangement(*engine, project);     // a fresh snapshot of the song for the render
//       daw::trigger_sample(*engine, path, gain, pan);  // play a sample once
//   } else {
//       log(daw::engine_error_text(std::get<daw::EngineError>(started)));  // run on without sound
//   }
//
// Every operation runs on the main thread and takes the engine's locks waiting, never two at once: the sample
// cache is released before the snapshot slot or the trigger queue is taken.

#include <daw/audio/backend.hpp>
#include <daw/audio/output_keeper.hpp>
#include <daw/audio/render.hpp>
#include <daw/audio/sample_cache.hpp>
#include <daw/audio/transport.hpp>
#include <daw/core/project.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace daw {

struct EngineError {
    enum class Kind : std::uint8_t { NoDevice, UnsupportedConfig, BuildStream, PlayStream };
    Kind kind = Kind::NoDevice;
    std::string detail;  // the device layer's error text, for BuildStream and PlayStream
};

// "nenhum dispositivo de áudio encontrado", "configuração de áudio não suportada",
// "erro ao criar stream: " + detail, "erro ao iniciar stream: " + detail.
std::string engine_error_text(const EngineError& error);

struct LockedSampleCache {
    std::mutex mutex;
    SampleCache cache;
};

struct Engine {
    std::shared_ptr<SnapshotSlot> snapshot_slot;
    std::shared_ptr<TriggerQueue> trigger_queue;
    std::unique_ptr<LockedSampleCache> sample_cache;
    std::shared_ptr<ChannelMeters> meters;  // what the render measured; read with take_channel_peak
    std::uint32_t sample_rate = 0;
    std::uint32_t buffer_size = 0;  // the frames the first stream really buffered (its output latency)
    std::uint16_t channels = 0;
    SampleFormat format = SampleFormat::F32;  // the samples the device is given
    // Declared last so that it is destroyed first: the render stops before the cache that keeps its samples goes.
    std::unique_ptr<OutputKeeper> output;
};

struct OpenedOutput {
    std::unique_ptr<OutputKeeper> output;  // its stream running
    std::uint32_t sample_rate = 0;
    std::uint32_t buffer_size = 0;
    std::uint16_t channels = 0;
    SampleFormat format = SampleFormat::F32;
};

// Opens the host's default output device with its default configuration and starts a stream at the device's
// default latency whose data callback owns the render context, kept (raised, lowered, opened again) by an
// OutputKeeper. On failure the context is released and no stream runs.
std::variant<OpenedOutput, EngineError> open_output_device(AudioHost& host, std::unique_ptr<RenderContext> ctx,
                                                           KeeperTimes times = {});

// Starts the engine on the default output device (PortAudio), or on the given host's.
std::variant<Engine, EngineError> engine_start(std::shared_ptr<SharedTransport> transport);
std::variant<Engine, EngineError> engine_start(std::shared_ptr<SharedTransport> transport, AudioHost& host,
                                               KeeperTimes times = {});

// The latency in force, the raises so far and whether the sound is lost (see OutputKeeper).
OutputState engine_output_state(const Engine& engine);

// Builds a snapshot of the project (loading a beat row's sample not yet cached; a clip whose sample the cache has
// not got is left out) and hands it to the render, which adopts it at the start of its next buffer. Also releases
// the snapshot the render let go of since the last publish.
void publish_arrangement(Engine& engine, const Project& project);

// Queues a sample the cache holds to be played once from the next buffer on. Never loads: a file not loaded yet
// (preload_sample, or a buffer handed over with adopt_sample) is not played and answers false, as does a
// remembered failure, and a trigger dropped because 64 are already pending.
bool trigger_sample(Engine& engine, std::string_view path, float gain, float pan);

// Ends every voice, one-shots and previews included, with a fade of kVoiceFadeFrames from the render's next buffer
// on: the transport's stop, which stops every sound, also while it stands still. False when 64 triggers are
// already pending and this one was dropped.
bool silence_all_voices(Engine& engine);

// Loads a sample ahead of use, on the calling thread but with the cache's lock free while it decodes; true when
// it is usable. A path already looked up answers at once.
bool preload_sample(Engine& engine, std::string_view path);

// What the sample cache holds for a path: nothing yet, a usable sample (true) or a failed load (false). Never
// loads, so it never waits for a decode.
std::optional<bool> cached_sample_state(Engine& engine, std::string_view path);

// The buffer the sample cache holds for a path; empty when it has none (or remembers a failure). Never loads.
SampleHandle find_sample(Engine& engine, std::string_view path);

// Hands the cache a sample decoded on another thread at the engine's rate (see sample_cache_adopt).
bool adopt_sample(Engine& engine, std::string_view path, SampleHandle sample);

// As adopt_sample, answering with the buffer the engine plays for the path (see sample_cache_share).
SampleHandle share_sample(Engine& engine, std::string_view path, SampleHandle sample);

// Lets go of every cached sample whose path `in_use` answers false for, and ends the voices that play one (a
// 64-frame fade). The render may still be reading one (the snapshot it plays, a voice fading): each buffer is
// freed by collect_released_samples once nothing holds it.
void release_unused_samples(Engine& engine, const std::function<bool(const std::string&)>& in_use);

// Releases the snapshot the render last let go of, then frees the released samples nothing holds any more;
// answers how many are still held (by the snapshot the render plays, or a sounding voice). Call it again later
// while that is not 0: the render lets go at its next buffer after a publish.
std::size_t collect_released_samples(Engine& engine);

// The bytes of audio the sample cache holds (see sample_cache_bytes).
std::size_t sample_cache_bytes(Engine& engine);

// Whether ZORVI_LOG is set to valid text (the empty text included); looked up once per process.
bool engine_log_enabled();
// The rule itself, for a value of the variable (null when unset).
bool log_value_enables(const char* value);

}  // namespace daw
