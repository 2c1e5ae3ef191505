#include "window/window_events.hpp"
#include "mainwindow/window_controls.hpp"
#include "support/window_test_support.hpp"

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

struct Seen {
    std::vector<QString> hovered;
    int cancelled = 0;
    std::vector<std::pair<QString, QPointF>> dropped;
    int focused = 0;
};

zorvi::WindowEventHandlers recording(Seen& seen)
{
    return {[&seen](const QString& path) { seen.hovered.push_back(path); }, [&seen] { ++seen.cancelled; },
            [&seen](const QString& path, QPointF at) { seen.dropped.emplace_back(path, at); },
            [&seen] { ++seen.focused; }};
}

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

    QDropEvent drop(QPointF(210.5, 160), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &drop);
    ASSERT_EQ(seen.dropped.size(), 2u);
    EXPECT_EQ(seen.dropped[0], std::make_pair(QStringLiteral("/s/kick.wav"), QPointF(210.5, 160)));
    EXPECT_EQ(seen.dropped[1].first, QStringLiteral("/s/snare.flac"));
    EXPECT_EQ(seen.cancelled, 0);
}

TEST(WindowEvents, AfterADropFromAnotherProgramNothingStaysHovered)
{
    // A hover area over the whole window, hovered by a real pointer move; then a file dropped from another
    // program, whose drag held the pointer: the hover is forgotten until the pointer moves here again.
    zorvi::test::qt_app();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nMouseArea { width: 400; height: 300; hoverEnabled: true }", QUrl());
    std::unique_ptr<QQuickItem> area(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(area) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(400, 300);
    area->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(zorvi::test::wait_until([&] { return window.isExposed(); }));
    Seen seen;
    zorvi::install_window_event_hook(window, recording(seen));
    QTest::mouseMove(&window, QPoint(100, 100));
    ASSERT_TRUE(zorvi::test::wait_until([&] { return area->property("containsMouse").toBool(); }));

    const std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(QStringLiteral("/s/kick.wav"))}));
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(120, 110), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_EQ(seen.dropped.size(), 1u);
    zorvi::test::run_events_for(100);  // a few frames, in which Qt Quick would hover its last position again
    EXPECT_FALSE(area->property("containsMouse").toBool());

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
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main->window(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&main->window(), &leave);
    EXPECT_TRUE(seen.hovered.empty());
    EXPECT_EQ(seen.cancelled, 0);
}

TEST(WindowEvents, FocusAndReplacement)
{
    const auto main = make_main_window();
    ASSERT_TRUE(main);
    Seen first;
    Seen second;
    zorvi::install_window_event_hook(main->window(), recording(first));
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
    QTimer::singleShot(0, [&] {
        main->start_window_drag.raise();  // the offscreen window system moves nothing, but nothing breaks
        main->close_app.raise();
    });
    EXPECT_EQ(main->run(), 0);
}

}  // namespace
