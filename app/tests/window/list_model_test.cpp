// The list model the views show: row-wise replacement, values by role, under Qt's model tester.
#include "window/list_model.hpp"

#include "support/qt_app.hpp"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(ListModel, ReplacesOnlyWhatChanged)
{
    test::qt_app();
    ListModel model;
    // In fatal mode the tester aborts at the first breach of the item model contract, so each
    // change below is also checked for correct row signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.assign_values({1, 2, 3});
    // The spies are attached after the first fill, so its insertions do not enter the counts.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Against {1, 2, 3} only row 1 differs, giving one dataChanged, and the extra 4 is one
    // insertion at the end.
    model.assign_values({1, 5, 3, 4});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(inserted.count(), 1);
    // Rows 2 and 3 go in a single removal; the two rows that stay are equal, so dataChanged
    // remains at 1.
    model.assign_values({1, 5});
    EXPECT_EQ(removed.count(), 1);
    model.assign_values({1, 5});
    EXPECT_EQ(changed.count(), 1);
    // A reset would make views rebuild all their delegates, so none may occur.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.get(1), 5);
    EXPECT_FALSE(model.get(2).isValid());
}

TEST(ListModel, RowsOfRolesAndSingleValues)
{
    test::qt_app();
    ListModel model({"id", "name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.assign_rows({{7, "kick"}, {8, "snare"}});
    // Roles are numbered from Qt::UserRole in the order of the names: "id" is UserRole and "name"
    // is UserRole + 1.
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "name");
    EXPECT_EQ(model.data(model.index(1), Qt::UserRole + 1), "snare");
    EXPECT_EQ(model.get(0).toMap().value("id"), 7);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The arguments are the row, the index of the role within the row, and the value.
    model.set_value(1, 1, "clap");
    model.set_value(1, 1, "clap");  // unchanged: no notice
    model.set_value(5, 0, 1);       // no such row
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.value(1, 1), "clap");
}

TEST(ListModel, APlainListGrowsAndShrinksAtTheEndAndAnswersUnderTheDisplayRole)
{
    test::qt_app();
    ListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy counted(&model, &ListModel::countChanged);
    model.append_row({"Track 1"});
    model.append_row({"Track 2"});
    EXPECT_EQ(model.count(), 2);
    // The markup's list helpers read a C++ list's rows under the display role.
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole), "Track 2");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.set_value(1, 0, "Bass");
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged lists the roles that changed; a view bound to the display
    // role relies on finding it there.
    EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().contains(Qt::DisplayRole));
    model.remove_last_row();
    model.remove_last_row();
    model.remove_last_row();  // nothing left to remove
    EXPECT_EQ(model.count(), 0);
    // Two appends and two removals make four; the third removal finds an empty list and must not
    // signal.
    EXPECT_EQ(counted.count(), 4);

    ListModel rows({"id", "name"});
    rows.append_row({7, "kick"});
    EXPECT_FALSE(rows.data(rows.index(0), Qt::DisplayRole).isValid()) << "rows of roles have no display value";
}

}  // namespace
}  // namespace zorvi
