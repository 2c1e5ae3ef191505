// The note inspector's row (`PinnedNote` over the note list model): the pinned note's row alone, wherever
// it lies in the list, following the note's edits, its delete and its return, and none without a pin.
#include "pianoroll/note_list_model.hpp"
#include "pianoroll/pinned_note_model.hpp"

#include "support/qt_app.hpp"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <vector>

namespace zorvi {
namespace {

struct Pinned {
    Pinned()
    {
        test::qt_app();
        shown.setNotes(QVariant::fromValue<QObject*>(&notes));
    }
    // The rows shown: each one's id and start.
    std::vector<std::pair<int, float>> rows() const
    {
        std::vector<std::pair<int, float>> out;
        const QHash<int, QByteArray> names = shown.roleNames();
        for (int r = 0; r < shown.rowCount(); ++r) {
            const QModelIndex at = shown.index(r, 0);
            out.emplace_back(at.data(names.key("id")).toInt(), at.data(names.key("start")).toFloat());
        }
        return out;
    }
    NoteListModel notes;
    PinnedNoteModel shown;
    QAbstractItemModelTester tester{&shown, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

using Rows = std::vector<std::pair<int, float>>;

TEST(PinnedNote, ShowsThePinnedNotesRowAloneAndFollowsIt)
{
    Pinned p;
    std::vector<daw::Note> notes = {{1, 60, 0, 1, 100}, {2, 62, 4, 1, 100}, {3, 64, 8, 1, 100}};
    p.notes.publish(notes);
    EXPECT_EQ(p.rows(), Rows{}) << "nothing pinned";
    p.shown.setPinnedNote(3);
    EXPECT_EQ(p.rows(), (Rows{{3, 8}})) << "the last row";
    p.shown.setPinnedNote(2);
    EXPECT_EQ(p.rows(), (Rows{{2, 4}}));
    notes[1].start = 6;
    p.notes.publish(notes);
    EXPECT_EQ(p.rows(), (Rows{{2, 6}})) << "the note's edit";
    notes.erase(notes.begin() + 1);
    p.notes.publish(notes);
    EXPECT_EQ(p.rows(), Rows{}) << "the note deleted";
    notes.push_back({2, 62, 4, 1, 100});
    p.notes.publish(notes);
    EXPECT_EQ(p.rows(), (Rows{{2, 4}})) << "the note back (an undo)";
    p.shown.setPinnedNote(7);
    EXPECT_EQ(p.rows(), Rows{}) << "no note has the id";
    p.shown.setPinnedNote(-1);
    EXPECT_EQ(p.rows(), Rows{});
}

TEST(PinnedNote, AnythingButAListModelShowsNothing)
{
    Pinned p;
    p.shown.setPinnedNote(1);
    p.shown.setNotes(QVariantList{1, 2});
    EXPECT_EQ(p.shown.rowCount(), 0);
}

}  // namespace
}  // namespace zorvi
