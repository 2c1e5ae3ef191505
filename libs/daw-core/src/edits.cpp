#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>
#include <daw/core/ids.hpp>

#include "clip_index.hpp"
#include "tolerance.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_set>

namespace daw {

namespace {

bool has_track(const Project& project, TrackId id)
{
    return std::any_of(project.tracks.begin(), project.tracks.end(), [&](const Track& t) { return t.id == id; });
}

bool all_finite(std::initializer_list<float> values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

bool notes_finite(const std::vector<Note>& notes)
{
    return std::all_of(notes.begin(), notes.end(), [](const Note& n) { return all_finite({n.start, n.length}); });
}

// Finite arguments can still add up to infinity (a huge cut plus an offset, two huge lengths glued): an edit
// whose result holds such a number is refused like one given it.
bool clip_finite(const Clip& clip)
{
    return all_finite({clip.start, clip.length, clip.start + clip.length, clip.source_offset, clip.fade_in,
                       clip.fade_out, clip.gain_db}) &&
           notes_finite(clip.notes);
}

// Fades never reach past the middle of the clip.
float half_length(float length) { return std::fmax(length * 0.5f, 0.0f); }

float clamp_fade(float fade, float length) { return std::fmin(half_length(length), std::fmax(0.0f, fade)); }

void record_clip_edit(Project& project, ChangeKind kind, Clip before, Clip after)
{
    record_change(project, ChangeRecord{.kind = kind, .first = std::move(before), .second = std::move(after)});
}

// Notes at or after `local_cut` (beats from the clip's start) leave `notes` and come back shifted to start
// from the cut.
std::vector<Note> take_notes_from(std::vector<Note>& notes, float local_cut)
{
    std::vector<Note> taken;
    for (const Note& note : notes) {
        if (note.start >= local_cut)
            taken.push_back({note.id, note.pitch, note.start - local_cut, note.length, note.velocity});
    }
    std::erase_if(notes, [&](const Note& note) { return note.start >= local_cut; });
    return taken;
}

// The second clip's notes, moved behind the first clip's and given ids after the first clip's largest. Past
// the id type's maximum the count wraps to 1 and skips every id already taken, so ids stay unique.
void append_glued_notes(std::vector<Note>& notes, const std::vector<Note>& more, float shift)
{
    constexpr std::int64_t kLastId = std::numeric_limits<std::int32_t>::max();
    std::unordered_set<std::int32_t> taken;
    std::int64_t next_id = 1;
    for (const Note& note : notes) {
        taken.insert(note.id);
        next_id = std::max<std::int64_t>(next_id, std::int64_t{note.id} + 1);
    }
    for (const Note& note : more) {
        if (next_id > kLastId) next_id = 1;
        while (taken.contains(static_cast<std::int32_t>(next_id))) next_id = next_id == kLastId ? 1 : next_id + 1;
        const auto id = static_cast<std::int32_t>(next_id++);
        taken.insert(id);
        notes.push_back({id, note.pitch, note.start + shift, note.length, note.velocity});
    }
}

// An audio clip glues only onto the next stretch of its own file; anything else would make the merged clip
// play audio that neither part played.
bool continues_source(const Clip& first, const Clip& second)
{
    if (first.kind != ClipKind::Audio) return true;
    return first.source_path == second.source_path &&
           std::fabs(second.source_offset - (first.source_offset + first.length)) <= kEdgeTolerance;
}

}  // namespace

const Clip* find_clip(const Project& project, ClipId id)
{
    const std::optional<std::size_t> at = clip_index::position_of(project, id);
    return at ? &project.clips[*at] : nullptr;
}

Clip* find_clip(Project& project, ClipId id)
{
    return const_cast<Clip*>(find_clip(static_cast<const Project&>(project), id));
}

TrackId add_track(Project& project, TrackKind kind, std::string name)
{
    Track track;
    track.name = std::move(name);
    track.id = next_track_id(project.tracks);
    track.kind = kind;
    track.color = track_color(track.id);
    project.tracks.push_back(track);
    const TrackId id = track.id;
    record_change(project, ChangeRecord{.kind = ChangeKind::TrackAdded, .track = std::move(track)});
    return id;
}

std::optional<ClipId> add_clip(Project& project, TrackId track_id, ClipKind kind, std::string name, float start,
                               float length, float source_offset, std::optional<std::string> source_path)
{
    if (!has_track(project, track_id) || !all_finite({start, length, source_offset})) return std::nullopt;
    if (!(length > kEdgeTolerance)) return std::nullopt;

    Clip clip;
    clip.name = std::move(name);
    clip.id = clip_index::next_id(project);
    clip.track_id = track_id;
    clip.start = std::fmax(start, 0.0f);
    clip.length = length;
    clip.source_offset = std::fmax(source_offset, 0.0f);
    clip.kind = kind;
    clip.color = source_path ? clip_color_for_path(*source_path) : clip_color_for_id(clip.id);
    clip.source_path = std::move(source_path);
    if (!clip_finite(clip)) return std::nullopt;
    clip_index::append(project, clip);
    const ClipId id = clip.id;
    record_change(project, ChangeRecord{.kind = ChangeKind::ClipAdded, .first = std::move(clip)});
    return id;
}

std::optional<ClipId> paste_clip(Project& project, const Clip& source, TrackId track_id, float start)
{
    if (!has_track(project, track_id) || !(source.length > kEdgeTolerance)) return std::nullopt;
    if (!all_finite({start, source.length, source.source_offset, source.fade_in, source.fade_out, source.gain_db}) ||
        !notes_finite(source.notes)) {
        return std::nullopt;
    }
    Clip clip = source;  // notes, colour and the custom-colour flag come along
    clip.id = clip_index::next_id(project);
    clip.track_id = track_id;
    clip.start = std::fmax(start, 0.0f);
    // A clipboard clip is outside data: it is held to the ranges every other edit keeps.
    clip.source_offset = std::fmax(clip.source_offset, 0.0f);
    clip.fade_in = clamp_fade(clip.fade_in, clip.length);
    clip.fade_out = clamp_fade(clip.fade_out, clip.length);
    clip.gain_db = std::min(std::max(clip.gain_db, kMinGainDb), kMaxGainDb);
    if (!clip_finite(clip)) return std::nullopt;
    clip_index::append(project, clip);
    const ClipId id = clip.id;
    record_change(project, ChangeRecord{.kind = ChangeKind::ClipAdded, .first = std::move(clip)});
    return id;
}

std::optional<ClipId> split_clip(Project& project, ClipId clip_id, float cut)
{
    const std::optional<std::size_t> at = clip_index::position_of(project, clip_id);
    if (!at || !std::isfinite(cut)) return std::nullopt;
    const Clip before = project.clips[*at];
    if (!(before.start + kEdgeTolerance < cut && cut < before.start + before.length - kEdgeTolerance))
        return std::nullopt;

    const float local_cut = cut - before.start;

    // Each part keeps the fade at its own outer edge; the cut itself gets none.
    Clip right = before;
    right.id = clip_index::next_id(project);
    right.start = cut;
    right.length = before.start + before.length - cut;
    right.source_offset = before.source_offset + local_cut;
    right.fade_in = 0.0f;
    right.fade_out = std::fmin(before.fade_out, half_length(right.length));

    Clip left = before;
    left.length = local_cut;
    left.fade_in = std::fmin(before.fade_in, half_length(left.length));
    left.fade_out = 0.0f;
    right.notes = take_notes_from(left.notes, local_cut);
    if (!clip_finite(right) || !clip_finite(left)) return std::nullopt;

    clip_index::replace(project, *at, left);
    clip_index::append(project, right);
    const ClipId right_id = right.id;
    record_change(
        project,
        ChangeRecord{.kind = ChangeKind::ClipSplit, .first = before, .second = left, .third = std::move(right)});
    return right_id;
}

bool delete_clip(Project& project, ClipId clip_id)
{
    const std::optional<std::size_t> at = clip_index::position_of(project, clip_id);
    if (!at) return false;
    Clip removed = project.clips[*at];
    clip_index::erase(project, *at);
    record_change(project, ChangeRecord{.kind = ChangeKind::ClipRemoved, .first = std::move(removed)});
    return true;
}

bool resize_clip(Project& project, ClipId clip_id, float start, float length)
{
    if (!(length > kEdgeTolerance) || !all_finite({start, length})) return false;
    const std::optional<std::size_t> at = clip_index::position_of(project, clip_id);
    if (!at) return false;

    const Clip before = project.clips[*at];
    // The right edge stays where the caller put it; the left edge stops at 0 and, for an audio clip, where
    // its file begins: going further would slide the audio along the timeline instead of revealing more.
    const float end = start + length;
    float new_start = std::fmax(start, 0.0f);
    if (before.kind == ClipKind::Audio) new_start = std::fmax(new_start, before.start - before.source_offset);
    Clip after = before;
    after.start = new_start;
    after.length = new_start == start ? length : end - new_start;
    after.source_offset = std::fmax(new_start - before.start + before.source_offset, 0.0f);
    // A shorter clip holds its fades to half its new length, as every other edit and paste do.
    after.fade_in = clamp_fade(before.fade_in, after.length);
    after.fade_out = clamp_fade(before.fade_out, after.length);
    if (!(after.length > kEdgeTolerance) || !std::isfinite(end) || !clip_finite(after)) return false;
    clip_index::replace(project, *at, after);
    record_clip_edit(project, ChangeKind::ClipResized, before, std::move(after));
    return true;
}

bool move_clip(Project& project, ClipId clip_id, TrackId track_id, float start)
{
    if (!has_track(project, track_id) || !std::isfinite(start)) return false;
    const std::optional<std::size_t> at = clip_index::position_of(project, clip_id);
    if (!at) return false;
    const Clip before = project.clips[*at];
    if (!std::isfinite(std::fmax(start, 0.0f) + before.length)) return false;
    Clip after = before;
    after.track_id = track_id;
    after.start = std::fmax(start, 0.0f);
    clip_index::replace(project, *at, after);
    record_clip_edit(project, ChangeKind::ClipMoved, before, std::move(after));
    return true;
}

std::optional<ClipId> glue_clip(Project& project, ClipId clip_id)
{
    const std::optional<std::size_t> first_at = clip_index::position_of(project, clip_id);
    if (!first_at) return std::nullopt;
    const Clip before = project.clips[*first_at];
    const float end = before.start + before.length;
    // The clip itself is never its own neighbour, however short it is next to the rounding of a far start. Of
    // several that qualify, the one listed first in the song.
    std::optional<std::size_t> second_at;
    if (const ClipIndex::TrackClips* track = clip_index::track_clips(project, before.track_id)) {
        const auto from = std::lower_bound(track->by_start.begin(), track->by_start.end(), end - 2 * kEdgeTolerance,
                                           [](const ClipIndex::Span& span, float start) { return span.start < start; });
        for (auto it = from; it != track->by_start.end() && !(it->start - end > kEdgeTolerance); ++it) {
            const std::optional<std::size_t> at = clip_index::position_of(project, it->id);
            if (!at || (second_at && *second_at < *at)) continue;
            const Clip& c = project.clips[*at];
            if (c.id != before.id && c.kind == before.kind && std::fabs(c.start - end) <= kEdgeTolerance &&
                continues_source(before, c)) {
                second_at = at;
            }
        }
    }
    if (!second_at) return std::nullopt;

    Clip second = project.clips[*second_at];
    Clip merged = before;
    merged.length = before.length + second.length;
    append_glued_notes(merged.notes, second.notes, before.length);
    if (!clip_finite(merged)) return std::nullopt;

    clip_index::replace(project, *first_at, merged);
    clip_index::erase(project, *second_at);
    const ClipId second_id = second.id;
    record_change(
        project,
        ChangeRecord{.kind = ChangeKind::ClipsGlued, .first = before, .second = merged, .third = std::move(second)});
    return second_id;
}

bool rename_clip(Project& project, ClipId clip_id, std::string name)
{
    Clip* clip = find_clip(project, clip_id);
    if (clip == nullptr) return false;
    const Clip before = *clip;
    clip->name = std::move(name);
    record_clip_edit(project, ChangeKind::ClipRenamed, before, *clip);
    return true;
}

bool set_clip_color(Project& project, ClipId clip_id, std::uint8_t color)
{
    Clip* clip = find_clip(project, clip_id);
    if (clip == nullptr) return false;
    const Clip before = *clip;
    clip->color = color;
    clip->color_custom = true;
    record_clip_edit(project, ChangeKind::ClipRecolored, before, *clip);
    return true;
}

bool set_clip_fades(Project& project, ClipId clip_id, float fade_in, float fade_out)
{
    if (!all_finite({fade_in, fade_out})) return false;
    Clip* clip = find_clip(project, clip_id);
    if (clip == nullptr) return false;
    const Clip before = *clip;
    clip->fade_in = clamp_fade(fade_in, clip->length);
    clip->fade_out = clamp_fade(fade_out, clip->length);
    record_clip_edit(project, ChangeKind::ClipFadesChanged, before, *clip);
    return true;
}

bool set_clip_gain(Project& project, ClipId clip_id, float gain_db)
{
    if (!std::isfinite(gain_db)) return false;
    Clip* clip = find_clip(project, clip_id);
    if (clip == nullptr) return false;
    const Clip before = *clip;
    clip->gain_db = std::min(std::max(gain_db, kMinGainDb), kMaxGainDb);
    record_clip_edit(project, ChangeKind::ClipGainChanged, before, *clip);
    return true;
}

bool set_clip_notes(Project& project, ClipId clip_id, std::vector<Note> notes)
{
    Clip* clip = find_clip(project, clip_id);
    if (clip == nullptr || clip->kind != ClipKind::Midi || !notes_finite(notes)) return false;
    const Clip before = *clip;
    clip->notes = std::move(notes);
    record_clip_edit(project, ChangeKind::ClipNotesChanged, before, *clip);
    return true;
}

}  // namespace daw
