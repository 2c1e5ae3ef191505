// Removing and quantising notes in a piano roll's note list.
#include <daw/midi/note.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace daw {
namespace {

// Every start here is off a one-beat grid, and the last lies before zero, so an unwanted quantise
// at division 4 would show on each note.
std::vector<Note> three_notes()
{
    return {{1, 60, 1.4f, 0.3f, 100}, {2, 62, 2.5f, 2.6f, 90}, {3, 64, -0.7f, 1.0f, 80}};
}

TEST(RemoveNotesById, RemovesListedNotesAndKeepsOrder)
{
    std::vector<Note> notes = three_notes();
    const std::vector<std::int32_t> ids = {2};
    remove_notes_by_id(notes, ids);
    EXPECT_EQ(notes, (std::vector<Note>{three_notes()[0], three_notes()[2]}));

    // Runs on the two notes left over: ids that match nothing must not remove anything.
    const std::vector<std::int32_t> unknown = {7, 8};
    remove_notes_by_id(notes, unknown);
    EXPECT_EQ(notes.size(), 2u);
}

// The shared id stands on both sides of another note, so stopping at the first match would leave
// one behind.
TEST(RemoveNotesById, RemovesEveryNoteSharingAnId)
{
    std::vector<Note> notes = {{5, 60, 0, 1, 1}, {6, 61, 0, 1, 1}, {5, 62, 0, 1, 1}};
    const std::vector<std::int32_t> ids = {5};
    remove_notes_by_id(notes, ids);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].id, 6);
}

TEST(QuantizeNotes, SnapsStartsAndLengthsToTheGrid)
{
    struct Case {
        std::int32_t division;
        float start, length, want_start, want_length;
    };
    // A step is 4 / division beats. For division 3 that is 4/3: start 1 is 0.75 steps and becomes
    // one, length 2 is 1.5 steps and becomes two.
    const Case cases[] = {
        {4, 1.4f, 0.3f, 1.0f, 1.0f},   // 0.3 rounds to nothing: one grid step
        {4, 2.5f, 2.6f, 3.0f, 3.0f},   // halves away from zero
        {4, -0.7f, 1.0f, 0.0f, 1.0f},  // never before the clip
        {4, 1.0f, 0.0f, 1.0f, 1.0f},   // no length: one grid step
        {4, 1.0f, -2.0f, 1.0f, 1.0f},    {8, 0.3f, 0.7f, 0.5f, 0.5f},
        {16, 0.13f, 0.2f, 0.25f, 0.25f}, {3, 1.0f, 2.0f, 4.0f / 3.0f, 4.0f / 3.0f * 2.0f},
    };
    for (const Case& c : cases) {
        std::vector<Note> notes = {{1, 60, c.start, c.length, 100}};
        // With the flag off the empty id list is ignored and the note still moves.
        quantize_notes(notes, c.division, false, {});
        EXPECT_FLOAT_EQ(notes[0].start, c.want_start) << "division " << c.division << " start " << c.start;
        EXPECT_FLOAT_EQ(notes[0].length, c.want_length) << "division " << c.division << " length " << c.length;
        EXPECT_EQ(notes[0].pitch, 60);
        EXPECT_EQ(notes[0].velocity, 100);
        EXPECT_EQ(notes[0].id, 1);
    }
}

TEST(QuantizeNotes, LeavesNotesAloneWithoutAPositiveDivision)
{
    // Neither value yields a usable step size, so the list must come back unchanged.
    for (const std::int32_t division : {0, -2}) {
        std::vector<Note> notes = three_notes();
        quantize_notes(notes, division, false, {});
        EXPECT_EQ(notes, three_notes()) << division;
    }
}

TEST(QuantizeNotes, WithTheFlagOnlyListedNotesMove)
{
    std::vector<Note> notes = three_notes();
    // With the flag on, an empty list means no notes, not all of them.
    quantize_notes(notes, 4, true, {});
    EXPECT_EQ(notes, three_notes());

    const std::vector<std::int32_t> ids = {2};
    quantize_notes(notes, 4, true, ids);
    std::vector<Note> expected = three_notes();
    // On the one-beat grid 2.5 and 2.6 both round to 3; the neighbours keep their uneven values.
    expected[1].start = 3.0f;
    expected[1].length = 3.0f;
    EXPECT_EQ(notes, expected);
}

}  // namespace
}  // namespace daw
