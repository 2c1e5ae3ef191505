#include "import/importer.hpp"
#include "import/shared_decode.hpp"

#include <daw/core/edits.hpp>
#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <iostream>

namespace zorvi {
namespace {

void log_not_decoded(const ImportTargets& targets, const std::string& name, const std::string& why)
{
    const std::string line = name + " não decodificou: " + why;
    std::cerr << "[import] " << line << '\n' << std::flush;
    if (targets.tell) targets.tell(line);
}

// The placed file's audio goes to the engine, which plays it from then on; answers the buffer it plays
// (its own when it had the file already), for the cache entry to share.
daw::SampleHandle hand_to_engine(const ImportTargets& targets, const std::string& path, daw::SampleHandle sample)
{
    if (!sample || !targets.clip_cache || !targets.clip_cache->hand_to_engine) return sample;
    return targets.clip_cache->hand_to_engine(path, std::move(sample));
}

// The cache road: the entry's file, already trimmed of its silence where it was decoded, placed at once.
bool place_cached(const ImportTargets& targets, const std::string& path, const ClipCacheEntry& entry, int track,
                  float beat, float tempo)
{
    // Refused as the worker road refuses it: a file without one complete frame, or without a rate.
    if (!entry.span) {
        log_not_decoded(targets, entry.name, "no complete frame of audio");
        return false;
    }
    const KeptSpan kept = kept_span_at(*entry.span, tempo);
    ClipPlacement placement;
    placement.name = entry.name;
    placement.length = kept.length;
    placement.source_offset = kept.source_offset;
    placement.source_path = path;
    placement.track = track;
    placement.beat = beat;
    // The clip's tiles are the kept span of the whole file's tiles the cache already holds: no pass over the
    // samples on the main thread.
    const float bpm = tempo_or_default(tempo);
    const auto rate = static_cast<float>(entry.span->sample_rate);
    const float span = std::max(static_cast<float>(entry.tiles->sample_count) / rate * bpm / 60.0f, 0.01f);
    placement.source = WaveformSource{entry.tiles, 0.0f, span};
    return place_clip(targets, std::move(placement)).has_value();
}

}  // namespace

void import_audio_file(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                       ImportContext& context)
{
    // One look into the cache: a miss, or an entry without tiles, takes the worker road. So does a file
    // asked for behind outstanding requests of its context (the other files of its drop), so that it is
    // placed after them; the finished decode the cache holds answers it at once.
    const ClipCacheEntry* found = clip_cache_find(*targets.clip_cache, path);
    if (!found || !found->tiles || !context.queue->empty()) {
        request_decode(path, track, beat, tempo, targets, context);
        return;
    }
    ClipCacheEntry entry = *found;  // placing runs the project's observers: the cache's own may move meanwhile
    if (!place_cached(targets, path, entry, track, beat, tempo)) return;
    entry.sample = hand_to_engine(targets, path, std::move(entry.sample));
    clip_cache_keep_placed(*targets.clip_cache, path, std::move(entry));
    // Whoever watches the store's imports settle is told by a drain, as after a worker's reply.
    if (context.tally && context.tally->settled) start_decode_drain_timer(context);
}

void request_decode(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                    ImportContext& context)
{
    std::string name = clip_name_of_path(path);
    const std::uint32_t engine_rate = targets.clip_cache ? targets.clip_cache->engine_rate : 0;
    request_clip_decode(context, path, tempo, engine_rate,
                        [targets, name = std::move(name), path, track, beat, tempo](ClipDecodeReply reply) {
                            place_decoded_clip(targets, name, path, track, beat, tempo, std::move(reply));
                        });
}

void place_decoded_clip(const ImportTargets& targets, const std::string& name, const std::string& path, int track,
                        float beat, float tempo, ClipDecodeReply reply)
{
    if (!reply) {
        log_not_decoded(targets, name, reply.error().message);
        return;
    }
    ClipCacheEntry entry = clip_cache_entry_of(path, *reply->file);
    if (!entry.tiles || !place_cached(targets, path, entry, track, beat, tempo)) return;
    // The file is kept like a prefetched one that was dropped: a second drop of it, or a copy of its clip,
    // finds it and decodes nothing.
    entry.sample = hand_to_engine(targets, path, std::move(entry.sample));
    if (targets.clip_cache) clip_cache_keep_placed(*targets.clip_cache, path, std::move(entry));
}

std::optional<daw::ClipId> place_clip(const ImportTargets& targets, ClipPlacement placement)
{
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
    const std::optional<daw::ClipId> id = daw::add_clip(project, *chosen, daw::ClipKind::Audio, placement.name, start,
                                                        length, placement.source_offset, placement.source_path);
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

bool is_supported_audio_file(std::string_view path)
{
    // The decoder's own rule, so what is offered here is what decodes.
    return daw::decodable_extension(daw::upper_extension(path));
}

}  // namespace zorvi
