// Memory follows use: a file's audio (the engine's sample and the clip cache's entry) is let go of once no
// clip of the song, no clip an undo or redo step would bring back, no beat row of any pattern and no clip on
// the clipboard names the file. The render may still be reading a released sample (the snapshot it plays, a
// voice still sounding): the buffer then waits in the engine's sample cache and is freed here, on the main
// thread, once the render has let go of it, by a timer that runs only while such a buffer waits. Main thread
// only.
#pragma once

#include "base/main_timer.hpp"
#include "import/clip_cache.hpp"
#include "playback/republish.hpp"

#include <daw/audio/engine.hpp>
#include <daw/core/project.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace zorvi {

// How often a released sample the render still held is looked at again.
inline constexpr std::chrono::milliseconds kReleaseCollectInterval{100};

// The source paths of the song's audio clips and of the clips its undo and redo records hold, the sample
// paths of every row of every beat pattern, and the clipboard clip's source.
std::unordered_set<std::string> audio_files_in_use(const daw::Project& project,
                                                   const std::optional<daw::Clip>& clipboard);

struct AudioReleaseParts {
    std::weak_ptr<const daw::Project> project;
    std::shared_ptr<ClipCache> clip_cache;
    std::shared_ptr<const std::optional<daw::Clip>> clipboard;  // what a paste brings back; may be null
    std::shared_ptr<const ProjectEditing> editing;              // nothing is released in the middle of an edit
    daw::Engine* engine = nullptr;                              // none without an output device
    MainTimerFactory make_timer;
};

class AudioRelease {
public:
    explicit AudioRelease(AudioReleaseParts parts);

    // Lets go of the audio of every file not in use. Run it once an edit has finished (a new edit empties
    // the redo list after its observers ran) and after every publish (beat-row edits reach the song only
    // through the dirty flag).
    void run();

    // Released samples the render still held at the last look.
    std::size_t waiting() const { return waiting_; }

private:
    void collect();

    AudioReleaseParts parts_;
    std::unique_ptr<MainTimer> collect_timer_;
    std::size_t waiting_ = 0;
};

}  // namespace zorvi
