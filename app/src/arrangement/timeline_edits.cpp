// The clip edits whose work reaches beyond the project: resize, split, glue, delete, the clipboard,
// duplicate and drops on the timeline.
#include "arrangement/timeline.hpp"

#include "arrangement/timeline_support.hpp"
#include "base/timeline_numbers.hpp"
#include "playback/play_log.hpp"
#include "waveform/waveform_image_provider.hpp"

#include <daw/core/edits.hpp>
#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace zorvi {
namespace {

constexpr float kMinimumResizeLength = 0.25f;  // beats
constexpr float kDroppedItemLength = 4.0f;     // beats
constexpr float kBeatsPerStep = 0.25f;

// A copy (paste, duplicate) plays the audio of the clip it was made from, over the copy's own span.
void bind_copy_tiles(WaveformTileCache& tiles, const daw::Clip& copied, daw::ClipId new_id)
{
    if (waveform_tiles_share_source(tiles, copied.id, new_id)) {
        waveform_tiles_follow(tiles, new_id, copied.source_offset, copied.length);
        return;
    }
    if (const WaveformTiles* own = waveform_tiles_get(tiles, copied.id)) {
        WaveformTiles copy = *own;
        waveform_tiles_put(tiles, new_id, std::move(copy));
    }
}

// Why a dropped path cannot be imported, or nothing when it can.
std::optional<const char*> why_not_importable(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) return "a folder";
    if (!std::filesystem::exists(status)) return "no such file";
    if (!daw::decodable_extension(daw::upper_extension(path))) return "not an audio file";
    return std::nullopt;
}

}  // namespace

ImportTargets make_import_targets(const TimelineContext& context)
{
    ImportTargets targets;
    targets.project = context.project;
    targets.tiles = context.tiles;
    targets.clip_cache = context.clip_cache;
    targets.tell = [window = context.window](const std::string& line) {
        if (const auto shown = window.lock()) shown->tell_file_failure(line);
    };
    const std::weak_ptr<ViewModels> models = context.models;
    targets.track_colour_changed = [models](std::size_t position, std::uint8_t colour) {
        const auto shown = models.lock();
        if (shown && position < static_cast<std::size_t>(shown->track_colors.count())) {
            shown->track_colors.set_value(static_cast<int>(position), 0, static_cast<int>(colour));
        }
    };
    targets.clip_placed = [models](daw::ClipId id) {
        if (const auto shown = models.lock()) show_current_image(*shown, id);
        // For whoever debugs an import (ZORVI_LOG): the file became a clip.
        std::string line = "[import] clip ";  // appended piece by piece, which GCC 12 at -O3 reads right
        line += std::to_string(id);
        line += " placed";
        write_play_log(line);
    };
    return targets;
}

void handle_clip_resized(TimelineContext& c, std::int32_t clip_id, std::int32_t mode, float length, float start)
{
    ClipListModel& clips = c.models->clips;
    const std::optional<int> at = clips.find(clip_id);
    if (!at) return;
    const ClipRow before = clips.row(*at);
    const float new_start = at_least(start, 0.0f);
    const float new_length = at_least(length, kMinimumResizeLength);
    const float kept_start = mode < 0 ? new_start : before.start;

    // The row shows the new shape at once; the project's record rewrites it when the edit lands.
    ClipRow shown = before;
    shown.start = kept_start;
    shown.length = new_length;
    clips.replace(*at, shown);

    if (!daw::resize_clip(*c.project, widen_clip_id(clip_id), kept_start, new_length)) {
        rewrite_row_from_project(*c.models, *c.project, clip_id, before);
    }
}

void handle_split_clip(TimelineContext& c, std::int32_t clip_id, float offset)
{
    const daw::Clip* clip = daw::find_clip(*c.project, widen_clip_id(clip_id));
    if (!clip) return;
    const float cut = at_least(offset, 0.0f) + clip->start;
    daw::split_clip(*c.project, clip->id, cut);  // the tiles of both parts follow the record
}

void handle_glue_clip(TimelineContext& c, std::int32_t clip_id)
{
    const std::optional<daw::ClipId> second = daw::glue_clip(*c.project, widen_clip_id(clip_id));
    if (!second) return;
    // The merged clip re-derived its tiles from the record; the absorbed clip keeps its binding, so an
    // undo brings its tiles back.
    waveform_tiles_remove(*c.tiles, *second);
}

void handle_delete_clip(TimelineContext& c, std::int32_t clip_id)
{
    const auto key = static_cast<std::uint64_t>(std::max(clip_id, 0));
    c.models->images->store.remove(key);
    publish_waveform_image(*c.models->images, key);
    daw::delete_clip(*c.project, widen_clip_id(clip_id));
}

void handle_copy_clip(TimelineContext& c, std::int32_t clip_id)
{
    const daw::Clip* clip = find_clip_low32(*c.project, clip_id);
    if (!clip) return;
    daw::Clip copy = *clip;
    if (copy.source_path && !copy.source_path->empty()) {
        // Decoded in the background before it is needed.
        if (c.prefetch)
            c.prefetch(*copy.source_path);
        else if (c.clip_cache)
            clip_cache_prefetch(*c.clip_cache, *copy.source_path);
    }
    c.clipboard->clip = std::move(copy);
}

void handle_paste_clip(TimelineContext& c, float beat, std::int32_t track)
{
    if (!c.clipboard->clip) return;
    const daw::Clip copy = *c.clipboard->clip;
    const std::shared_ptr<TimelineWindow> window = c.window.lock();
    const bool snap = window ? window->snap_enabled() : true;
    daw::Project& project = *c.project;
    const std::int32_t n = track_count(project);
    const auto on_track = static_cast<daw::TrackId>(n == 0 ? 0 : clamp_index(track, n));
    const float wanted = snap ? std::floor(beat) : beat;
    const float at = daw::find_free_start(project, on_track, at_least(wanted, 0.0f), copy.length);
    const std::optional<daw::ClipId> pasted = daw::paste_clip(project, copy, on_track, at);
    if (pasted) bind_copy_tiles(*c.tiles, copy, *pasted);
}

void handle_duplicate_clip(TimelineContext& c, std::int32_t clip_id)
{
    const daw::Clip* clip = find_clip_low32(*c.project, clip_id);
    if (!clip) return;
    const daw::Clip copy = *clip;
    const float at = daw::find_free_start(*c.project, copy.track_id, copy.start + copy.length, copy.length);
    const std::optional<daw::ClipId> pasted = daw::paste_clip(*c.project, copy, copy.track_id, at);
    if (pasted) bind_copy_tiles(*c.tiles, copy, *pasted);
}

void place_pool_clip_copy(TimelineContext& c, std::int32_t clip_id, std::int32_t track, float beat)
{
    daw::Project& project = *c.project;
    const daw::Clip* clip = find_clip_low32(project, clip_id);
    if (!clip) return;  // gone while it was dragged: nothing rather than an empty clip
    const daw::Clip copy = *clip;
    const auto track_id = static_cast<daw::TrackId>(std::max(track, 0));
    const float at = daw::find_free_start(project, track_id, at_least(beat, 0.0f), copy.length);
    const std::optional<daw::ClipId> pasted = daw::paste_clip(project, copy, track_id, at);
    if (pasted) bind_copy_tiles(*c.tiles, copy, *pasted);
}

void handle_timeline_drop(TimelineContext& c, const std::string& name, std::int32_t track, float beat, bool from_pool,
                          const std::string& path, std::int32_t pool_clip_id)
{
    if (pool_clip_id >= 0 && path.empty()) {
        place_pool_clip_copy(c, pool_clip_id, track, beat);
        return;
    }
    const std::shared_ptr<TimelineWindow> window = c.window.lock();
    const float tempo = window ? static_cast<float>(window->bpm()) : 120.0f;
    if (!from_pool && !path.empty()) {
        // A file: imported when it can be, otherwise nothing is added (a soundless clip named after a
        // folder or a text file would only be in the way).
        if (const std::optional<const char*> why = why_not_importable(path)) {
            log_stream(c) << "[drop] TIMELINE: not imported, " << *why << ": " << path << '\n' << std::flush;
            if (window) window->tell_file_failure(name + " não foi importado: " + *why);
            return;
        }
        // A file placed before is placed again at once from the clip cache, sharing its audio and tiles.
        import_audio_file(path, track, beat, tempo, make_import_targets(c), *c.import_context);
        return;
    }

    // A clip-pool item or an item without a file (plug-ins, media categories).
    daw::Project& project = *c.project;
    const auto track_id = static_cast<daw::TrackId>(std::max(track, 0));
    const bool exists = std::any_of(project.tracks.begin(), project.tracks.end(),
                                    [&](const daw::Track& t) { return t.id == track_id; });
    if (!exists) return;
    float length = kDroppedItemLength;
    if (from_pool) {
        const auto pattern = std::find_if(project.patterns.begin(), project.patterns.end(),
                                          [&](const daw::BeatPattern& p) { return p.name == name; });
        if (pattern != project.patterns.end()) length = static_cast<float>(pattern->step_count) * kBeatsPerStep;
    }
    const float at = daw::find_free_start(project, track_id, at_least(beat, 0.0f), length);
    daw::add_clip(project, track_id, from_pool ? daw::ClipKind::Midi : daw::ClipKind::Audio, name, at, length, 0.0f,
                  std::nullopt);
}

}  // namespace zorvi
