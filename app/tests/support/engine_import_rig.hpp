// An engine on a device the caller plays itself (the audio library's test device), the import's targets
// wired to it as the program wires them, and what lets go of their audio. Header only: the tests of the
// rooms that link the import and playback, and the import benchmarks, use it. Main thread.
#pragma once

#include "import/clip_cache.hpp"
#include "import/importer.hpp"
#include "playback/audio_release.hpp"
#include "support/prefetch_wait.hpp"

#include "support/fake_host.hpp"

#include <daw/audio/engine.hpp>

#include <memory>
#include <optional>
#include <variant>

namespace zorvi::test {

struct EngineImportRig {
    explicit EngineImportRig(MainTimerFactory make_timer = [] { return nullptr; })
        : release({project, clip_cache, clipboard, nullptr, &engine, std::move(make_timer)})
    {
        clip_cache_connect_engine(*clip_cache, engine);
        targets.clip_cache = clip_cache;
        targets.project = project;
        targets.tiles = std::make_shared<WaveformTileCache>(256);
    }
    // What the republish tick does: a snapshot for the render, then the release.
    void publish()
    {
        daw::publish_arrangement(engine, *project);
        release.run();
    }
    // The bytes both caches hold.
    std::size_t bytes() { return daw::sample_cache_bytes(engine) + clip_cache_bytes(*clip_cache); }
    // One device buffer of 512 frames.
    void render() { daw::testing::pull_f32(*host.stream, 2 * 512); }

    daw::testing::FakeHost host;  // 48 kHz stereo
    std::shared_ptr<daw::SharedTransport> transport = daw::make_shared_transport();
    std::variant<daw::Engine, daw::EngineError> started = daw::engine_start(transport, host);
    daw::Engine& engine = std::get<daw::Engine>(started);
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<std::optional<daw::Clip>> clipboard = std::make_shared<std::optional<daw::Clip>>();
    std::shared_ptr<ClipCache> clip_cache = std::make_shared<test::CacheWithStore>();
    ImportTargets targets;
    AudioRelease release;

    DecodeStore& store() const { return *clip_cache->store; }
};

}  // namespace zorvi::test
