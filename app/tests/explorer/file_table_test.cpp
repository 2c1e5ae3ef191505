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

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
void add_entry(ExplorerListing& listing, const std::string& name, std::uint64_t size, std::optional<std::int64_t> modified,
               bool is_dir = false) {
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

std::shared_ptr<const ExplorerListing> listing_of(int files, const std::string& stem, bool examined = true) {
    auto listing = std::make_shared<ExplorerListing>();
    listing->folder = "/takes";
    for (int i = 0; i < files; ++i)
        add_entry(*listing, stem + " " + std::to_string(i) + ".wav", examined ? static_cast<std::uint64_t>(i) : 0,
                  examined ? std::optional<std::int64_t>(1'709'647'620) : std::nullopt);
    return listing;
}

ExplorerRows all_of(std::shared_ptr<const ExplorerListing> listing) {
    std::vector<std::uint32_t> shown = rows_matching(*listing, "");
    return {std::move(listing), std::move(shown)};
}

struct TableRig {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;
    QQuickItem* table = nullptr;
    QQuickItem* list = nullptr;
    ExplorerRowsModel model;

    TableRig() {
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
    std::vector<int> made_rows() const {
        std::vector<int> indexes;
        const auto content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* child : content->childItems())
            if (child->property("fileTable").isValid() && child->isVisible()) indexes.push_back(child->property("index").toInt());
        return indexes;
    }
    QQuickItem* row(int index) const {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }
    bool shows(int index) const {
        return test::wait_until([&] { return row(index) != nullptr; });
    }
};

TEST(FileTable, AListingOfAnySizeMakesOnlyTheRowsInSight) {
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

TEST(FileTable, ANewListingStartsAtTheTopWithNothingSelected) {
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

// A large folder's sizes and dates arrive after its names: the rows keep their places, the one
// selected stays selected, and the size column fills in.
TEST(FileTable, SizesAndDatesComingLaterKeepThePlaceAndTheSelection) {
    TableRig rig;
    ASSERT_TRUE(rig.list);
    rig.model.assign(all_of(listing_of(500, "take", false)));
    rig.list->setProperty("contentY", 29.0 * 300);
    ASSERT_TRUE(rig.shows(305));
    rig.table->setProperty("selectedIndex", 305);
    const auto size_text = [&] { return rig.row(305)->findChild<QObject*>(QStringLiteral("sizeColumn"))->property("text"); };
    EXPECT_EQ(size_text().toString(), QStringLiteral("\u2014"));
    rig.model.assign_examined(listing_of(500, "take"));
    EXPECT_EQ(rig.list->property("contentY").toReal(), 29.0 * 300);
    EXPECT_EQ(rig.table->property("selectedIndex").toInt(), 305);
    ASSERT_TRUE(test::wait_until([&] { return size_text().toString() == QStringLiteral("305 B"); })) << size_text().toString().toStdString();
    EXPECT_TRUE(rig.row(305)->property("selected").toBool());
}

// Every row shows the same two icons: each drawing is read once, and each tinted picture painted once
// per size and tint, whichever row asks.
TEST(FileTable, RowsShareOnePicturePerIconAndSize) {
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

TEST(ExplorerRowsModel, RowsReadTheirEntryByRole) {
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
