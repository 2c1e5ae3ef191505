#pragma once
// Which event loop the main thread runs. Qt on Linux runs its loop inside GLib's by default, and each turn
// of GLib's loop asks every source for its timeout, polls, checks and dispatches them again: while playing,
// the playhead timer turns the loop 250 times a second, and those turns cost more than the timer's own
// work. Qt's plain loop serves the same timers, sockets and window-system events in less. GLib's loop is
// kept where something may need it: the GTK platform theme, whose native dialogs run in GLib's loop, is
// installed, or the user decided (QT_NO_GLIB is set, to anything).

#include <QString>

#include <vector>

namespace zorvi {

struct EventLoopFacts {
    bool user_chose = false;           // QT_NO_GLIB is set
    bool gtk_theme_installed = false;  // Qt's GTK platform theme can be loaded
};

// True where Qt's plain loop should run instead of GLib's.
bool plain_event_loop_for(const EventLoopFacts& facts);

// True when one of the plugin folders holds the GTK platform theme.
bool gtk_theme_in(const std::vector<QString>& plugin_folders);

// The facts of this process and machine; callable before the application object exists.
EventLoopFacts event_loop_facts();

// Applies the choice; call before the application object is made.
void choose_event_loop();

}  // namespace zorvi
