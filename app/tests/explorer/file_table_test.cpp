// The file table over the explorer's own list model, as the window shows it: a listing of any size
// makes only the rows in sight, a scrolled list reuses them, a new listing starts at the top with
// nothing selected, and the rows' icons are read and painted once for all of them.
#include "explorer/explorer_rows_model.hpp"
#include "markup/tinted_svg.hpp"
#include "support/qt_app.hpp"
#include "window/window_engine.hpp"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zorvi {
namespace {

constexpr char kWindow[] = R"(
import QtQuick
import Zorvi
Window {
    width: 300
    height: 666
    visible: true
    FileTable { objectName: "table"; width: 300; height: 666 }
}
)";

// An entry of a made-up listing, as the explorer's thread writes one.
void add_entry(ExplorerListing& listing, const std::string& name, std::uint64_t size,
               std::optional<std::int64_t> modified, bool is_dir = false)
{
    ExplorerItem item;
    item.name_at = listing.names.size();
    item.name_size = name.size();
    item.key_at = listing.keys.size();
    item.key_size = name.size();
    item.size = size;
    item.modified = modified.value_or(0);
    item.dated = modified.has_value();
    item.is_dir = is_dir;
    listing.names += name;
    listing.keys += name;
    listing.items.push_back(item);
}

std::shared_ptr<const ExplorerListing> listing_of(int files, const std::string& stem, bool examined = true)
{
    auto listing = std::make_shared<ExplorerListing>();
    listing->folder = "/takes";
    for (int i = 0; i < files; ++i)
        add_entry(*listing, stem + " " + std::to_string(i) + ".wav", examined ? static_cast<std::uint64_t>(i) : 0,
                  examined ? std::optional<std::int64_t>(1'709'647'620) : std::nullopt);
    return listing;
}

ExplorerRows all_of(std::shared_ptr<const ExplorerListing> listing)
{
    std::vector<std::uint32_t> shown = rows_matching(*listing, "");
    return {std::move(listing), std::move(shown)};
}

struct TableRig {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;
    QQuickItem* table = nullptr;
    QQuickItem* list = nullptr;
    ExplorerRowsModel model;

    TableRig()
    {
        test::qt_app();
        engine = make_window_engine();
        QQmlComponent component(engine.get());
        component.setData(kWindow, QUrl::fromLocalFile(QStringLiteral("/zorvi-tests/FileTableWindow.qml")));
        window.reset(component.create());
        if (!window) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        table = window->findChild<QQuickItem*>(QStringLiteral("table"));
        list = table ? table->findChild<QQuickItem*>(QStringLiteral("listView")) : nullptr;
        if (table) table->setProperty("entries", QVariant::fromValue<QObject*>(&model));
    }

    // The rows that exist now, by the index each shows.
    std::vector<int> made_rows() const
    {
        std::vector<int> indexes;
        const auto content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* child : content->childItems())
            if (child->property("model").isValid() && child->isVisible())
                indexes.push_back(child->property("index").toInt());
        return indexes;
    }
    QQuickItem* row(int index) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }
    bool shows(int index) const
    {
        return test::wait_until([&] { return row(index) != nullptr; });
    }
};

TEST(FileTable, AListingOfAnySizeMakesOnlyTheRowsInSight)
{
    TableRig rig;
    ASSERT_TRUE(rig.list);
    QAbstractItemModelTester tester(&rig.model, QAbstractItemModelTester::FailureReportingMode::Warning);
    rig.model.assign(all_of(listing_of(20'000, "take")));
    ASSERT_TRUE(rig.shows(0));
    EXPECT_EQ(rig.table->property("rowCount").toInt(), 20'000);
    // A list 600 high shows 21 rows of 29 px; the view may keep a few more ready beside them.
    EXPECT_LE(rig.made_rows().size(), 40u);
    EXPECT_EQ(rig.row(3)->property("y").toReal(), 87);
    EXPECT_EQ(rig.row(3)->property("name").toString(), QStringLiteral("take 3.wav"));

    rig.list->setProperty("contentY", 29.0 * 19'990);
    ASSERT_TRUE(rig.shows(19'999));
    EXPECT_EQ(rig.row(19'999)->property("name").toString(), QStringLiteral("take 19999.wav"));
    EXPECT_LE(rig.made_rows().size(), 40u) << "rows scrolled away are reused, not added";
}

TEST(FileTable, ANewListingStartsAtTheTopWithNothingSelected)
{
    TableRig rig;
    ASSERT_TRUE(rig.list);
    rig.model.assign(all_of(listing_of(500, "take")));
    rig.list->setProperty("contentY", 29.0 * 300);
    ASSERT_TRUE(rig.shows(310));
    rig.table->setProperty("selectedIndex", 305);
    rig.model.assign(all_of(listing_of(400, "loop")));
    EXPECT_EQ(rig.list->property("contentY").toReal(), 0);
    EXPECT_EQ(rig.table->property("selectedIndex").toInt(), -1);
    ASSERT_TRUE(rig.shows(0));
    EXPECT_EQ(rig.row(0)->property("name").toString(), QStringLiteral("loop 0.wav"));
}

// The first row that shows at the top of the list, and the last that shows whole at its foot.
struct InSight {
    int first = -1;
    int last = -1;
};

// A search typed after scrolling down: the rows it keeps show from the top of the list, and once it is
// cleared every row is reached by the wheel alone, up to the first and down to the last. (Rows went at
// the end while the view stood far down: the list kept its place past them and showed nothing, and a
// wheel bounded at 0 never reached the rows that had moved above it.)
TEST(FileTable, ASearchAfterScrollingShowsItsRowsFromTheTopAndTheWheelReachesEveryRow)
{
    const struct {
        const char* name;
        double scrolled_to;               // the row at the top before the search
        std::vector<std::uint32_t> kept;  // what the search keeps of the 200 rows
    } cases[] = {
        {"scrolled to row 150, three kept", 150, {12, 120, 199}},
        {"scrolled to the end, forty kept", 200,
         [] {
             std::vector<std::uint32_t> v;
             for (std::uint32_t i = 0; i < 40; ++i) v.push_back(i * 5);
             return v;
         }()},
        {"scrolled to row 90, none kept", 90, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableRig rig;
        ASSERT_TRUE(rig.list);
        auto& window = *qobject_cast<QQuickWindow*>(rig.window.get());
        const auto listing = listing_of(200, "take");
        const auto in_sight = [&] {
            InSight seen;
            const double top = rig.list->property("contentY").toReal();
            const double height = rig.list->height();
            for (const int index : rig.made_rows()) {
                const QQuickItem* row = rig.row(index);
                if (!row) continue;
                if (row->y() >= top - 0.5 && row->y() < top + height && (seen.first < 0 || index < seen.first))
                    seen.first = index;
                if (row->y() + row->height() <= top + height + 0.5 && row->y() >= top - 0.5 && index > seen.last)
                    seen.last = index;
            }
            return seen;
        };
        // Notches of the wheel over the middle of the list until it moves no more.
        const auto wheel_all_the_way = [&](int notch) {
            for (int turns = 0; turns < 400; ++turns) {
                const double before = rig.list->property("contentY").toReal();
                const QPointF at = rig.list->mapToScene({rig.list->width() / 2, rig.list->height() / 2});
                QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(&window, &event);
                QCoreApplication::processEvents();
                if (rig.list->property("contentY").toReal() == before) return;
            }
            ADD_FAILURE() << "the wheel never stopped";
        };

        rig.model.assign(all_of(listing));
        ASSERT_TRUE(rig.shows(0));
        wheel_all_the_way(-120);
        QMetaObject::invokeMethod(rig.list, "positionViewAtIndex",
                                  Q_ARG(int, static_cast<int>(std::min(c.scrolled_to, 199.0))),
                                  Q_ARG(int, 1 /* ListView.Beginning */));
        ASSERT_TRUE(test::wait_until([&] { return in_sight().first >= 0; }));

        rig.model.assign({listing, c.kept});
        if (!c.kept.empty()) {
            ASSERT_TRUE(test::wait_until([&] { return in_sight().first == 0; }))
                << "first in sight: " << in_sight().first;
            EXPECT_EQ(rig.row(0)->property("name").toString(),
                      QString::fromStdString("take " + std::to_string(c.kept[0]) + ".wav"));
            wheel_all_the_way(120);
            EXPECT_EQ(in_sight().first, 0) << "the wheel up finds nothing above the first row";
        }

        rig.model.assign(all_of(listing));
        ASSERT_TRUE(test::wait_until([&] { return in_sight().first == 0; })) << "first in sight: " << in_sight().first;
        wheel_all_the_way(-120);
        EXPECT_EQ(in_sight().last, 199) << "the wheel down reaches the last row";
        wheel_all_the_way(120);
        EXPECT_EQ(in_sight().first, 0) << "and the wheel up the first";
    }
}

// A large folder's sizes and dates arrive after its names: the rows keep their places, the one
// selected stays selected, and the size column fills in.
TEST(FileTable, SizesAndDatesComingLaterKeepThePlaceAndTheSelection)
{
    TableRig rig;
    ASSERT_TRUE(rig.list);
    rig.model.assign(all_of(listing_of(500, "take", false)));
    rig.list->setProperty("contentY", 29.0 * 300);
    ASSERT_TRUE(rig.shows(305));
    rig.table->setProperty("selectedIndex", 305);
    const auto size_text = [&] {
        return rig.row(305)->findChild<QObject*>(QStringLiteral("sizeColumn"))->property("text");
    };
    EXPECT_EQ(size_text().toString(), QStringLiteral("\u2014"));
    rig.model.assign_examined(listing_of(500, "take"));
    EXPECT_EQ(rig.list->property("contentY").toReal(), 29.0 * 300);
    EXPECT_EQ(rig.table->property("selectedIndex").toInt(), 305);
    ASSERT_TRUE(test::wait_until([&] { return size_text().toString() == QStringLiteral("305 B"); }))
        << size_text().toString().toStdString();
    EXPECT_TRUE(rig.row(305)->property("selected").toBool());
}

// The rest of a folder whose first rows are shown comes in between them, a run at a time: the model ends
// with the whole listing's rows, the view keeps its place and the row selected stays the entry selected;
// rows that do not hold the ones shown replace them.
TEST(FileTable, TheRestOfAFolderComesInBetweenItsFirstRows)
{
    TableRig rig;
    ASSERT_TRUE(rig.list);
    QAbstractItemModelTester tester(&rig.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::shared_ptr<const ExplorerListing> whole = listing_of(300, "take", false);
    struct Case {
        const char* name;
        std::vector<std::uint32_t> first;  // rows of the whole listing shown first
        std::vector<std::uint32_t> then;
        int runs;      // inserts the model reports; 0 when the rows are replaced
        int selected;  // the row selected among the first, -1 for none
    };
    std::vector<std::uint32_t> every(300);
    for (std::uint32_t i = 0; i < 300; ++i) every[i] = i;
    const Case cases[] = {
        {"scattered", {3, 4, 90, 200, 299}, every, 4, 2},
        {"at the start", {0, 1, 2}, every, 1, 1},
        {"filtered", {10, 20}, {5, 10, 15, 20, 25}, 3, 1},
        {"not among them", {3, 7}, {1, 3}, 0, -1},
    };
    for (const Case& c : cases) {
        rig.model.assign({whole, c.first});
        rig.table->setProperty("selectedIndex", c.selected);
        int inserts = 0, replaced = 0;
        const auto counting = QObject::connect(&rig.model, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
        const auto replacing = QObject::connect(&rig.model, &ExplorerRowsModel::replaced, [&] { ++replaced; });
        rig.model.add({whole, c.then});
        QObject::disconnect(counting);
        QObject::disconnect(replacing);
        EXPECT_EQ(rig.model.rows().shown, c.then) << c.name;
        EXPECT_EQ(inserts, c.runs) << c.name;
        EXPECT_EQ(replaced, c.runs == 0 ? 1 : 0) << c.name;
        if (c.selected < 0) continue;
        const int now = rig.table->property("selectedIndex").toInt();
        ASSERT_GE(now, 0) << c.name;
        EXPECT_EQ(rig.model.get(now).toMap().value(QStringLiteral("name")).toString().toStdString(),
                  whole->name(c.first[c.selected]))
            << c.name;
    }
}

// Every row shows the same two icons: each drawing is read once, and each tinted picture painted once
// per size and tint, whichever row asks.
TEST(FileTable, RowsShareOnePicturePerIconAndSize)
{
    test::qt_app();
    const std::shared_ptr<QSvgRenderer> drawing = icon_drawing(QStringLiteral("explorer-wave"));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(icon_drawing(QStringLiteral("explorer-wave")), drawing);
    EXPECT_NE(icon_drawing(QStringLiteral("explorer-folder")), drawing);
    EXPECT_EQ(icon_drawing(QStringLiteral("no such icon")), nullptr);
    const QImage first = tinted_icon_picture(QStringLiteral("explorer-wave"), drawing, {16, 16}, QColor("#9a9a9a"));
    const QImage again = tinted_icon_picture(QStringLiteral("explorer-wave"), drawing, {16, 16}, QColor("#9a9a9a"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.constBits(), again.constBits()) << "one picture, shared";
    const QImage selected = tinted_icon_picture(QStringLiteral("explorer-wave"), drawing, {16, 16}, QColor("#00c853"));
    const QImage larger = tinted_icon_picture(QStringLiteral("explorer-wave"), drawing, {32, 32}, QColor("#9a9a9a"));
    EXPECT_NE(selected.constBits(), first.constBits());
    EXPECT_EQ(larger.size(), QSize(32, 32));
}

TEST(ExplorerRowsModel, RowsReadTheirEntryByRole)
{
    test::qt_app();
    ExplorerRowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    auto listing = std::make_shared<ExplorerListing>();
    listing->folder = "/m";
    add_entry(*listing, "Loops", 0, 1'709'647'620, true);
    add_entry(*listing, "big take.flac", 5'368'709'120, std::nullopt);
    add_entry(*listing, "bad \xff name", 1, std::nullopt);
    model.assign({listing, {1, 2}});
    ASSERT_EQ(model.count(), 2);
    const QVariantMap big = model.get(0).toMap();
    EXPECT_EQ(big.value(QStringLiteral("name")).toString(), QStringLiteral("big take.flac"));
    EXPECT_EQ(big.value(QStringLiteral("kind")).toString(), QStringLiteral("FLAC"));
    EXPECT_EQ(big.value(QStringLiteral("size")).toLongLong(), 5'368'709'120);
    EXPECT_FALSE(big.value(QStringLiteral("isDir")).toBool());
    EXPECT_EQ(model.get(1).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("bad \uFFFD name"));
    EXPECT_FALSE(model.get(2).isValid());
    model.assign({listing, {0}});
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 6).toBool(), true);
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 3).toString(), QStringLiteral("05/03/2024 14:07"));
}

}  // namespace
}  // namespace zorvi
