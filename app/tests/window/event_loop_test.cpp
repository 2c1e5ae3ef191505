// The event loop choice: Qt's plain loop unless the GTK theme may need GLib's or the user decided.
#include "window/event_loop.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(EventLoop, PlainLoopUnlessTheGtkThemeMayNeedGlibOrTheUserDecided)
{
    const struct {
        EventLoopFacts facts;
        bool plain;
    } cases[] = {
        {{false, false}, true},
        {{false, true}, false},  // GTK's native dialogs run in GLib's loop
        {{true, false}, false},  // QT_NO_GLIB set by the user, whatever its value
        {{true, true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain_event_loop_for(c.facts), c.plain) << c.facts.user_chose << c.facts.gtk_theme_installed;
}

TEST(EventLoop, FindsTheGtkThemeInAnyPluginFolder)
{
    QTemporaryDir empty, other, gtk;
    ASSERT_TRUE(empty.isValid() && other.isValid() && gtk.isValid());
    ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("platformthemes")));
    QFile xdg(other.path() + QStringLiteral("/platformthemes/libqxdgdesktopportal.so"));
    ASSERT_TRUE(xdg.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(gtk.path()).mkpath(QStringLiteral("platformthemes")));
    QFile theme(gtk.path() + QStringLiteral("/platformthemes/libqgtk3.so"));
    ASSERT_TRUE(theme.open(QIODevice::WriteOnly));

    EXPECT_FALSE(gtk_theme_in({}));
    EXPECT_FALSE(gtk_theme_in({empty.path(), other.path(), QStringLiteral("/no/such/folder")}));
    EXPECT_TRUE(gtk_theme_in({empty.path(), gtk.path()}));
}

}  // namespace
}  // namespace zorvi
