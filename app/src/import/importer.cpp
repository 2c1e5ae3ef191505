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

}  // namespace

void import_audio_file(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                       ImportContext& context)
{
    // The clip cache answers a file it holds at once (a hovered or placed one), any other through the worker.
    clip_cache_request(targets.clip_cache, context, path, tempo,
                       [targets, path, track, beat, tempo](ClipDecodeReply reply) {
                           return place_decoded_clip(targets, path, track, beat, tempo, std::move(reply));
                       });
}

void request_decode(const std::string& path, int track, float beat, float tempo, const ImportTargets& targets,
                    ImportContext& context)
{
    clip_cache_request_decode(targets.clip_cache, context, path, tempo,
                              [targets, path, track, beat, tempo](ClipDecodeReply reply) {
                                  return place_decoded_clip(targets, path, track, beat, tempo, std::move(reply));
                              });
}

bool place_decoded_clip(const ImportTargets& targets, const std::string& path, int track, float beat, float tempo,
                        ClipDecodeReply reply)
{
    if (!reply) {
        log_not_decoded(targets, clip_name_of_path(path), reply.error().message);
        return false;
    }
    const DecodedFile& file = *reply->file;
    if (!file.tiles || !file.span) return false;
    ClipPlacement placement;
    placement.name = std::move(reply->name);
    placement.length = reply->length;
    placement.source_offset = reply->source_offset;
    placement.source_path = path;
    placement.track = track;
    placement.beat = beat;
    // The clip's tiles are the kept span of the whole file's tiles the decode made: no pass over the samples
    // on the main thread.
    const float bpm = tempo_or_default(tempo);
    const auto rate = static_cast<float>(file.span->sample_rate);
    const float span = std::max(static_cast<float>(file.tiles->sample_count) / rate * bpm / 60.0f, 0.01f);
    placement.source = WaveformSource{file.tiles, 0.0f, span};
    return place_clip(targets, std::move(placement)).has_value();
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
