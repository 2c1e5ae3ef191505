/*
 * Keeps waveform tiles in step with clip edits and frees those nothing can bring back. An edit
 * record, applied or undone, selects the clip states that now hold, and the tiles of each are cut
 * again if its source span changed. Separately, a sweep drops the bindings of clips that neither
 * the project nor its undo and redo lists mention.
 */
#include "waveform/waveform_follow.hpp"

#include <unordered_set>

namespace zorvi {
namespace {

// The clip's tiles cut again from its source when its span (source offset, length) is no longer the one they show.
void recrop_clip_tiles(WaveformTileCache& cache, const std::optional<daw::Clip>& clip)
{
    // Empty record slots and non-audio clips end here, so callers may pass a slot without checking
    // it.
    if (!clip || clip->kind != daw::ClipKind::Audio) return;
    const WaveformTileCache::Binding* bound = waveform_source_of(cache, clip->id);
    if (!bound) return;
    // Moves, renames, colours, fades and gain leave the span alone.
    if (bound->source_offset == clip->source_offset && bound->length == clip->length) return;
    waveform_tiles_follow(cache, clip->id, clip->source_offset, clip->length);
}

}  // namespace

void follow_clip_edit(WaveformTileCache& cache, const daw::ChangeRecord& record, bool reverse)
{
    using Kind = daw::ChangeKind;
    if (record.kind == Kind::TrackAdded) return;
    if (!reverse) {
        switch (record.kind) {
        case Kind::ClipAdded: recrop_clip_tiles(cache, record.first); break;
        case Kind::ClipRemoved: break;
        case Kind::ClipSplit:
            // Sharing comes before the recrops because a clip without a binding is skipped there,
            // and the new right-hand clip would stay without tiles.
            if (record.first && record.third) waveform_tiles_share_source(cache, record.first->id, record.third->id);
            recrop_clip_tiles(cache, record.second);
            recrop_clip_tiles(cache, record.third);
            break;
        default: recrop_clip_tiles(cache, record.second); break;
        }
        return;
    }
    // Undone: the clips are as they were before the edit.
    switch (record.kind) {
    case Kind::ClipAdded: break;
    // Undoing a glue brings back two clips, held in first and third.
    case Kind::ClipsGlued:
        recrop_clip_tiles(cache, record.first);
        recrop_clip_tiles(cache, record.third);
        break;
    default: recrop_clip_tiles(cache, record.first); break;
    }
}

std::size_t release_unreachable_sources(WaveformTileCache& cache, const daw::Project& project)
{
    std::unordered_set<std::uint64_t> reachable;
    for (const daw::Clip& clip : project.clips) reachable.insert(clip.id);
    // Clips named in history count as reachable, since an undo or redo can put them back and needs
    // their tiles.
    for (const auto* list : {&project.undo_list, &project.redo_list}) {
        for (const daw::ChangeRecord& record : *list) {
            for (const auto* clip : {&record.first, &record.second, &record.third}) {
                if (*clip) reachable.insert((*clip)->id);
            }
        }
    }
    std::size_t released = 0;
    for (auto it = cache.bindings.begin(); it != cache.bindings.end();) {
        if (reachable.contains(it->first)) {
            ++it;
            continue;
        }
        waveform_tiles_remove(cache, it->first);
        // Erasing invalidates the iterator, so the walk goes on from the one returned.
        it = cache.bindings.erase(it);
        ++released;
    }
    return released;
}

}  // namespace zorvi
