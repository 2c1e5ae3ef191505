// The pool's pattern rows follow each new list of names row by row: a changed name is one changed row,
// patterns added or gone are rows added or removed at the end, and nothing else is told.
#include "clippool/pattern_name_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvi {
namespace {

TEST(PatternNameList, FollowsEachNewListRowByRow)
{
    PatternNameList list;
    // Every notice the list gives, in order: "+first-last", "-first-last", "~first-last".
    std::vector<std::string> told;
    // Appended piece by piece: GCC 12's -Wrestrict misreads "+" + … at Release.
    const auto notice = [](char kind, int first, int last) {
        std::string text(1, kind);
        text += std::to_string(first);
        text += '-';
        text += std::to_string(last);
        return text;
    };
    QObject::connect(&list, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int f, int l) { told.push_back(notice('+', f, l)); });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int f, int l) { told.push_back(notice('-', f, l)); });
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&](const QModelIndex& f, const QModelIndex& l) {
        told.push_back(notice('~', f.row(), l.row()));
    });
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { told.push_back("reset"); });
    const auto names = [&] {
        std::vector<std::string> out;
        for (int row = 0; row < list.rowCount(); ++row)
            out.push_back(list.data(list.index(row), list.roleNames().key("name")).toString().toStdString());
        return out;
    };

    struct Step {
        QVariant names;
        std::vector<std::string> rows, told;
    };
    const Step steps[] = {
        {QStringList{"A", "B"}, {"A", "B"}, {"+0-1"}},
        {QVariantList{"A", "B2", "C"}, {"A", "B2", "C"}, {"~1-1", "+2-2"}},
        {QStringList{"A", "B2", "C"}, {"A", "B2", "C"}, {}},
        {QStringList{"X", "B2"}, {"X", "B2"}, {"-2-2", "~0-0"}},
        {QVariant(), {}, {"-0-1"}},
    };
    for (const Step& step : steps) {
        told.clear();
        list.setNames(step.names);
        EXPECT_EQ(names(), step.rows);
        EXPECT_EQ(told, step.told);
        EXPECT_EQ(list.count(), static_cast<int>(step.rows.size()));
    }
}

}  // namespace
}  // namespace zorvi
