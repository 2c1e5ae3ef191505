/*
 * Checks that QML singletons belong to an engine: windows with separate engines keep separate
 * themes and sampler texts, while a pop-up created inside a window shares that window's. The tests
 * change a singleton from C++ through SharedGlobals and read the effect back from a property that
 * the markup binds to Theme.accent. That covers both the lookup from C++ and the binding in QML.
 */
#include "window/shared_globals.hpp"
#include "support/qt_app.hpp"
#include "window/window_engine.hpp"

#include <QColor>
#include <QQmlComponent>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window whose markup reads a singleton, and a pop-up window it opens in its own engine.
constexpr char window_markup[] = R"(
import QtQuick
import Zorvi
Window {
    id: window
    property color shownAccent: Theme.accent
    property Window popup: null
    function openPopup() { popup = popupComponent.createObject(window) }
    Component {
        id: popupComponent
        Window { property color shownAccent: Theme.accent }
    }
}
)";

struct TestWindow {
    // Declared before the root so that it outlives it; members are destroyed in reverse order.
    std::unique_ptr<QQmlEngine> engine = zorvi::make_window_engine();
    std::unique_ptr<QObject> root;

    TestWindow()
    {
        QQmlComponent component(engine.get());
        component.setData(window_markup, QUrl::fromLocalFile(QStringLiteral("/zorvi-tests/TestWindow.qml")));
        root.reset(component.create());
        // The fatal ASSERT macros cannot be used in a constructor, so this only records the
        // failure, and each test asserts the root before using it.
        if (!root) ADD_FAILURE() << component.errorString().toStdString();
    }
    QColor shown_accent(const QObject& object) const { return object.property("shownAccent").value<QColor>(); }
};

class SharedGlobalsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zorvi::test::qt_app(); }
};

TEST_F(SharedGlobalsTest, EachWindowHasItsOwnSingletons)
{
    TestWindow main_window;
    TestWindow tool_window;
    ASSERT_TRUE(main_window.root && tool_window.root);
    zorvi::SharedGlobals main_globals(*main_window.engine);
    zorvi::SharedGlobals tool_globals(*tool_window.engine);

    EXPECT_NE(&main_globals.theme(), &tool_globals.theme());
    EXPECT_NE(&main_globals.beat_metrics(), &tool_globals.beat_metrics());

    // Only the tool window's singletons are written. Its accent turns to the colour of theme 2,
    // while the main window must still show the default accent and "No Sample".
    tool_globals.theme().setProperty("themeIndex", 2);
    tool_globals.sampler_info().setProperty("sampleName", QStringLiteral("kick"));

    EXPECT_EQ(main_window.shown_accent(*main_window.root), QColor("#00C853"));
    EXPECT_EQ(tool_window.shown_accent(*tool_window.root), QColor("#B85CFF"));
    EXPECT_EQ(main_globals.sampler_info().property("sampleName").toString(), QStringLiteral("No Sample"));
}

TEST_F(SharedGlobalsTest, APopupSharesItsWindowsSingletons)
{
    TestWindow window;
    ASSERT_TRUE(window.root);
    // Calls the markup's own function, so the pop-up is created by QML in the window's engine and
    // not by C++.
    QMetaObject::invokeMethod(window.root.get(), "openPopup");
    auto* popup = window.root->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(qobject_cast<QQuickWindow*>(popup), nullptr);

    zorvi::SharedGlobals globals(*window.engine);
    // The pop-up is already open, so its colour can only change through a live binding. The theme
    // is set twice, to 3 and then 1, to show that it keeps following.
    globals.theme().setProperty("themeIndex", 3);
    EXPECT_EQ(window.shown_accent(*popup), QColor("#A8FF00"));
    globals.theme().setProperty("themeIndex", 1);
    EXPECT_EQ(window.shown_accent(*popup), QColor("#4FA8FF"));
    EXPECT_EQ(window.shown_accent(*window.root), QColor("#4FA8FF"));
}

TEST_F(SharedGlobalsTest, LooksUpTheSameInstancesTheMarkupUses)
{
    TestWindow window;
    ASSERT_TRUE(window.root);
    zorvi::SharedGlobals first(*window.engine);
    zorvi::SharedGlobals second(*window.engine);
    // Two separate lookups in one engine must give the same address, or a write through one would
    // be missed by readers of the other.
    EXPECT_EQ(&first.timeline_metrics(), &second.timeline_metrics());
    // A property that does not exist would read as 0, so 30 and -1 also show that the names
    // resolve to real properties with their starting values.
    EXPECT_EQ(first.beat_metrics().property("rowH").toDouble(), 30.0);
    EXPECT_EQ(first.beat_sequencer_state().property("playingStep").toInt(), -1);
}

}  // namespace
