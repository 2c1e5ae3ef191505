/*
 * Edits a note list in place, either dropping the notes with listed ids or snapping starts and
 * lengths to a beat grid. Ids are found by linear search, so the work grows with notes times ids.
 */
#include <daw/midi/note.hpp>

#include <algorithm>
#include <cmath>

namespace daw {

namespace {

bool listed(std::span<const std::int32_t> ids, std::int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void remove_notes_by_id(std::vector<Note>& notes, std::span<const std::int32_t> ids)
{
    std::erase_if(notes, [&](const Note& note) { return listed(ids, note.id); });
}

void quantize_notes(std::vector<Note>& notes, std::int32_t division, bool only_listed,
                    std::span<const std::int32_t> ids)
{
    if (division <= 0 || notes.empty()) return;
    const float grid = 4.0f / static_cast<float>(division);
    for (Note& note : notes) {
        if (only_listed && !listed(ids, note.id)) continue;
        // std::round rounds halves away from zero; fmax keeps a start that is not a number at 0.
        note.start = std::fmax(0.0f, std::round(note.start / grid) * grid);
        if (note.length <= 0.0f) {
            note.length = grid;
        } else {
            const float snapped = std::round(note.length / grid) * grid;
            // At division 16 the grid is 0.25: a length of 0.1 rounds to 0 steps and becomes 0.25,
            // while 0.4 rounds to 2 steps, 0.5.
            note.length = snapped < grid * 0.25f ? grid : snapped;
        }
    }
}

}  // namespace daw
