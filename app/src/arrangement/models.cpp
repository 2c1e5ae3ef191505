/*
 * Keeps the view's clip rows and track lists in step with the project. fill_view_models loads a
 * whole project, and from then on the observer from make_view_observer passes each change record
 * to on_project_change. That first applies the record to the models, forwards or in reverse, and
 * then lengthens the visible arrangement if a clip now reaches further. Clip rows are looked up by
 * the low 32 bits of the clip id, while the three track lists are parallel and matched by
 * position.
 */
#include "arrangement/models.hpp"

#include "base/timeline_numbers.hpp"
#include "waveform/waveform_image_provider.hpp"

#include <daw/core/history.hpp>

#include <algorithm>
#include <cmath>

namespace zorvi {
namespace {

using daw::ChangeKind;

void replace_row(ViewModels& models, const daw::Clip& clip)
{
    // A clip without a row is skipped, not appended, so a replace step never creates rows.
    if (const auto at = models.clips.find(low32(clip.id))) models.clips.replace(*at, clip_to_row(clip, *models.images));
}

void remove_row(ClipListModel& clips, std::uint64_t clip_id)
{
    if (const auto at = clips.find(low32(clip_id))) clips.remove(*at);
}

void append_row(ViewModels& models, const daw::Clip& clip) { models.clips.append(clip_to_row(clip, *models.images)); }

void add_track_entries(ViewModels& models, const daw::Track& track)
{
    // The name, colour and kind lists must grow together, because one position in all three
    // describes one track.
    models.track_names.append_row({QString::fromStdString(track.name)});
    models.track_colors.append_row({static_cast<int>(track.color)});
    models.track_kinds.append_row({static_cast<int>(track.kind)});
}

void take_back_track(ViewModels& models, const daw::Track& track)
{
    const int track_id = low32(track.id);
    // The index stays put after a removal, since the next row has moved into that place; advancing
    // would skip it.
    for (int i = 0; i < models.clips.count();) {
        if (models.clips.row(i).track == track_id)
            models.clips.remove(i);
        else
            ++i;
    }
    // Taking the last entries is right only while the track being taken back is the last one,
    // which holds when additions are undone in reverse order.
    models.track_names.remove_last_row();
    models.track_colors.remove_last_row();
    models.track_kinds.remove_last_row();
}

float end_of(const daw::Clip& clip) { return clip.start + clip.length; }

}  // namespace

ClipRow clip_to_row(const daw::Clip& clip, const WaveformImages& images)
{
    ClipRow row;
    row.name = QString::fromStdString(clip.name);
    row.image = waveform_image_source(images, clip.id);
    row.start = clip.start;
    row.color = clip.color;
    row.fade_in = clip.fade_in;
    row.fade_out = clip.fade_out;
    row.gain_db = clip.gain_db;
    row.id = low32(clip.id);
    row.length = clip.length;
    row.track = low32(clip.track_id);
    row.is_midi = clip.kind == daw::ClipKind::Midi;
    // Selection is not part of daw::Clip, so a row built from a clip starts unselected.
    row.selected = false;
    return row;
}

ClipRow row_with_current_image(const ClipRow& row, const WaveformImages& images)
{
    ClipRow out = row;
    // Ids cross to the markup as 32-bit integers and come back widened with their sign.
    out.image = row.id < 0 ? QString() : waveform_image_source(images, static_cast<std::uint64_t>(row.id));
    return out;
}

void fill_view_models(ViewModels& models, const daw::Project& project)
{
    std::vector<ClipRow> rows;
    rows.reserve(project.clips.size());
    for (const daw::Clip& clip : project.clips) rows.push_back(clip_to_row(clip, *models.images));
    models.clips.reset(std::move(rows));

    QVariantList names;
    QVariantList colors;
    QVariantList kinds;
    for (const daw::Track& track : project.tracks) {
        names.append(QString::fromStdString(track.name));
        colors.append(static_cast<int>(track.color));
        kinds.append(static_cast<int>(track.kind));
    }
    models.track_names.assign_values(names);
    models.track_colors.assign_values(colors);
    models.track_kinds.assign_values(kinds);
}

int initial_bar_count(const daw::Project& project, int beats_per_bar)
{
    double end = 0;
    // The end starts at 0, so a project without clips still gets a valid count: bars_to_show(0, 4)
    // gives 32.
    for (const daw::Clip& clip : project.clips) end = std::max(end, static_cast<double>(end_of(clip)));
    return bars_to_show(end, beats_per_bar);
}

void sync_models_on_change(ViewModels& models, const daw::ChangeRecord& record, bool reverse)
{
    if (record.kind == ChangeKind::TrackAdded) {
        if (!record.track) return;
        if (reverse)
            take_back_track(models, *record.track);
        else
            add_track_entries(models, *record.track);
        // Track records end here and never reach the clip steps; take_back_track has already
        // dropped the track's clip rows.
        return;
    }
    ClipListModel& clips = models.clips;
    for (const daw::ClipStep& step : daw::clip_steps(record.kind, reverse)) {
        // Each step names, by pointer to member, which of the record's clip copies it works on. A
        // copy the record does not hold is skipped.
        const std::optional<daw::Clip>& copy = record.*step.copy;
        if (!copy) continue;
        switch (step.kind) {
        case daw::ClipStepKind::Replace: replace_row(models, *copy); break;
        case daw::ClipStepKind::Remove: remove_row(clips, copy->id); break;
        case daw::ClipStepKind::Append: append_row(models, *copy); break;
        }
    }
}

// Returns nothing for kinds of change that cannot push the arrangement's end outwards, which is
// different from an end at beat 0. The direction of the change is not known here, so moves and
// resizes count both copies: ends at 8 and 24 give 24 for undo and redo alike.
std::optional<double> furthest_clip_end(const daw::ChangeRecord& record)
{
    std::optional<double> end;
    const auto reach = [&end](const std::optional<daw::Clip>& clip) {
        if (!clip) return;
        const double e = end_of(*clip);  // summed in single precision, then widened
        end = end ? std::max(*end, e) : e;
    };
    switch (record.kind) {
    case ChangeKind::ClipAdded: reach(record.first); break;
    case ChangeKind::ClipSplit:
        reach(record.second);
        reach(record.third);
        break;
    case ChangeKind::ClipMoved:
    case ChangeKind::ClipResized:
        reach(record.first);
        reach(record.second);
        break;
    case ChangeKind::ClipsGlued:
        reach(record.first);
        reach(record.second);
        break;
    default: break;
    }
    return end;
}

// Rounds the end up to whole bars, adds 8 spare ones and never goes below 32. With 4 beats per
// bar, an end at beat 50 gives 13 + 8 = 21, so 32; an end at beat 98 gives 25 + 8 = 33.
int bars_to_show(double end, int beats_per_bar)
{
    if (beats_per_bar <= 0) return 32;  // no bars to count in; the arrangement's own minimum
    const std::int32_t bars = to_int_saturating(std::ceil(end / beats_per_bar));
    // Added in 64 bits, because a bar count already saturated at the 32-bit maximum would overflow
    // with 8 more.
    const std::int64_t shown = std::int64_t{bars} + 8;
    if (shown < 33) return 32;
    return static_cast<int>(std::min<std::int64_t>(shown, std::numeric_limits<std::int32_t>::max()));
}

void on_project_change(ViewModels& models, TimelineWindow* window, const daw::ChangeRecord& record, bool reverse)
{
    sync_models_on_change(models, record, reverse);
    const std::optional<double> end = furthest_clip_end(record);
    // The models are already updated by now, so a closed window only skips the bar count.
    if (!end || window == nullptr) return;
    const int bars = bars_to_show(*end, window->beats_per_bar());
    // The count only grows here: undoing a long move leaves the extra bars in place.
    if (bars > window->bar_count()) window->set_bar_count(bars);
}

daw::ProjectObserver make_view_observer(std::shared_ptr<ViewModels> models, std::weak_ptr<TimelineWindow> window)
{
    // The observer shares ownership of the models but holds the window weakly, so it does not
    // prolong the window's life; once that is gone, on_project_change receives null.
    return [models = std::move(models), window = std::move(window)](const daw::ChangeRecord& record, bool reverse) {
        const std::shared_ptr<TimelineWindow> shown = window.lock();
        on_project_change(*models, shown.get(), record, reverse);
    };
}

}  // namespace zorvi
