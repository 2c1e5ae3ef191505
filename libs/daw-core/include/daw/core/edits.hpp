#pragma once
// The undoable edits of the song and the two placement queries.
//
// Each edit finds its clip or track by id (first match), checks its preconditions and either fails, changing
// nothing and recording nothing, or changes the project in place and closes with record_change. Failure shows
// only in the result: no exceptions, no messages. Numbers that are not finite (NaN, ±inf) are refused wherever
// an edit would store them.

#include <daw/core/project.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daw {

// Record made on success: TrackAdded. A track of the given kind with the next track id; never fails.
TrackId add_track(Project& project, TrackKind kind, std::string name);

// ClipAdded. Fails when the track is missing or length <= 0.001. start and source_offset are raised to 0; the
// colour comes from the path, else from the id.
std::optional<ClipId> add_clip(Project& project, TrackId track_id, ClipKind kind, std::string name, float start,
                               float length, float source_offset, std::optional<std::string> source_path);

// ClipAdded. A copy of `clip` (notes, colour and all) with a new id on an existing track at max(start, 0).
std::optional<ClipId> paste_clip(Project& project, const Clip& clip, TrackId track_id, float start);

// ClipSplit. Cuts at `cut` (beats from the song's start), which must lie more than 0.001 inside the clip. The
// left part keeps the id and the fade-in; the right part, appended with a new id and returned, keeps the
// fade-out, the gain and the notes from the cut on (shifted to its start).
std::optional<ClipId> split_clip(Project& project, ClipId clip_id, float cut);

// ClipRemoved.
bool delete_clip(Project& project, ClipId clip_id);

// ClipResized. New start (raised to 0, and for audio to where the file begins, keeping the right edge) and
// length (above 0.001); the source offset follows the start, and each fade is held within half the new length.
bool resize_clip(Project& project, ClipId clip_id, float start, float length);

// ClipMoved. To an existing track at max(start, 0); overlaps are allowed.
bool move_clip(Project& project, ClipId clip_id, TrackId track_id, float start);

// ClipsGlued. Merges the clip with the clip that starts where it ends (within 0.001) on the same track, of
// the same kind and, for audio, continuing the same file; the second clip's notes follow the first's.
// Returns the absorbed clip's id.
std::optional<ClipId> glue_clip(Project& project, ClipId clip_id);

// ClipRenamed. The name is stored as given, empty included.
bool rename_clip(Project& project, ClipId clip_id, std::string name);

// ClipRecolored. Any index; marks the colour as the user's.
bool set_clip_color(Project& project, ClipId clip_id, std::uint8_t color);

// ClipFadesChanged. Each fade is held within 0 … half the clip's length.
bool set_clip_fades(Project& project, ClipId clip_id, float fade_in, float fade_out);

// ClipGainChanged. Held within −24 … +12 dB.
bool set_clip_gain(Project& project, ClipId clip_id, float gain_db);

// ClipNotesChanged. MIDI clips only.
bool set_clip_notes(Project& project, ClipId clip_id, std::vector<Note> notes);

// The clip with this id, or null.
Clip* find_clip(Project& project, ClipId id);
const Clip* find_clip(const Project& project, ClipId id);

// The earliest start at or after max(wanted, 0) where a clip of `length` overlaps nothing on the track.
float find_free_start(const Project& project, TrackId track_id, float wanted_start, float length);

// An Audio or MIDI track free over start … start + length: the given track when it qualifies, else the first
// one after it in track order (wrapping round); nothing when every such track is taken.
std::optional<TrackId> any_track_has_room(const Project& project, TrackId track_id, float start, float length);

}  // namespace daw
