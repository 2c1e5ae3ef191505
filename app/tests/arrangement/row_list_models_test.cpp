// Every list the views show keeps the shell of RowListModel: `count` is the row count of a flat list (none under a
// parent), and get(row) gives the row's values under the list's role names, nothing outside the list.
#include "arrangement/clip_list_model.hpp"
#include "clippool/pattern_name_list.hpp"
#include "pianoroll/note_list_model.hpp"
#include "window/list_model.hpp"

#include "support/qt_app.hpp"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zorvi {
namespace {

// Runs the same checks over four list models through their shared RowListModel base. Each table
// entry pairs a name for failure messages with a factory; the loop builds the model, then compares
// get() with data() role by role. A further list needs only a table entry, as long as its factory
// yields exactly two rows.
struct FilledList {
    const char* name;
    std::function<std::unique_ptr<RowListModel>()> make;  // a list of two rows
};

TEST(RowListModels, GetGivesEveryRolesValueOfARowAndNothingOutsideTheList)
{
    test::qt_app();
    const FilledList lists[] = {
        {"ListModel",
         [] {
             auto list = std::make_unique<ListModel>(QList<QByteArray>{"name", "color"});
             list->assign_rows({{"Kick", 3}, {"Snare", 5}});
             return list;
         }},
        {"ClipListModel",
         [] {
             auto list = std::make_unique<ClipListModel>();
             list->append(ClipRow{.name = "a", .image = {}, .start = 1, .id = 7, .length = 2});
             list->append(ClipRow{.name = "b", .image = {}, .start = 4, .id = 9, .length = 1, .track = 2});
             return list;
         }},
        {"NoteListModel",
         [] {
             auto list = std::make_unique<NoteListModel>();
             list->publish({daw::Note{.id = 1, .pitch = 60, .start = 0, .length = 1, .velocity = 90},
                            daw::Note{.id = 2, .pitch = 64, .start = 2, .length = 0.5, .velocity = 70}});
             return list;
         }},
        {"PatternNameList",
         [] {
             auto list = std::make_unique<PatternNameList>();
             list->setNames(QStringList{"Pattern 1", "Pattern 2"});
             return list;
         }},
    };
    for (const FilledList& l : lists) {
        SCOPED_TRACE(l.name);
        // The list is built inside the loop and dies at the end of the pass, so no model shares
        // state with the next one.
        const std::unique_ptr<RowListModel> list = l.make();
        // The row loop below relies on rows 0 and 1 existing. A failure here ends the whole test,
        // so later lists in the table go unchecked.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->rowCount(), 2);
        EXPECT_EQ(list->rowCount(list->index(0)), 0) << "a flat list: no rows under a row";
        const QHash<int, QByteArray> roles = list->roleNames();
        for (int row = 0; row < 2; ++row) {
            const QVariantMap got = list->get(row).toMap();
            // Equal sizes rule out extra keys. They also matter because value() gives an invalid
            // QVariant for a missing key, which could match an invalid data() result and hide the
            // gap.
            ASSERT_EQ(got.size(), roles.size()) << "row " << row;
            for (auto it = roles.begin(); it != roles.end(); ++it)
                EXPECT_EQ(got.value(QString::fromUtf8(it.value())), list->data(list->index(row), it.key()))
                    << "row " << row << ", " << it.value().constData();
        }
        // With two rows the valid range is 0 to 1, so -1 and 2 are the nearest misses on either
        // side.
        EXPECT_FALSE(list->get(-1).isValid());
        EXPECT_FALSE(list->get(2).isValid());
    }
}

}  // namespace
}  // namespace zorvi
