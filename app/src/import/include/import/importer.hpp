// Audio files into clips. A file the clip cache holds (prefetched while it hovered, or placed before) is
// placed at once on the main thread; any other goes to the decode worker and is placed when its reply
// arrives. Placing picks the track and start, adds the clip through the project, gives the track the clip's
// colour and binds the clip's waveform tiles to what it plays; then the file's audio, already converted to
// the engine's rate where it was decoded, goes to the engine, and the file stays in the clip cache.
#pragma once

#include "import/clip_cache.hpp"
#include "import/decode_worker.hpp"
#include "waveform/waveform.hpp"

#include <daw/core/project.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

// What an import works on, shared with the callbacks that outlive the call. Main thread only.
struct ImportTargets {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<WaveformTileCache> tiles;
    std::shared_ptr<ClipCache> clip_cache;
    // The track at this position in the track list took this colour (the track-colours model's row).
    std::function<void(std::size_t track_position, std::uint8_t colour)> track_colour_changed;
    // A clip was placed (its tiles, when it has any, are stored): refresh its row and ask for its image.
    std::function<void(daw::ClipId clip_id)> clip_placed;
    // A file did not become a clip: its one line for the window ("<name> não decodificou: <why>").
    std::function<void(const std::string& line)> tell;
};

// A clip about to be placed: the kept audio's name, length and offset in beats, and its tiles.
struct ClipPlacement {
    std::string name;
    float length = 0.01f;
    float source_offset = 0;
    WaveformSource source;  // tiles of the audio the clip plays, from `source_offset` on
    std::string source_path;
    int track = 0;
    float beat = 0;
};

// True for the extensions wav, mp3, ogg, oga and flac in any case; a name without a dot, or whose only
// dot is its first character, has none.
bool is_supported_audio_file(std::string_view path);

// A dropped file (from another program) on row `track` at `beat`, at `tempo` beats per minute. The files
// imported through one context are placed in the order asked, also those the cache holds.
void import_audio_file(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                       ImportContext& context);

// The worker road, also taken by files dragged from the explorer.
void request_decode(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                    ImportContext& context);

// The answer to a clip request, placed at `tempo` (true when a clip was placed); logs
// "[import] <name> não decodificou: <why>" with the decoder's reason when the file did not decode.
bool place_decoded_clip(const ImportTargets& targets, const std::string& path, int track, float beat, float tempo,
                        ClipDecodeReply reply);

// Chooses the track (the dropped one when it is Audio or MIDI and free, else the next free one wrapping
// round, else the dropped one at its first free start), adds the clip and colours the track. Nothing when
// no track can take it or the project refuses it.
std::optional<daw::ClipId> place_clip(const ImportTargets& targets, ClipPlacement placement);

}  // namespace zorvi
