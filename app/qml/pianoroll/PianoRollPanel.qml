import QtQuick

// Stand-in for the piano-roll panel, which works on its window's PianoRollState and
// PianoRollActions: its header switch, its detached flag and its pop-out event, over an empty panel
// of its size. The piano roll's own work fills it in without renaming these.
Rectangle {
    property bool showHeader: true
    property bool detached: false

    signal detach()

    color: Theme.background
}
