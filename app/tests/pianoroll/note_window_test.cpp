// The notes a piano roll's views make items for (`NoteWindow` over the note list model): those in or
// near the view and the pinned one, followed across edits, scrolls and zooms.
#include "pianoroll/note_window_model.hpp"
#include "pianoroll/note_list_model.hpp"

#include "support/qt_app.hpp"
#include "support/walk_seed.hpp"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zorvi {
namespace {

struct Window {
    Window() {
        test::qt_app();
        shown.setNotes(QVariant::fromValue<QObject*>(&notes));
    }
    std::vector<std::int32_t> ids() const {
        std::vector<std::int32_t> out;
        const int role = shown.roleNames().key("id");
        for (int r = 0; r < shown.rowCount(); ++r) out.push_back(shown.index(r, 0).data(role).toInt());
        return out;
    }
    NoteListModel notes;
    NoteWindowModel shown;
    QAbstractItemModelTester tester{&shown, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The area of the view: beats x … x + w across, pitches y … y + h up.
QRectF view(double x, double y, double w, double h) { return {x, y, w, h}; }

TEST(NoteWindow, ShowsTheNotesInOrNearTheViewAndThePinnedOne) {
    Window w;
    // One note a bar on pitch 60, and two far up and far down at beat 0.
    std::vector<daw::Note> notes;
    for (int bar = 0; bar < 64; ++bar) notes.push_back({bar + 1, 60, bar * 4.0f, 1.0f, 100});
    notes.push_back({100, 120, 0, 1, 100});
    notes.push_back({101, 5, 0, 1, 100});
    w.notes.publish(notes);
    EXPECT_EQ(w.ids(), std::vector<std::int32_t>{}) << "no area: no note";

    struct Case {
        const char* what;
        QRectF area;
        int pinned;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        // Beats 16 … 32 and half that again each side (8 … 40): bars 3 … 11; pitches 50 … 70 → 40 … 80.
        {"a view in the middle", view(16, 50, 16, 20), -1, {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"the pinned note far away", view(16, 50, 16, 20), 64, {3, 4, 5, 6, 7, 8, 9, 10, 11, 64}},
        {"a pinned note in view is shown once", view(16, 50, 16, 20), 5, {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // Pitches 118 … 124, and 115 … 127 with the margins.
        {"high up", view(0, 118, 2, 6), -1, {100}},
        {"between the rows of notes", view(0, 90, 2, 6), -1, {}},
        {"no area, the pinned note alone", view(0, 0, 0, 0), 101, {101}},
        {"no width", view(0, 0, 0, 128), -1, {}},
    };
    for (const Case& c : cases) {
        w.shown.setArea(QRectF());
        w.shown.setPinnedNote(c.pinned);
        w.shown.setArea(c.area);
        EXPECT_EQ(w.ids(), c.ids) << c.what;
    }
}

TEST(NoteWindow, KeepsItsAreaWhileTheViewStaysInsideAndFollowsTheNotesEdits) {
    Window w;
    std::vector<daw::Note> notes;
    for (int i = 0; i < 400; ++i) notes.push_back({i + 1, 60 + i % 5, (i / 5) * 0.25f, 0.25f, 100});  // beats 0 … 20
    w.notes.publish(notes);
    w.shown.setArea(view(0, 55, 4, 15));  // covered: beats −2 … 6, pitches 47.5 … 77.5
    const QRectF covered = w.shown.coveredArea();
    const std::size_t at_first = w.ids().size();
    EXPECT_EQ(at_first, 125u) << "beats 0 … 6: the notes starting up to beat 6";

    QSignalSpy inserted(&w.shown, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&w.shown, &QAbstractItemModel::rowsRemoved);
    w.shown.setArea(view(1, 56, 4, 15));  // a scroll step within the covered area
    EXPECT_EQ(w.shown.coveredArea(), covered);
    EXPECT_EQ(w.ids().size(), at_first);
    EXPECT_EQ(inserted.count() + removed.count(), 0) << "nothing comes or goes";

    w.shown.setArea(view(3, 56, 4, 15));  // past the covered area's right edge
    EXPECT_NE(w.shown.coveredArea(), covered);
    EXPECT_EQ(w.ids().front(), 16) << "beats 1 … 9: the notes that end before beat 1 went";
    EXPECT_GE(inserted.count(), 1);

    w.shown.setArea(view(3.5, 60, 1, 4));  // zoomed in within it: a quarter of its size or less
    EXPECT_EQ(w.shown.coveredArea(), view(3, 58, 2, 8));

    // A note moved into the view comes in, one moved out goes, the pinned one stays wherever it goes.
    notes[399].start = 3.5f;  // id 400, pitch 64
    notes[70].start = 18;     // id 71, beat 3.5 before
    notes[71].start = 18;     // id 72
    w.notes.publish(notes);
    w.shown.setPinnedNote(72);
    std::vector<std::int32_t> ids = w.ids();
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), 400)) << "moved in";
    EXPECT_FALSE(std::count(ids.begin(), ids.end(), 71)) << "moved out";
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), 72)) << "pinned";
    notes.erase(notes.begin() + 71);
    w.notes.publish(notes);
    ids = w.ids();
    EXPECT_FALSE(std::count(ids.begin(), ids.end(), 72)) << "the pinned note deleted";
}

// The rule the views rely on, whatever the walk: every note that meets the view has an item, and no
// other note but the pinned one lies more than three view sizes away from it. Replay a failing walk
// with ZORVI_SEED=<seed>.
TEST(NoteWindow, RandomWalkShowsEveryNoteInViewAndNoneFarFromIt) {
    const unsigned seed = test::walk_seed();
    SCOPED_TRACE("ZORVI_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Window w;
    std::vector<daw::Note> notes;
    int next_id = 1;
    const auto add = [&] {
        notes.push_back({next_id++, pick(128), static_cast<float>(pick(1024)) / 4.0f, static_cast<float>(pick(16)) / 4.0f, 100});
    };
    for (int i = 0; i < 300; ++i) add();
    w.notes.publish(notes);
    double beats = 12, pitches = 24, x = 0, y = 60;
    int pinned = -1;
    for (int step = 0; step < 400; ++step) {
        switch (pick(6)) {
        case 0: x = std::max(0.0, x + (pick(2) ? 0.4 : -0.4)); break;   // a wheel notch across
        case 1: y += pick(2) ? 1.5 : -1.5; break;                       // and up or down
        case 2: {                                                        // a zoom step
            const double f = pick(2) ? 0.9 : 1.1;
            beats *= f;
            pitches *= f;
            break;
        }
        case 3: x = pick(256); y = pick(128); break;                    // a jump
        case 4: pinned = pick(3) ? -1 : notes[static_cast<std::size_t>(pick(static_cast<int>(notes.size())))].id; break;
        default:                                                         // an edit: a move, an add, a delete
            if (pick(3) == 0) add();
            else if (pick(2) == 0 && notes.size() > 1) notes.erase(notes.begin() + pick(static_cast<int>(notes.size())));
            else notes[static_cast<std::size_t>(pick(static_cast<int>(notes.size())))].start = static_cast<float>(pick(1024)) / 4.0f;
            w.notes.publish(notes);
        }
        w.shown.setPinnedNote(pinned);
        w.shown.setArea(view(x, y, beats, pitches));
        const std::vector<std::int32_t> ids = w.ids();
        const auto shown = [&](std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        for (const daw::Note& n : notes) {
            const bool meets = n.start <= x + beats && n.start + n.length >= x && n.pitch + 1 >= y && n.pitch <= y + pitches;
            const bool far = n.start > x + 4 * beats || n.start + n.length < x - 3 * beats || n.pitch + 1 < y - 3 * pitches ||
                             n.pitch > y + 4 * pitches;
            if (meets || n.id == pinned) {
                EXPECT_TRUE(shown(n.id)) << "step " << step << " note " << n.id;
            } else if (far) {
                EXPECT_FALSE(shown(n.id)) << "step " << step << " note " << n.id;
            }
        }
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace zorvi
