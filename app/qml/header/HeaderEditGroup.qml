import QtQuick

// The header's edit group: undo and redo (no click action; they work from the keyboard), the follow
// and snap switches, which report the flipped flag (the header stores it), and the key and theme boxes.
// The header binds its layout and flags.
Item {
    id: group

    property var layout: null
    property bool followPlayhead: true
    property bool snapEnabled: true

    signal forwardToggled(bool on)
    signal snapToggled(bool on)
    signal themeSelected(int index)

    IconButton {
        objectName: "undoButton"
        x: group.layout.edit[0].pos + group.layout.undoPair[0].pos
        icon: "undo"
    }
    IconButton {
        objectName: "redoButton"
        x: group.layout.edit[0].pos + group.layout.undoPair[1].pos
        icon: "redo"
    }
    IconButton {
        objectName: "forwardToggle"
        x: group.layout.edit[1].pos + group.layout.togglePair[0].pos
        icon: "forward"
        active: group.followPlayhead
        pressedIconColor: group.followPlayhead ? Theme.textOnAccent : Theme.accentLight
        onClicked: group.forwardToggled(!group.followPlayhead)
    }
    IconButton {
        objectName: "snapToggle"
        x: group.layout.edit[1].pos + group.layout.togglePair[1].pos
        icon: group.snapEnabled ? "magnet-on" : "magnet-off"
        active: group.snapEnabled
        pressedIconColor: group.snapEnabled ? Theme.textOnAccent : Theme.accentLight
        onClicked: group.snapToggled(!group.snapEnabled)
    }
    KeyDropdown {
        objectName: "keyDropdown"
        x: group.layout.edit[2].pos
    }
    ThemeDropdown {
        objectName: "themeDropdown"
        x: group.layout.edit[3].pos
        onSelected: (index) => group.themeSelected(index)
    }
}
