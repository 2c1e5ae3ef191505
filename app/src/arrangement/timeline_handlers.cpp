// The arrangement's simpler handlers: clip colour, name, move, fades and gain, the selection's removal,
// hit-testing, undo and redo, drawn MIDI clips, tracks, and the loop and metronome settings.
#include "arrangement/timeline.hpp"

#include "arrangement/timeline_support.hpp"
#include "base/timeline_numbers.hpp"
#include "playback/play_log.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <algorithm>
#include <mutex>
#include <ostream>
#include <vector>

namespace zorvi {
namespace {

constexpr float kMinimumDrawnLength = 0.25f;  // beats
constexpr int kPaletteSize = 20;

daw::TrackKind track_kind_for_key(const std::string& key)
{
    if (key == "AUDIO") return daw::TrackKind::Audio;
    if (key == "INSTRUMENT") return daw::TrackKind::Instrument;
    if (key == "DRUM") return daw::TrackKind::Drums;
    if (key == "FX") return daw::TrackKind::Fx;
    if (key == "BUS") return daw::TrackKind::Bus;
    if (key == "MASTER") return daw::TrackKind::Master;
    // Any other key, including an empty one, makes a MIDI track.
    return daw::TrackKind::Midi;
}

// The mixer's strips are one per track plus the master: after a step that adds a track or takes one
// back they are rebuilt, or the strips past the last track would act on the master's channel or none.
void tracks_changed(TimelineContext& c)
{
    if (c.refresh_mixer_views) c.refresh_mixer_views();
    if (c.fit_floating_mixers) c.fit_floating_mixers();
}

// Looks only at the newest record, the one the next undo or redo will take. An empty history has
// none and counts as no track change.
bool changes_tracks(const daw::ChangeHistory& history)
{
    return !history.empty() && history.back().kind == daw::ChangeKind::TrackAdded;
}

const char* track_kind_label(daw::TrackKind kind)
{
    switch (kind) {
    case daw::TrackKind::Audio: return "Audio";
    case daw::TrackKind::Midi: return "MIDI";
    case daw::TrackKind::Instrument: return "Instrument";
    case daw::TrackKind::Drums: return "Drums";
    case daw::TrackKind::Fx: return "FX";
    case daw::TrackKind::Bus: return "Bus";
    case daw::TrackKind::Master: return "Master";
    }
    return "MIDI";
}

}  // namespace

void handle_recolor_clip(TimelineContext& c, std::int32_t clip_id)
{
    std::uint8_t colour = 1;
    if (const daw::Clip* clip = find_clip_low32(*c.project, clip_id)) {
        // Steps to the next of the 20 palette colours and wraps: 19 goes to 0, and an
        // out-of-palette 42 goes to 43 % 20 = 3. The inner cast keeps the sum in a byte, so 255
        // becomes 0 first.
        colour = static_cast<std::uint8_t>(static_cast<std::uint8_t>(clip->color + 1) % kPaletteSize);
    }
    daw::set_clip_color(*c.project, widen_clip_id(clip_id), colour);
}

void handle_rename_clip(TimelineContext& c, std::int32_t clip_id, const std::string& name)
{
    daw::rename_clip(*c.project, widen_clip_id(clip_id), name);
}

void handle_clip_moved(TimelineContext& c, std::int32_t clip_id, std::int32_t track, float start)
{
    daw::Project& project = *c.project;
    const std::int32_t n = track_count(project);
    if (n == 0) return;
    // The clamped position is used below as the track id too, so this relies on ids matching
    // positions in the project's track list.
    const std::int32_t to_track = clamp_index(track, n);
    const float to_start = at_least(start, 0.0f);
    ClipListModel& clips = c.models->clips;
    const std::optional<int> at = clips.find(clip_id);
    if (!at) return;

    // The row moves at once, so the clip lands where its ghost was before the project answers.
    const ClipRow before = clips.row(*at);
    ClipRow shown = before;
    shown.track = to_track;
    shown.start = to_start;
    clips.replace(*at, shown);
    if (!daw::move_clip(project, widen_clip_id(clip_id), static_cast<daw::TrackId>(to_track), to_start)) {
        // The project refused the move, so the row must not keep the shape shown in advance; the
        // row saved before the change is passed along for this.
        rewrite_row_from_project(*c.models, project, clip_id, before);
    }
}

void handle_clip_fades_changed(TimelineContext& c, std::int32_t clip_id, float fade_in, float fade_out)
{
    daw::set_clip_fades(*c.project, widen_clip_id(clip_id), fade_in, fade_out);
}

void handle_clip_gain_changed(TimelineContext& c, std::int32_t clip_id, float gain_db)
{
    daw::set_clip_gain(*c.project, widen_clip_id(clip_id), gain_db);
}

// Deletes the union of the rows marked as selected and the window's single selected clip. With
// rows 3 and 7 marked, a window selection of 7 adds nothing, while 9 makes the list 3, 7, 9.
void handle_delete_selected_clips(TimelineContext& c)
{
    const std::shared_ptr<TimelineWindow> window = c.window.lock();
    if (!window) return;
    std::vector<std::int32_t> ids;
    // The ids are collected before anything is deleted, because each deletion can remove rows from
    // this same model through the project's observer.
    for (const ClipRow& row : c.models->clips.rows()) {
        if (row.selected) ids.push_back(row.id);
    }
    const int selected = window->selected_clip();
    if (selected >= 0 && std::find(ids.begin(), ids.end(), selected) == ids.end()) ids.push_back(selected);
    if (ids.empty()) return;
    // Cleared before the deletions, so the window does not point at a clip that is already gone.
    window->set_selected_clip(-1);
    for (const std::int32_t id : ids) daw::delete_clip(*c.project, widen_clip_id(id));
}

std::int32_t clip_at(const daw::Project& project, float track, float x, float scroll, float px_per_beat)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales, before the division.
    if (!(px_per_beat > 0)) return -1;
    const std::int32_t row = to_int_saturating(at_least(track, 0.0f));
    // Pixels to beats: x 150 with scroll 50 at 40 pixels per beat is beat 5.
    const float beat = at_least(x + scroll, 0.0f) / px_per_beat;
    for (const daw::Clip& clip : project.clips) {
        // The span includes its start but not its end, so where one clip ends at beat 5 and the
        // next starts there, beat 5 hits the second. If clips overlap, the first in project order
        // wins.
        if (clip.track_id == static_cast<daw::TrackId>(row) && clip.start <= beat && beat < clip.start + clip.length) {
            return low32(clip.id);
        }
    }
    return -1;
}

void handle_undo(TimelineContext& c)
{
    // Read before the undo, because afterwards the newest record in the list may be a different
    // one.
    const bool tracks = changes_tracks(c.project->undo_list);
    {
        EditingScope scope(*c.editing);
        daw::undo(*c.project);
    }
    // Runs after the editing scope has closed, so the mixer views are rebuilt outside it.
    if (tracks) tracks_changed(c);
}

void handle_redo(TimelineContext& c)
{
    const bool tracks = changes_tracks(c.project->redo_list);
    {
        EditingScope scope(*c.editing);
        daw::redo(*c.project);
    }
    if (tracks) tracks_changed(c);
}

void handle_add_midi_clip(TimelineContext& c, float start, std::int32_t track, float length)
{
    daw::Project& project = *c.project;
    const std::int32_t n = track_count(project);
    if (n == 0) return;
    const auto on_track = static_cast<daw::TrackId>(clamp_index(track, n));
    // The raised length is also the one used to look for free space, so a tiny 0.1-beat drag is
    // placed where its full 0.25 beats fit.
    const float drawn = at_least(length, kMinimumDrawnLength);
    const float at = daw::find_free_start(project, on_track, at_least(start, 0.0f), drawn);
    daw::add_clip(project, on_track, daw::ClipKind::Midi, "MIDI", at, drawn, 0.0f, std::nullopt);
}

void handle_add_track(TimelineContext& c, const std::string& key)
{
    const daw::TrackKind kind = track_kind_for_key(key);
    // The number is the track count before the addition plus one: "DRUM" in a project with three
    // tracks gives "Drums 4".
    std::string name = std::string(track_kind_label(kind)) + " " + std::to_string(c.project->tracks.size() + 1);
    // The record appends the name and the track's own colour to the models.
    daw::add_track(*c.project, kind, std::move(name));
    tracks_changed(c);
}

void handle_recolor_track(TimelineContext& c, std::int32_t track_index, std::int32_t color)
{
    daw::Project& project = *c.project;
    const std::int32_t n = track_count(project);
    if (n == 0) return;
    const std::int32_t index = clamp_index(track_index, n);
    const std::int32_t colour = std::clamp(color, 0, 255);
    const std::shared_ptr<TimelineWindow> window = c.window.lock();
    // With no window the value is negative, so the log shows it and the test for a selected clip
    // fails.
    const std::int32_t selected = window ? window->selected_clip() : -999;
    // A line for whoever debugs the colours: on the error stream only when ZORVI_LOG asks for it.
    if (c.log || play_log_enabled())
        log_stream(c) << "[RECOLOR] track_index=" << track_index << " -> idx=" << index << " color=" << colour
                      << " selected_clip=" << selected << '\n'
                      << std::flush;
    // A selected clip takes the colour alone; the track and its other clips keep theirs.
    if (window && selected >= 0) {
        daw::set_clip_color(project, widen_clip_id(selected), static_cast<std::uint8_t>(colour));
        return;
    }
    daw::Track& track = project.tracks[static_cast<std::size_t>(index)];
    track.color = static_cast<std::uint8_t>(colour);  // outside undo, like the import's track colour
    const daw::TrackId track_id = track.id;
    // The track's colour was written directly, with no change record for the observer to apply, so
    // the list entry is set by hand, provided the list has that row.
    if (index < c.models->track_colors.count()) c.models->track_colors.set_value(index, 0, colour);
    std::vector<daw::ClipId> on_track;
    for (const daw::Clip& clip : project.clips) {
        if (clip.track_id == track_id) on_track.push_back(clip.id);
    }
    // The edits run over collected ids, not inside the loop above, so that walk over project.clips
    // is finished before any edit touches the project.
    for (const daw::ClipId id : on_track) daw::set_clip_color(project, id, static_cast<std::uint8_t>(colour));
}

void handle_loop_region_changed(TimelineContext& c, float start_beat, float end_beat)
{
    const float start = at_least(start_beat, 0.0f);
    // The end stays past the start the loop really has: bounded by the clamped start, so a start dragged
    // below 0 still leaves a loop of at least 0.01 beat.
    const float end = at_least(end_beat, start + 0.01f);
    // Both ends are written under one lock, so code that takes the same mutex never sees a new
    // start with an old end.
    std::lock_guard lock(c.transport->mutex);
    daw::Transport& t = c.transport->state;
    const auto tpq = static_cast<float>(t.ticks_per_quarter);
    // One beat counts as one quarter note: at 480 ticks per quarter, a start at beat 4 becomes
    // tick 1920.
    t.loop_start_tick = to_ticks_saturating(start * tpq);
    t.loop_end_tick = to_ticks_saturating(end * tpq);
}

void handle_metronome_volume_changed(TimelineContext& c, float volume)
{
    std::lock_guard lock(c.transport->mutex);
    c.transport->state.metronome_volume = clamp_number(volume, 0.0f, 1.0f);
}

void handle_metronome_sound_changed(TimelineContext& c, std::int32_t sound)
{
    std::lock_guard lock(c.transport->mutex);
    // Clamping before the cast matters: -1 becomes 0, where a bare cast to a byte would give 255.
    c.transport->state.metronome_sound = static_cast<std::uint8_t>(std::clamp(sound, 0, 4));
}

}  // namespace zorvi
