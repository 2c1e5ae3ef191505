/*
 * Gathers facts from the environment and the plugin folders, then turns them into one decision,
 * applied by setting QT_NO_GLIB before Qt reads it.
 */
#include "window/event_loop.hpp"

#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>

namespace zorvi {

bool plain_event_loop_for(const EventLoopFacts& facts) { return !facts.user_chose && !facts.gtk_theme_installed; }

bool gtk_theme_in(const std::vector<QString>& plugin_folders)
{
    for (const QString& folder : plugin_folders) {
        const QDir themes(folder + QLatin1String("/platformthemes"));
        if (!themes.exists()) continue;
        // The wildcard leaves the suffix open, so libqgtk3.so matches.
        if (!themes.entryList({QStringLiteral("libqgtk3*")}, QDir::Files).isEmpty()) return true;
    }
    return false;
}

EventLoopFacts event_loop_facts()
{
    EventLoopFacts facts;
    // Tests presence, not content: even an empty value counts as the user's choice.
    facts.user_chose = std::getenv("QT_NO_GLIB") != nullptr;
    std::vector<QString> folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    if (const char* extra = std::getenv("QT_PLUGIN_PATH"))
        for (const QString& folder : QString::fromLocal8Bit(extra).split(QDir::listSeparator(), Qt::SkipEmptyParts))
            folders.push_back(folder);
    facts.gtk_theme_installed = gtk_theme_in(folders);
    return facts;
}

void choose_event_loop()
{
    // A second call finds the variable set, takes it as the user's choice and changes nothing.
    if (plain_event_loop_for(event_loop_facts())) qputenv("QT_NO_GLIB", "1");
}

}  // namespace zorvi
