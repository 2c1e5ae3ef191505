#pragma once
// Notes of a MIDI clip and the two list operations the piano roll applies to its own copy of them.
// Note positions are in beats from the start of the clip that holds them.

#include <cstdint>
#include <span>
#include <vector>

namespace daw {

struct Note {
    std::int32_t id = 0;        // unique within its note list
    std::int32_t pitch = 0;     // MIDI note number, 0 … 127
    float start = 0.0f;         // beats from the clip's start
    float length = 0.0f;        // beats
    std::int32_t velocity = 0;  // 0 … 127

    friend bool operator==(const Note&, const Note&) = default;
};

// Removes every note whose id is listed; the others keep their order.
void remove_notes_by_id(std::vector<Note>& notes, std::span<const std::int32_t> ids);

// Snaps starts and lengths to a grid of 4 / division beats (4 → one beat, 16 → a sixteenth), rounding halves
// away from zero. A length that rounds to nothing becomes one grid step. With only_listed set, only the notes
// whose id is in ids move. A division of 0 or less does nothing.
void quantize_notes(std::vector<Note>& notes, std::int32_t division, bool only_listed,
                    std::span<const std::int32_t> ids);

}  // namespace daw
