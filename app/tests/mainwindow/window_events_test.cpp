/*
 * Checks how the window's event hook turns drag, drop and focus events into handler calls, how
 * file paths survive as window text, and that closing ends the event loop. The hook tests install
 * handlers that write into a local record, then send events in the order a window system would:
 * enter, perhaps move, then drop or leave. Delivery is synchronous, so the record is read straight
 * afterwards. Drag events only point to their mime data, which therefore has to outlive the last
 * event sent with it.
 */
#include "window/window_events.hpp"
#include "mainwindow/window_controls.hpp"
#include "support/window_test_support.hpp"
#include "window/window_text.hpp"

#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zorvi::test::make_main_window;

// What the handlers received: a count where only the number of calls matters, a list where order
// and content do.
struct Seen {
    std::vector<QString> hovered;
    int cancelled = 0;
    // One pair for each path, so the files of a single drop all carry the same point.
    std::vector<std::pair<QString, QPointF>> dropped;
    int focused = 0;
};

// The handlers are given by position, so their order has to follow the fields of
// WindowEventHandlers. They hold a reference to `seen`, which must stay alive as long as the hook
// can call them.
zorvi::WindowEventHandlers recording(Seen& seen)
{
    return {{},
            [&seen](const QString& path) { seen.hovered.push_back(path); },
            [&seen] { ++seen.cancelled; },
            [&seen](const QStringList& paths, QPointF at) {
                for (const QString& path : paths) seen.dropped.emplace_back(path, at);
            },
            [&seen] { ++seen.focused; }};
}

// The caller owns the result; the tests put it in a unique_ptr, since drag events do not delete
// their data.
QMimeData* files(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

TEST(WindowEvents, FilesFromOtherProgramsAreReportedOneByOne)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen seen;
    zorvi::install_window_event_hook(main->window(), recording(seen));
    // The web address sits between two local files on purpose: it is left out, and the file after
    // it is still reported, in order.
    const std::unique_ptr<QMimeData> data(
        files({QUrl::fromLocalFile(QStringLiteral("/s/kick.wav")), QUrl(QStringLiteral("https://example.org/x.wav")),
               QUrl::fromLocalFile(QStringLiteral("/s/snare.flac"))}));

    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the window system lets it drop";
    EXPECT_EQ(seen.hovered, (std::vector<QString>{QStringLiteral("/s/kick.wav"), QStringLiteral("/s/snare.flac")}));

    QDragMoveEvent move(QPoint(200, 150), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &move);
    EXPECT_TRUE(move.isAccepted());

    // The half pixel shows that the drop point reaches the handler unrounded.
    QDropEvent drop(QPointF(210.5, 160), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &drop);
    ASSERT_EQ(seen.dropped.size(), 2u);
    EXPECT_EQ(seen.dropped[0], std::make_pair(QStringLiteral("/s/kick.wav"), QPointF(210.5, 160)));
    EXPECT_EQ(seen.dropped[1].first, QStringLiteral("/s/snare.flac"));
    // A drop ends the hover without counting as a cancelled one.
    EXPECT_EQ(seen.cancelled, 0);
}

// A drag whose files the window takes none of is refused at its entry, so the file manager shows that
// it cannot drop here, and nothing is reported; one that carries a file it takes drops just that one.
TEST(WindowEvents, ADragOfFilesTheWindowDoesNotTakeIsRefused)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    struct Case {
        const char* what;
        QStringList files;
        bool accepted;
        QStringList dropped;
    };
    const Case cases[] = {
        {"a folder", {"/s/loops"}, false, {}},
        {"an aiff", {"/s/pad.aiff"}, false, {}},
        {"a folder and an aiff", {"/s/loops", "/s/pad.aiff"}, false, {}},
        {"an aiff and a wav", {"/s/pad.aiff", "/s/kick.wav"}, true, {"/s/kick.wav"}},
    };
    for (const Case& c : cases) {
        Seen seen;
        zorvi::WindowEventHandlers handlers = recording(seen);
        // Decides by the ending of the name alone, so the folder and the aiff are turned down
        // without either having to exist on disk.
        handlers.takes = [](const QString& path) { return path.endsWith(QStringLiteral(".wav")); };
        // Each case installs its hook on the same window and so replaces the previous one, whose
        // handlers refer to a `Seen` that has gone out of scope.
        zorvi::install_window_event_hook(main->window(), std::move(handlers));
        QList<QUrl> urls;
        for (const QString& file : c.files) urls.append(QUrl::fromLocalFile(file));
        const std::unique_ptr<QMimeData> data(files(urls));
        QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main->window(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.what;
        // Move and drop are sent even after a refused entry, so the answer is checked at all three
        // steps.
        QDragMoveEvent move(QPoint(200, 150), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main->window(), &move);
        EXPECT_EQ(move.isAccepted(), c.accepted) << c.what;
        QDropEvent drop(QPointF(200, 150), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main->window(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.accepted) << c.what;
        QStringList dropped;
        for (const auto& [path, at] : seen.dropped) dropped.append(path);
        EXPECT_EQ(dropped, c.dropped) << c.what;
        // Neither a refused drag nor a completed drop is reported as a cancelled hover.
        EXPECT_EQ(seen.cancelled, 0) << c.what;
    }
}

// A name that is not valid UTF-8 comes through the drag's percent-encoded uri-list as the system's bytes.
TEST(WindowEvents, ADroppedPathKeepsTheSystemsBytes)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen seen;
    zorvi::install_window_event_hook(main->window(), recording(seen));
    auto* data = new QMimeData;
    // Written as raw data instead of through files(), so the hook meets exactly these
    // percent-encoded bytes. In a uri-list each entry ends with CR LF.
    data->setData(QStringLiteral("text/uri-list"), "file:///s/bad%FF%FEname.wav\r\nfile:///s/caf%C3%A9.wav\r\n");
    const std::unique_ptr<QMimeData> owned(data);
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &enter);
    QDropEvent drop(QPointF(200, 150), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &drop);
    ASSERT_EQ(seen.dropped.size(), 2u);
    // A hex escape in C++ runs on through every hex digit that follows. "\xfe" ends where it
    // should only because "n" is not one, so take care when changing the name.
    EXPECT_EQ(zorvi::path_bytes(seen.dropped[0].first), "/s/bad\xff\xfename.wav");
    EXPECT_EQ(zorvi::path_bytes(seen.dropped[1].first), "/s/caf\xc3\xa9.wav");
    EXPECT_EQ(seen.dropped[1].first, QString::fromUtf8("/s/caf\xc3\xa9.wav")) << "valid text stays as it is";
}

// Every byte string comes back from the window's text as it was, valid UTF-8 or not.
TEST(WindowText, APathRoundTripsByteForByte)
{
    // The malformed names include sequences cut short. A plain UTF-8 decode would put a
    // replacement character there and the original byte would be lost.
    const std::string cases[] = {
        "/s/kick.wav",
        "/s/bad\xff\xfename.wav",
        "/s/caf\xc3\xa9.wav",
        "/s/\xc3",
        "/s/\xe2\x82",
        "/s/\xed\xa0\x80",
        "/s/\xc0\xaf",
        "/s/\xf0\x9f\x8e\xb5.wav",
        "/s/\xf4\x90\x80\x80",
        "\x80\x80\xbf",
        "",
    };
    for (const std::string& bytes : cases) EXPECT_EQ(zorvi::path_bytes(zorvi::path_text(bytes)), bytes) << bytes;
    // The loop alone would also pass with some private encoding for all names. These two lines
    // require valid UTF-8 to become the ordinary text, as it is shown to the user.
    EXPECT_EQ(zorvi::path_text("/s/caf\xc3\xa9.wav"), QString::fromUtf8("/s/caf\xc3\xa9.wav"));
    EXPECT_EQ(zorvi::path_text("\xf0\x9f\x8e\xb5"), QString::fromUtf8("\xf0\x9f\x8e\xb5"));
}

TEST(WindowEvents, AfterADropFromAnotherProgramNothingStaysHovered)
{
    // A hover area over the whole window, hovered by a real pointer move; then a file dropped from another
    // program, whose drag held the pointer: the hover is forgotten until the pointer moves here again.
    zorvi::test::qt_app();
    // Declared before the component and the item made from it, so that it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nMouseArea { width: 400; height: 300; hoverEnabled: true }", QUrl());
    std::unique_ptr<QQuickItem> area(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(area) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(400, 300);
    // Sets only the visual parent; the unique_ptr still owns the item.
    area->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(zorvi::test::wait_until([&] { return window.isExposed(); }));
    Seen seen;
    zorvi::install_window_event_hook(window, recording(seen));
    QTest::mouseMove(&window, QPoint(100, 100));
    // The hover has to be on before the drag, or finding it off after the drop would prove
    // nothing.
    ASSERT_TRUE(zorvi::test::wait_until([&] { return area->property("containsMouse").toBool(); }));

    const std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(QStringLiteral("/s/kick.wav"))}));
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(120, 110), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_EQ(seen.dropped.size(), 1u);
    zorvi::test::run_events_for(100);  // a few frames, in which Qt Quick would hover its last position again
    EXPECT_FALSE(area->property("containsMouse").toBool());

    // A different point from the earlier move, so the pointer really changes its place.
    QTest::mouseMove(&window, QPoint(150, 120));
    EXPECT_TRUE(zorvi::test::wait_until([&] { return area->property("containsMouse").toBool(); }))
        << "the next real move hovers again";
}

TEST(WindowEvents, AHoverThatLeavesIsCancelled)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen seen;
    zorvi::install_window_event_hook(main->window(), recording(seen));
    const std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(QStringLiteral("/s/kick.wav"))}));
    // The entry has to come first: a leave is reported as a cancel only for a hover that was
    // reported, as the test for drags without files shows from the other side.
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &enter);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&main->window(), &leave);
    EXPECT_EQ(seen.cancelled, 1);
    EXPECT_TRUE(seen.dropped.empty());
}

TEST(WindowEvents, DragsWithoutFilesAreLeftToQtQuick)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen seen;
    zorvi::install_window_event_hook(main->window(), recording(seen));
    // The event does not take ownership, so the data can live on the stack.
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&main->window(), &leave);
    EXPECT_TRUE(seen.hovered.empty());
    // No hover was reported for this drag, so its leave must not be reported as a cancel either.
    EXPECT_EQ(seen.cancelled, 0);
}

TEST(WindowEvents, FocusAndReplacement)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen first;
    Seen second;
    zorvi::install_window_event_hook(main->window(), recording(first));
    // Installed on the same window with no removal in between. If hooks piled up, one focus event
    // would count in both records.
    zorvi::install_window_event_hook(main->window(), recording(second));
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&main->window(), &focus);
    EXPECT_EQ(first.focused, 0) << "the second hook replaced the first";
    EXPECT_EQ(second.focused, 1);
}

TEST(WindowControls, CloseEndsTheLoopWithZero)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    zorvi::install_window_controls(*main);
    // The zero timer fires only once run() is processing events, so the close meets a running
    // loop. run() blocks until then, which keeps the captured reference to `main` valid.
    QTimer::singleShot(0, [&] {
        main->start_window_drag.raise();  // the offscreen window system moves nothing, but nothing breaks
        main->close_app.raise();
    });
    EXPECT_EQ(main->run(), 0);
}

}  // namespace
