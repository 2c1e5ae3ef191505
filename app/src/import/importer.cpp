#include "import/importer.hpp"

#include <daw/core/edits.hpp>
#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <iostream>

namespace zorvi {
namespace {

void log_not_decoded(const std::string& name) { std::cerr << "[import] " << name << " não decodificou\n" << std::flush; }

// The cache road: the entry's file trimmed of its silence, placed at once.
void place_cached(const ImportTargets& targets, const std::string& path, const ClipCacheEntry& entry, int track,
                  float beat, float tempo) {
    // Refused as the worker road refuses it: a file without one complete frame, or without a rate.
    const std::optional<KeptSpan> kept = kept_span_of(*entry.audio, tempo);
    if (!kept) {
        log_not_decoded(entry.name);
        return;
    }
    ClipPlacement placement;
    placement.name = entry.name;
    placement.length = kept->length;
    placement.source_offset = kept->source_offset;
    placement.source_path = path;
    placement.track = track;
    placement.beat = beat;
    // The clip's tiles are the kept span of the whole file's tiles, which the cache already holds: no pass
    // over the samples on the main thread.
    const float whole_beats = std::max(entry.duration * tempo_or_default(tempo) / 60.0f, 0.01f);
    placement.source = WaveformSource{entry.tiles, 0.0, whole_beats};
    place_clip(targets, std::move(placement));
}

}  // namespace

void import_audio_file(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                       ImportContext& context) {
    // One look into the cache: a miss, or an entry without audio, takes the worker road.
    const std::optional<ClipCacheEntry> entry = clip_cache_get(*targets.clip_cache, path);
    if (!entry || !entry->audio || !entry->tiles) {
        request_decode(path, track, beat, tempo, targets, context);
        return;
    }
    place_cached(targets, path, *entry, track, beat, tempo);
}

void request_decode(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                    ImportContext& context) {
    std::string name = clip_name_of_path(path);
    request_clip_decode(context, path, tempo,
                        [targets, name = std::move(name), path, track, beat](std::optional<DecodeResult> reply) {
                            place_decoded_clip(targets, name, path, track, beat, std::move(reply));
                        });
}

void place_decoded_clip(const ImportTargets& targets, const std::string& name, const std::string& path, int track,
                        float beat, std::optional<DecodeResult> reply) {
    if (!reply) {
        log_not_decoded(name);
        return;
    }
    ClipPlacement placement;
    placement.name = std::move(reply->name);
    placement.length = reply->length;
    placement.source_offset = reply->source_offset;
    placement.source = WaveformSource{std::make_shared<const WaveformTiles>(std::move(reply->tiles)),
                                      reply->source_offset, reply->length};
    placement.source_path = path;
    placement.track = track;
    placement.beat = beat;
    place_clip(targets, std::move(placement));
}

std::optional<daw::ClipId> place_clip(const ImportTargets& targets, ClipPlacement placement) {
    daw::Project& project = *targets.project;
    const daw::TrackId wanted = placement.track < 0 ? 0 : static_cast<daw::TrackId>(placement.track);
    const float beat = placement.beat > 0 ? placement.beat : 0.0f;
    const float length = placement.length;

    std::optional<daw::TrackId> chosen = daw::any_track_has_room(project, wanted, beat, length);
    if (!chosen) {
        const bool exists = std::any_of(project.tracks.begin(), project.tracks.end(),
                                        [&](const daw::Track& t) { return t.id == wanted; });
        if (!exists) return std::nullopt;
        chosen = wanted;  // every Audio and MIDI track is busy then: the dropped track, whatever its kind
    }
    const float start = daw::find_free_start(project, *chosen, beat, length);
    const std::optional<daw::ClipId> id =
        daw::add_clip(project, *chosen, daw::ClipKind::Audio, placement.name, start, length, placement.source_offset,
                      placement.source_path);
    if (!id) return std::nullopt;

    // The track takes the clip's colour directly: not an edit of its own, not on the undo list.
    const daw::Clip* clip = daw::find_clip(project, *id);
    const auto track = std::find_if(project.tracks.begin(), project.tracks.end(),
                                    [&](const daw::Track& t) { return t.id == *chosen; });
    if (clip && track != project.tracks.end()) {
        track->color = clip->color;
        if (targets.track_colour_changed) {
            targets.track_colour_changed(static_cast<std::size_t>(track - project.tracks.begin()), clip->color);
        }
    }

    if (placement.source.tiles && !placement.source.tiles->empty()) {
        waveform_tiles_bind(*targets.tiles, *id, std::move(placement.source), placement.source_offset, length);
    }
    if (targets.clip_placed) targets.clip_placed(*id);
    return id;
}

bool is_supported_audio_file(std::string_view path) {
    // The decoder's own rule, so what is offered here is what decodes.
    return daw::decodable_extension(daw::upper_extension(path));
}

}  // namespace zorvi
