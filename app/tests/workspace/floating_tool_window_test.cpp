/*
 * Drives a floating tool window through its typed members and through the Qt Quick window and
 * items beneath them. Each test builds a window of its own, which starts hidden, and sets
 * properties or registers handlers on it. Panel items can be looked up only once the window has
 * been shown, so tests that need one call show() first. Input then comes in as mouse events, as
 * signals invoked on an item or as callbacks raised directly, and the tests check what the
 * handlers recorded. The last two tests cover lifetime: letting the window go during its own
 * click, and hiding it on a close request.
 */
#include "workspace/floating_tool_window.hpp"
#include "support/window_test_support.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zorvi::FloatingToolWindow;
using zorvi::test::find_item;

// The result can be null, so each test asserts it before reaching through it.
std::unique_ptr<FloatingToolWindow> make_floating() { return zorvi::test::make_window<FloatingToolWindow>(); }

// Waits for exposure, not just for show() to return. The assertion leaves only this helper: on a
// timeout the test is marked failed, but the caller carries on with its next line.
void show(QQuickWindow& window)
{
    window.show();
    ASSERT_TRUE(zorvi::test::wait_until([&] { return window.isExposed(); }));
}

// sendEvent delivers on the spot, so handlers have run by the time this returns. The window is
// used again for the release, so it must outlive whatever the press sets off.
void click(QQuickWindow& window, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    // The buttons argument is the state after the event, so the left button is named as the cause
    // but no longer as held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

TEST(FloatingToolWindow, IsBuiltHiddenFramelessAtItsSize)
{
    const auto floating = make_floating();
    ASSERT_TRUE(floating);
    QQuickWindow& window = floating->window();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.title(), QStringLiteral("Floating Tool"));
    EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(640, 400));
    EXPECT_EQ(floating->kind.get(), 0);
    EXPECT_EQ(floating->heading.get(), QStringLiteral("Mixer"));
    EXPECT_EQ(floating->content_height.get(), 539.0f)
        << "the 28 px title bar, a strip's 501 px and the scroll bar's 10";
    EXPECT_FALSE(floating->file_drag_over.get());
    EXPECT_EQ(floating->max_insert_count.get(), 8);
}

TEST(FloatingToolWindow, TheTypedInterfaceMatchesTheMarkup)
{
    const auto floating = make_floating();
    ASSERT_TRUE(floating);
    const FloatingToolWindow& w = *floating;
    // Both lists are kept by hand: a member added to the class is checked against the markup only
    // once it is listed here.
    const std::vector<const zorvi::WindowMember*> properties = {&w.kind,
                                                                &w.heading,
                                                                &w.content_height,
                                                                &w.file_drag_over,
                                                                &w.mixer_muted,
                                                                &w.mixer_soloed,
                                                                &w.mixer_armed,
                                                                &w.mixer_volumes,
                                                                &w.mixer_pans,
                                                                &w.mixer_levels,
                                                                &w.mixer_insert_counts,
                                                                &w.mixer_insert_names,
                                                                &w.mixer_insert_enabled,
                                                                &w.max_insert_count};
    const std::vector<const zorvi::WindowMember*> callbacks = {
        &w.close_requested,     &w.add_insert,     &w.remove_insert,     &w.toggle_insert, &w.mixer_channel_changed,
        &w.resize_drag_started, &w.resize_dragged, &w.resize_drag_ended, &w.shortcut,      &w.start_window_drag};
    zorvi::test::expect_members_in_markup(w.window(), properties, callbacks);
}

TEST(FloatingToolWindow, PropertiesAreReadAndWrittenTyped)
{
    const auto floating = make_floating();
    ASSERT_TRUE(floating);
    // The heading is never set here: it follows the kind, from "Mixer" at 0 to "Sampler" at 1.
    floating->kind.set(1);
    EXPECT_EQ(floating->heading.get(), QStringLiteral("Sampler"));
    floating->max_insert_count.set(1);
    EXPECT_EQ(floating->content_height.get(), 539.0f) << "the strips keep their eight insert rows";
    // 0.5 and 0.25 are exact in binary, so comparing for equality is sound even if a value passes
    // through a float.
    floating->mixer_volumes.set(QVariantList{0.5, 0.25});
    EXPECT_EQ(floating->mixer_volumes.get().toList(), (QVariantList{0.5, 0.25}));
    // Set while no panel exists yet, so the dragOver check below shows that a panel created later
    // picks up the value already there.
    floating->file_drag_over.set(true);
    EXPECT_EQ(find_item(*floating, "samplerContainer"), nullptr) << "no panel before the window shows";
    show(floating->window());
    QQuickItem* sampler = find_item(*floating, "samplerContainer");
    ASSERT_NE(sampler, nullptr);
    EXPECT_TRUE(sampler->property("dragOver").toBool());
    EXPECT_EQ(find_item(*floating, "mixerPanel"), nullptr) << "only the panel of its kind";
}

// Each window has an engine of its own, so no singleton is shared with the main window or another
// floating window.
TEST(FloatingToolWindow, KeepsSingletonsOfItsOwn)
{
    const auto floating = make_floating();
    const auto other = make_floating();
    const auto main = zorvi::test::make_main_window();
    ASSERT_TRUE(floating && other && main);
    EXPECT_NE(&floating->engine(), &main->engine());
    EXPECT_NE(&floating->globals().theme(), &main->globals().theme());
    EXPECT_NE(&floating->globals().sampler_info(), &other->globals().sampler_info());

    // Both values differ from the defaults, 0 and "No Sample", which the other windows must still
    // report after this one has been shown.
    floating->globals().theme().setProperty("themeIndex", 6);
    floating->globals().sampler_info().setProperty("sampleName", QStringLiteral("kick.wav"));
    floating->kind.set(1);
    show(floating->window());
    EXPECT_EQ(main->globals().theme().property("themeIndex").toInt(), 0);
    EXPECT_EQ(other->globals().sampler_info().property("sampleName").toString(), QStringLiteral("No Sample"));
    EXPECT_EQ(find_item(*floating, "samplerContainer")->property("sampleName").toString(), QStringLiteral("kick.wav"))
        << "the hosted sampler shows its window's SamplerInfo";
}

TEST(FloatingToolWindow, CallbacksReachTheirHandlers)
{
    const auto floating = make_floating();
    ASSERT_TRUE(floating);
    // One list for all handlers, so the final comparison checks order and arguments together and
    // would also catch a call made twice.
    std::vector<std::string> seen;
    floating->close_requested.on([&] { seen.push_back("close"); });
    floating->mixer_channel_changed.on([&](const QString& parameter, int channel, float value) {
        seen.push_back("mixer " + parameter.toStdString() + " " + std::to_string(channel) + " " +
                       std::to_string(value));
    });
    floating->resize_dragged.on(
        [&](float x, float y) { seen.push_back("resize " + std::to_string(x) + " " + std::to_string(y)); });
    show(floating->window());
    QQuickItem* mixer = find_item(*floating, "mixerPanel");
    ASSERT_NE(mixer, nullptr);
    // Starts at the panel item, so the call has to travel through the markup to reach the typed
    // callback. The double 0.25 arrives as a float, and std::to_string prints it with six
    // decimals.
    QMetaObject::invokeMethod(mixer, "mixerChannelChanged", Q_ARG(QString, QStringLiteral("pan")), Q_ARG(int, 2),
                              Q_ARG(double, 0.25));
    floating->resize_dragged.raise(600, 380);
    floating->close_requested.raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"mixer pan 2 0.250000", "resize 600.000000 380.000000", "close"}));
}

// The close button's handler may drop the window while the window is still handling the click.
TEST(FloatingToolWindow, CanBeLetGoFromInsideItsOwnClick)
{
    auto floating = make_floating();
    ASSERT_TRUE(floating);
    QQuickWindow& window = floating->window();
    show(window);
    // Becomes null when the window object is destroyed, which tells a pending deletion from a
    // finished one without owning the window.
    const QPointer<QQuickWindow> native = &window;
    bool closed = false;
    floating->close_requested.on([&] {
        closed = true;
        // Comes last, so the handler uses nothing it captured once its owner is gone.
        floating.reset();
    });
    // The close button: 22 × 20, 6 px from the right edge, centred in the 28 px bar.
    click(window, QPointF(640 - 6 - 11, 14));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(floating);
    ASSERT_TRUE(native) << "still there until the click is over";
    EXPECT_FALSE(native->isVisible());
    // Deferred deletions wait for an event loop, and none is running at this point, so they are
    // delivered by hand; the null receiver means those of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(native);
}

TEST(FloatingToolWindow, TheWindowSystemsCloseRequestHidesIt)
{
    const auto floating = make_floating();
    ASSERT_TRUE(floating);
    QQuickWindow& window = floating->window();
    show(window);
    int requests = 0;
    bool hidden_first = false;
    // Visibility is read inside the handler because afterwards the window is hidden either way,
    // and the order would be lost.
    floating->on_close_request([&] {
        requests += 1;
        hidden_first = !window.isVisible();
    });
    EXPECT_FALSE(window.close()) << "the request is answered by hiding, not by closing";
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(hidden_first);
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(window.handle(), nullptr) << "the native window stays, ready to be shown again";

    // With the handler taken away, closing must still hide the window, and the count stays at 1.
    floating->on_close_request(nullptr);
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(requests, 1);
}

}  // namespace
