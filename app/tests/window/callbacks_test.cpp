/*
 * Drives the callback accessors against a small QML object instead of a full window. A test
 * attaches a C++ handler to a callback by its name, raises that callback by name or through a
 * typed helper, and compares what the handler or the markup recorded. The fixture builds a new
 * engine and object for each test, so a handler set in one test cannot be raised in another. The
 * last two tests leave that object aside and work on the engine's own singletons, reached through
 * SharedGlobals.
 */
#include "window/callbacks.hpp"
#include "support/qt_app.hpp"
#include "window/callback_accessors.hpp"
#include "window/shared_globals.hpp"
#include "window/window_engine.hpp"

#include <QColor>
#include <QQmlComponent>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

// A stand-in for the main window's callbacks that the accessors raise; it counts what reaches
// its own markup handler.
constexpr char window_markup[] = R"(
import QtQuick
import Zorvi
QtObject {
    property int markupHandled: 0
    property var last: []
    signal beginDrag(string name, string path, string caption, string detail, color color, bool fromPool)
    signal samplerSampleDropped(string name, string path)
    signal anything(var payload)
    onBeginDrag: (name, path, caption, detail, color, fromPool) => {
        markupHandled += 1
        last = [name, path, caption, detail, color, fromPool]
    }
}
)";

class CallbacksTest : public ::testing::Test {
protected:
    // Runs once before the first fixture is constructed, since the engine is made in a member
    // initializer and needs the application by then.
    static void SetUpTestSuite() { zorvi::test::qt_app(); }

    void SetUp() override
    {
        QQmlComponent component(engine.get());
        component.setData(window_markup, QUrl::fromLocalFile(QStringLiteral("/zorvi-tests/Stand.qml")));
        // The markup comes from memory; the URL given with it only serves as its base address and
        // as the name in error messages.
        window.reset(component.create());
        // A fatal failure here skips the test body, which is why the tests dereference the window
        // without checking it.
        ASSERT_TRUE(window) << component.errorString().toStdString();
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the QML object must not outlive its engine.
    std::unique_ptr<QQmlEngine> engine = zorvi::make_window_engine();
    std::unique_ptr<QObject> window;
};

TEST_F(CallbacksTest, AHandlerReplacesTheOneBefore)
{
    int first = 0;
    int second = 0;
    QVariantList seen;
    ASSERT_TRUE(zorvi::set_callback_handler(*window, "samplerSampleDropped", [&](const QVariantList&) { ++first; }));
    ASSERT_TRUE(zorvi::set_callback_handler(*window, "samplerSampleDropped", [&](const QVariantList& args) {
        ++second;
        seen = args;
    }));
    ASSERT_TRUE(zorvi::invoke_callback(*window, "samplerSampleDropped",
                                       {QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}));
    // A count of 0 shows that the second handler took the first one's place and was not added
    // beside it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(seen, (QVariantList{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}));

    // A null handler detaches the current one, so the raise that follows leaves the count at 1.
    zorvi::set_callback_handler(*window, "samplerSampleDropped", nullptr);
    zorvi::invoke_callback(*window, "samplerSampleDropped", {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(second, 1);
}

TEST_F(CallbacksTest, AHandlerRaisingItsOwnCallbackIsNotReentered)
{
    int runs = 0;
    zorvi::set_callback_handler(*window, "anything", [&](const QVariantList&) {
        ++runs;
        // Raised while the handler is still running; if this got through, the handler would call
        // itself without end.
        zorvi::invoke_callback(*window, "anything", {1});
    });
    zorvi::invoke_callback(*window, "anything", {1});
    zorvi::invoke_callback(*window, "anything", {2});
    // Two outer raises give two runs: the inner ones are dropped, and the block ends with each
    // run, or the second outer raise would be lost too.
    EXPECT_EQ(runs, 2);
}

TEST_F(CallbacksTest, UnknownCallbacksAndWrongArgumentsAreRefused)
{
    EXPECT_FALSE(zorvi::set_callback_handler(*window, "noSuchCallback", [](const QVariantList&) {}));
    EXPECT_FALSE(zorvi::invoke_callback(*window, "noSuchCallback"));
    // The signal takes two strings, so a list of one is turned down and not filled up.
    EXPECT_FALSE(zorvi::invoke_callback(*window, "samplerSampleDropped", {QStringLiteral("only one")}));
    EXPECT_FALSE(zorvi::invoke_callback(*window, "markupHandled"));  // a property, not a callback
}

TEST_F(CallbacksTest, DroppedFilesAreNamedWithoutTheirExtension)
{
    // Only the last extension is cut, so take.2.flac keeps its ".2".
    struct Case {
        const char* path;
        const char* name;
    };
    // The stem itself is the media library's rule (tested there); a path without one is "Audio".
    for (const Case c : {Case{"/home/u/take.2.flac", "take.2"},
                         {"/home/u/Ação.wav", "Ação"},
                         {"/home/u/dir/", "Audio"},
                         {"/", "Audio"},
                         {"", "Audio"},
                         {"/home/..", "Audio"}})
        EXPECT_EQ(zorvi::dropped_file_name(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST_F(CallbacksTest, BeginDragAnnouncesAHoveringFile)
{
    // No C++ handler is set here: the markup's own onBeginDrag does the recording, so this also
    // shows that a raise from C++ reaches handlers written in QML.
    zorvi::invoke_begin_drag(*window, QStringLiteral("/samples/Snare 01.wav"));
    EXPECT_EQ(window->property("markupHandled").toInt(), 1);
    const QVariantList last = window->property("last").toList();
    ASSERT_EQ(last.size(), 6);
    EXPECT_EQ(last[0].toString(), QStringLiteral("Snare 01"));
    EXPECT_EQ(last[1].toString(), QStringLiteral("/samples/Snare 01.wav"));
    EXPECT_EQ(last[2].toString(), QString());
    EXPECT_EQ(last[3].toString(), QString());
    EXPECT_EQ(last[4].value<QColor>(), QColor("#00C853"));
    EXPECT_EQ(last[5].toBool(), false);
}

TEST_F(CallbacksTest, SamplerDropWithoutAHandlerDoesNothing)
{
    // The early raise must be harmless, and must not be kept for a handler attached later.
    zorvi::invoke_sampler_sample_dropped(*window, QStringLiteral("/"));
    QVariantList seen;
    zorvi::set_callback_handler(*window, "samplerSampleDropped", [&](const QVariantList& args) { seen = args; });
    zorvi::invoke_sampler_sample_dropped(*window, QStringLiteral("/"));
    EXPECT_EQ(seen, (QVariantList{QStringLiteral("Audio"), QStringLiteral("/")}));
}

TEST_F(CallbacksTest, NotePreviewWritesOneLinePerPreview)
{
    zorvi::SharedGlobals globals(*engine);
    std::ostringstream out;
    zorvi::set_preview_note_handler(globals, out);
    // Raised once as a plain signal through the meta-object and once through the accessor; the
    // handler has to write a line for both, in order.
    QMetaObject::invokeMethod(&globals.piano_roll_actions(), "previewNote", Q_ARG(int, 60));
    zorvi::invoke_callback(globals.piano_roll_actions(), "previewNote", {72});
    EXPECT_EQ(out.str(), "[piano-roll] note preview: 60\n[piano-roll] note preview: 72\n");
}

TEST_F(CallbacksTest, StepCountRequestsOutsideTheBoundsAreDropped)
{
    zorvi::SharedGlobals globals(*engine);
    std::vector<int> resized;
    zorvi::set_step_count_handler(globals, [&](int steps) { resized.push_back(steps); });
    // The bounds are inclusive: 1 and 256 pass, while 0, -4, 257 and the largest int are dropped
    // and not clamped, as a clamp would add further entries to the list.
    for (const int steps : {0, -4, 1, 64, 256, 257, 2147483647})
        zorvi::invoke_callback(globals.beat_sequencer_state(), "setStepCount", {steps});
    EXPECT_EQ(resized, (std::vector<int>{1, 64, 256}));
}

}  // namespace
