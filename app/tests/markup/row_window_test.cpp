// The rows of a scrolled list that are made: those meeting the view or its margin, and the kept one;
// as the view moves, only the rows that leave and come are removed and inserted, so the rest keep their
// items.
#include "markup/row_window.hpp"

#include "support/qt_app.hpp"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <numeric>

namespace zorvi {
namespace {

// Both ends are included: run(7, 9) gives 7, 8, 9. `last` may be at most one below `first`, which
// gives an empty list; anything lower would turn the negative size into a huge one.
std::vector<int> run(int first, int last)
{
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

struct WindowCase {
    const char* name;
    int count;
    // All in one unit, with `top` measured from the start of the list.
    double row_height, top, height, margin;
    // -1 keeps no row.
    int keep;
    std::vector<int> rows;
};

TEST(RowsInWindow, AreTheRowsMeetingTheViewAndItsMarginAndTheKeptOne)
{
    // With the margin either side, the view from 640 to 940 widens to 576 to 1004: row 8 ends at
    // 576 and is out, row 15 starts at 960 and is in, row 16 starts at 1024 and is out. A kept row
    // appears once and in order, and is dropped if it lies past the list.
    const WindowCase cases[] = {
        {"at the top", 100, 64, 0, 300, 0, -1, run(0, 4)},
        {"a row ending at the top is out", 100, 64, 64, 300, 0, -1, run(1, 5)},
        {"a row starting at the bottom is out", 100, 64, 0, 320, 0, -1, run(0, 4)},
        {"the margin either side", 100, 64, 640, 300, 64, -1, run(9, 15)},
        {"the end of the list", 10, 64, 500, 300, 0, -1, run(7, 9)},
        {"fractional rows", 100, 25.6, 100, 50, 0, -1, run(3, 5)},
        {"kept far below", 100, 64, 0, 100, 0, 50, {0, 1, 50}},
        {"kept far above", 100, 64, 3200, 100, 0, 2, {2, 50, 51}},
        {"kept in view once", 100, 64, 0, 100, 0, 1, {0, 1}},
        {"kept past the list", 10, 64, 0, 100, 0, 10, {0, 1}},
        {"no rows", 0, 64, 0, 300, 64, 0, {}},
        {"no row height", 100, 0, 0, 300, 0, 3, {3}},
        {"scrolled past the list", 10, 64, 5000, 300, 0, -1, {}},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(rows_in_window(c.count, c.row_height, c.top, c.height, c.margin, c.keep), c.rows) << c.name;
}

// Finds the role by its name, as a QML delegate does, and returns the list rows in model order.
std::vector<int> shown(const RowWindowModel& model)
{
    std::vector<int> rows;
    const int role = model.roleNames().key(QByteArrayLiteral("listIndex"));
    for (int row = 0; row < model.rowCount(); ++row) rows.push_back(model.index(row).data(role).toInt());
    return rows;
}

struct MoveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(RowWindowModel&);
    std::vector<int> rows;
    int removed, inserted;  // rows that left and came
};

TEST(RowWindow, OnlyTheRowsThatLeaveOrComeAreRemovedOrInserted)
{
    test::qt_app();
    // Each case starts from rows 0 to 4. Zooming to a row height of 128 leaves rows 0 to 2 in the
    // 300 high view, so two rows go and none come.
    const MoveCase cases[] = {
        {"a row down", [](RowWindowModel& m) { m.setTop(64); }, run(1, 5), 1, 1},
        {"a screen down", [](RowWindowModel& m) { m.setTop(640); }, run(10, 14), 5, 5},
        {"a row kept far away", [](RowWindowModel& m) { m.setKeep(60); }, {0, 1, 2, 3, 4, 60}, 0, 1},
        {"the view taller", [](RowWindowModel& m) { m.setHeight(600); }, run(0, 9), 0, 5},
        {"rows zoomed in", [](RowWindowModel& m) { m.setRowHeight(128); }, run(0, 2), 2, 0},
        {"the list shortened", [](RowWindowModel& m) { m.setListCount(3); }, run(0, 2), 2, 0},
        {"the list emptied", [](RowWindowModel& m) { m.setListCount(0); }, {}, 5, 0},
    };
    for (const MoveCase& c : cases) {
        RowWindowModel model;
        // Checks the model's consistency at each change it signals and aborts the run on a
        // violation.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setListCount(100);
        model.setRowHeight(64);
        model.setHeight(300);
        ASSERT_EQ(shown(model), run(0, 4));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        int gone = 0, come = 0;
        // Connected after the setup, so the first rows are not counted. A signal's range includes
        // both ends, hence the added one.
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [&](const QModelIndex&, int first, int last) { gone += last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int last) { come += last - first + 1; });
        c.change(model);
        EXPECT_EQ(shown(model), c.rows) << c.name;
        EXPECT_EQ(gone, c.removed) << c.name;
        EXPECT_EQ(come, c.inserted) << c.name;
        // A reset would make the view rebuild every item, even though the final rows were right.
        EXPECT_EQ(reset.count(), 0) << c.name;
        EXPECT_EQ(model.count(), static_cast<int>(c.rows.size())) << c.name;
        // indexOf gives a list row's position among the rows made: with row 60 kept after rows 0
        // to 4, it is 5.
        for (std::size_t at = 0; at < c.rows.size(); ++at)
            EXPECT_EQ(model.indexOf(c.rows[at]), static_cast<int>(at)) << c.name;
        EXPECT_EQ(model.indexOf(99), -1) << c.name;
    }
}

}  // namespace
}  // namespace zorvi
