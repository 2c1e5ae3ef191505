// The list model the views show: row-wise replacement, values by role, under Qt's model tester.
#include "list_model.hpp"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

// QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so all three
// are static. Every test calls this first; the instance is made once, as Qt allows a single one
// per process.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "list_model_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

TEST(ListModel, ReplacesOnlyWhatChanged) {
    app();
    ListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.assign_values({1, 2, 3});
    // The spies are made after the first assignment, so their counts start from a model that
    // already holds three rows.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // From {1, 2, 3} to {1, 5, 3, 4}, row 1 differs and row 3 is new: one dataChanged, one
    // rowsInserted.
    model.assign_values({1, 5, 3, 4});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(inserted.count(), 1);
    model.assign_values({1, 5});
    EXPECT_EQ(removed.count(), 1);
    model.assign_values({1, 5});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.get(1), 5);
    // Two rows are left, so row 2 is past the end and gives an invalid QVariant.
    EXPECT_FALSE(model.get(2).isValid());
}

TEST(ListModel, RowsOfRolesAndSingleValues) {
    app();
    ListModel model({"id", "name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.assign_rows({{7, "kick"}, {8, "snare"}});
    // Roles count up from Qt::UserRole in the constructor's order: "id" is +0, "name" +1.
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "name");
    EXPECT_EQ(model.data(model.index(1), Qt::UserRole + 1), "snare");
    EXPECT_EQ(model.get(0).toMap().value("id"), 7);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.set_value(1, 1, "clap");
    model.set_value(1, 1, "clap");  // unchanged: no notice
    model.set_value(5, 0, 1);       // no such row
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.value(1, 1), "clap");
}

}  // namespace
}  // namespace zorvi
