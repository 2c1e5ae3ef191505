// The handlers of the arrangement's callbacks: every clip and track edit the window raises. Each checks
// and clamps its arguments and makes one `Project` edit, whose change record reaches the view models
// through their observer (models.hpp), then does the side work the project knows nothing of: waveform
// images, the clipboard, pre-loading copied audio, importing dropped files, and the rows written at once
// while a move or a resize lands.
//
// Conventions: a clip id arrives as a 32-bit integer and is widened with its sign (a negative id matches
// no clip); where a handler searches the clips itself it takes the first whose id's low 32 bits match. A
// track argument is a track position, which equals the track id. Each project edit is one undo step.
//
// Waveform tiles follow the clips by themselves: every clip is bound to the audio it plays
// (waveform_follow.hpp, subscribed beside the view observer), so resizes, splits and glues re-derive
// their tiles from each record; only copies (paste, duplicate) are bound here.
#pragma once

#include "arrangement/models.hpp"
#include "arrangement/timeline_window.hpp"
#include "import/clip_cache.hpp"
#include "import/decode_worker.hpp"
#include "import/importer.hpp"
#include "playback/republish.hpp"
#include "waveform/waveform.hpp"

#include <daw/audio/transport.hpp>
#include <daw/core/project.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace zorvi {

// Holds at most one clip, whole (notes and source included); pasting leaves it filled.
struct ClipClipboard {
    std::optional<daw::Clip> clip;
};

// What the handlers share, each by a shared reference taken at registration, and the window weakly.
struct TimelineContext {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<ViewModels> models;
    std::shared_ptr<WaveformTileCache> tiles;
    std::shared_ptr<ClipClipboard> clipboard = std::make_shared<ClipClipboard>();
    std::shared_ptr<ClipCache> clip_cache;
    std::shared_ptr<ImportContext> import_context;  // the timeline drop's decodes
    std::shared_ptr<daw::SharedTransport> transport;
    std::weak_ptr<TimelineWindow> window;
    std::shared_ptr<ProjectEditing> editing = std::make_shared<ProjectEditing>();  // marked while undo or redo runs
    std::function<void()> refresh_mixer_views;  // after a track is added, or its add undone or redone
    std::function<void()> fit_floating_mixers;
    std::function<void(const std::string& path)> prefetch;  // empty: clip_cache_prefetch into `clip_cache`
    std::ostream* log = nullptr;                            // null: the error stream
};

// The targets an import places its clip into: the project, the tiles, the clip cache, and the models
// (the track's new colour; the clip's row refreshed with its image).
ImportTargets make_import_targets(const TimelineContext& context);

// --- Clip edits that reach beyond the project
// mode < 0: the left edge moved (the start changes too); otherwise only the length changes.
void handle_clip_resized(TimelineContext& c, std::int32_t clip_id, std::int32_t mode, float length, float start);
void handle_split_clip(TimelineContext& c, std::int32_t clip_id, float offset);  // beats from the clip's start
void handle_glue_clip(TimelineContext& c, std::int32_t clip_id);
void handle_delete_clip(TimelineContext& c, std::int32_t clip_id);
void handle_copy_clip(TimelineContext& c, std::int32_t clip_id);
void handle_paste_clip(TimelineContext& c, float beat, std::int32_t track);
void handle_duplicate_clip(TimelineContext& c, std::int32_t clip_id);
// A drop on the timeline. A clip dragged from the clip pool (`pool_clip_id` ≥ 0, no path) becomes a
// copy of that clip; a file is imported; any other item (a pattern, media, plug-ins) becomes a clip
// named after it.
void handle_timeline_drop(TimelineContext& c, const std::string& name, std::int32_t track, float beat, bool from_pool,
                          const std::string& path, std::int32_t pool_clip_id = -1);
// A copy of the clip (its audio or notes, length, gain, fades and colour) at the first free start
// from max(beat, 0) on the track, one undo step; nothing when the clip or the track is gone.
void place_pool_clip_copy(TimelineContext& c, std::int32_t clip_id, std::int32_t track, float beat);

// --- Simple clip edits
void handle_recolor_clip(TimelineContext& c, std::int32_t clip_id);
void handle_rename_clip(TimelineContext& c, std::int32_t clip_id, const std::string& name);
void handle_clip_moved(TimelineContext& c, std::int32_t clip_id, std::int32_t track, float start);
void handle_clip_fades_changed(TimelineContext& c, std::int32_t clip_id, float fade_in, float fade_out);
void handle_clip_gain_changed(TimelineContext& c, std::int32_t clip_id, float gain_db);
void handle_delete_selected_clips(TimelineContext& c);
void handle_add_midi_clip(TimelineContext& c, float start, std::int32_t track, float length);
void handle_undo(TimelineContext& c);
void handle_redo(TimelineContext& c);

// The clip under a point of a lane: the first clip on row max(track, 0) with start ≤ beat < end, where
// beat = max(x + scroll, 0) ÷ px-per-beat; −1 for none or a px-per-beat of 0 or less.
std::int32_t clip_at(const daw::Project& project, float track, float x, float scroll, float px_per_beat);

// --- Tracks
// "AUDIO", "INSTRUMENT", "DRUM", "FX", "BUS", "MASTER" (exactly); any other key makes a MIDI track,
// named after its kind and the new track count ("Drums 11").
void handle_add_track(TimelineContext& c, const std::string& key);
// Recolours the selected clip when there is one, else the track and every clip on it.
void handle_recolor_track(TimelineContext& c, std::int32_t track_index, std::int32_t color);

// --- Transport settings (under the transport's lock)
void handle_loop_region_changed(TimelineContext& c, float start_beat, float end_beat);
void handle_metronome_volume_changed(TimelineContext& c, float volume);
void handle_metronome_sound_changed(TimelineContext& c, std::int32_t sound);

}  // namespace zorvi
