// Typed members over a window's root object: a property written again and again, also after the window
// has made a new root.
#include "window/window_interface.hpp"
#include "support/qt_app.hpp"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace zorvi {
namespace {

constexpr char root_markup[] = R"(
import QtQml
QtObject {
    id: root
    property real inner: 0
    property alias seconds: root.inner
    property real followed: inner * 2
}
)";

std::unique_ptr<QObject> make_root(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData(root_markup, QUrl::fromLocalFile(QStringLiteral("/zorvi-tests/Root.qml")));
    return std::unique_ptr<QObject>(component.create());
}

TEST(WindowProperty, WritesReachTheCurrentRootEachTime)
{
    test::qt_app();
    QQmlEngine engine;
    QObject* root = nullptr;
    const WindowProperty<float> seconds(root, "seconds");

    auto first = make_root(engine);
    ASSERT_NE(first, nullptr);
    root = first.get();
    for (float v : {1.5f, 2.5f, 2.5f, 4.0f}) {
        seconds.set(v);
        EXPECT_FLOAT_EQ(first->property("inner").toFloat(), v);
        EXPECT_FLOAT_EQ(first->property("followed").toFloat(), 2 * v) << "the write goes through the alias";
    }

    // A new root, whether or not it comes at the old one's address, takes the next writes.
    first.reset();
    auto second = make_root(engine);
    ASSERT_NE(second, nullptr);
    root = second.get();
    seconds.set(7.0f);
    EXPECT_FLOAT_EQ(second->property("inner").toFloat(), 7.0f);
    EXPECT_FLOAT_EQ(seconds.get(), 7.0f);
}

TEST(WindowProperty, ARootMadeAtAGoneRootsAddressTakesTheNextWrites)
{
    // Built on purpose where the first root stood, as an allocator may do with a new window.
    test::qt_app();
    alignas(QObject) unsigned char place[sizeof(QObject)];
    QObject* root = new (place) QObject;
    const WindowProperty<QString> name(root, "objectName");
    name.set(QStringLiteral("first"));
    EXPECT_EQ(root->objectName(), QStringLiteral("first"));

    root->~QObject();
    root = new (place) QObject;
    name.set(QStringLiteral("second"));
    EXPECT_EQ(root->objectName(), QStringLiteral("second"));
    root->~QObject();
}

}  // namespace
}  // namespace zorvi
