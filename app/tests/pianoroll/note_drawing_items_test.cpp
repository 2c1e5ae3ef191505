// The note drawings' pointer cursors: the pointing hand over a block, the resize arrow over its
// right-hand 6 px and the grid's own cursor elsewhere (the item then has none); the vertical arrow over
// a velocity bar and its reach.
#include "pianoroll/note_blocks_item.hpp"
#include "pianoroll/note_list_model.hpp"
#include "pianoroll/velocity_bars_item.hpp"

#include "support/qt_app.hpp"

#include <QCursor>
#include <QMouseEvent>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

// A pointer move with no button to `at` in the window: what hovering sends.
void hover(QQuickWindow& window, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

// The item's own cursor, or −1 when it has none (what lies under it shows through).
int cursor_of(const QQuickItem& item)
{
    return item.flags() & QQuickItem::ItemHasContents && item.cursor().shape() != Qt::ArrowCursor
               ? static_cast<int>(item.cursor().shape())
               : -1;
}

TEST(NoteDrawingItems, HoverShowsTheCursorOfWhatIsUnderThePointer)
{
    test::qt_app();
    QQuickWindow window;
    window.resize(400, 200);
    NoteListModel notes;
    // A block at (80, 140) 80 × 20 in a view scrolled 120 px down: (80, 20) on screen; its bar stands
    // 58 px high from y 20 in the lane.
    notes.publish({{1, 120, 1, 1, 127}});
    NoteBlocksItem blocks(window.contentItem());
    blocks.setSize({400, 100});
    blocks.setScrollY(120);
    blocks.setNotes(QVariant::fromValue<QObject*>(&notes));
    VelocityBarsItem bars(window.contentItem());
    bars.setY(100);
    bars.setSize({400, 90});
    bars.setNotes(QVariant::fromValue<QObject*>(&notes));
    window.show();
    ASSERT_TRUE(test::wait_until([&] { return window.isExposed(); }));

    struct Case {
        const char* what;
        QPointF at;
        const QQuickItem& item;
        int cursor;
    };
    const Case cases[] = {
        {"on the block", {100, 30}, blocks, Qt::PointingHandCursor},
        {"on its right-hand edge", {155, 30}, blocks, Qt::SizeHorCursor},
        {"off it", {200, 30}, blocks, -1},
        {"back on it", {81, 21}, blocks, Qt::PointingHandCursor},
        {"on the bar", {120, 160}, bars, Qt::SizeVerCursor},
        {"beside the bar", {200, 160}, bars, -1},
        {"just above the bar, in its reach", {120, 117}, bars, Qt::SizeVerCursor},
        {"above its reach", {120, 115}, bars, -1},
    };
    for (const Case& c : cases) {
        hover(window, c.at);
        EXPECT_EQ(cursor_of(c.item), c.cursor) << c.what;
    }
}

}  // namespace
}  // namespace zorvi
