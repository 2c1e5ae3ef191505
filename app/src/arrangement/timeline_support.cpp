/*
 * Finds project clips by the low 32 bits of their id, as the markup knows them, and rebuilds
 * single rows of the clip list from the project or with their current image.
 */
#include "arrangement/timeline_support.hpp"

#include "base/timeline_numbers.hpp"

#include <algorithm>
#include <iostream>

namespace zorvi {

const daw::Clip* find_clip_low32(const daw::Project& project, std::int32_t id)
{
    const auto it =
        std::find_if(project.clips.begin(), project.clips.end(), [&](const daw::Clip& c) { return low32(c.id) == id; });
    return it == project.clips.end() ? nullptr : &*it;
}

std::int32_t track_count(const daw::Project& project)
{
    // Held at the 32-bit maximum, so the cast can't come out negative.
    return static_cast<std::int32_t>(std::min<std::size_t>(project.tracks.size(), 0x7FFFFFFF));
}

// An id without a row changes nothing. When the project has no such clip, the caller's `before`
// row goes back instead.
void rewrite_row_from_project(ViewModels& models, const daw::Project& project, std::int32_t clip_id,
                              const ClipRow& before)
{
    ClipListModel& clips = models.clips;
    const std::optional<int> at = clips.find(clip_id);
    if (!at) return;
    const daw::Clip* clip = find_clip_low32(project, clip_id);
    if (!clip) {
        clips.replace(*at, before);
        return;
    }
    ClipRow row = clip_to_row(*clip, *models.images);
    row.selected = clips.row(*at).selected;  // the refused edit changed nothing, the selection included
    clips.replace(*at, row);
}

void show_current_image(ViewModels& models, std::uint64_t clip_id)
{
    const std::optional<int> at = models.clips.find(low32(clip_id));
    if (at) models.clips.replace(*at, row_with_current_image(models.clips.row(*at), *models.images));
}

std::ostream& log_stream(const TimelineContext& c) { return c.log ? *c.log : std::cerr; }

}  // namespace zorvi
