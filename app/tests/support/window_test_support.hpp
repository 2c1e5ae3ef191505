#pragma once
// What the top-level windows' C++ tests share: a window built in the headless application (and, from
// qt_app.hpp, a wait that lets the event loop run until a condition holds).

#include "mainwindow/main_window.hpp"
#include "support/qt_app.hpp"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorvi::test {

// A top-level window (MainWindow, FloatingToolWindow) built in the headless application.
template <typename Window>
std::unique_ptr<Window> make_window()
{
    qt_app();
    QString error;
    std::unique_ptr<Window> window = Window::create(&error);
    EXPECT_TRUE(window) << error.toStdString();
    return window;
}

inline std::unique_ptr<MainWindow> make_main_window() { return make_window<MainWindow>(); }

inline void process_events() { QCoreApplication::processEvents(); }

// Every typed member names a property, or a callback (a signal), of the window's markup.
inline void expect_members_in_markup(const QQuickWindow& window, const std::vector<const WindowMember*>& properties,
                                     const std::vector<const WindowMember*>& callbacks)
{
    const QMetaObject* meta = window.metaObject();
    for (const WindowMember* property : properties)
        EXPECT_GE(meta->indexOfProperty(property->name()), 0) << property->name();
    for (const WindowMember* callback : callbacks) {
        bool found = false;
        for (int i = 0; i < meta->methodCount(); ++i)
            found = found ||
                    (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).name() == callback->name());
        EXPECT_TRUE(found) << callback->name();
    }
}

inline QQuickItem* find_item(const WindowHost& window, const char* name)
{
    return window.window().findChild<QQuickItem*>(QLatin1String(name));
}

// The clip under a point, as the window's arrangement canvas asks for it (-1 for none, or no canvas).
inline int canvas_clip_at(const WindowHost& window, double track, double x, double scroll, double px_per_beat)
{
    QObject* canvas = find_item(window, "arrangementCanvas");
    int answer = -1;
    if (!canvas || !QMetaObject::invokeMethod(canvas, "clipAt", Q_RETURN_ARG(int, answer), Q_ARG(double, track),
                                              Q_ARG(double, x), Q_ARG(double, scroll), Q_ARG(double, px_per_beat)))
        ADD_FAILURE() << "the window has no arrangement canvas that answers clipAt";
    return answer;
}

}  // namespace zorvi::test
