import QtQuick

// The header's edit group: undo and redo (no click action; they work from the keyboard), the follow
// and snap switches, which flip the header's flags and report them, and the key and theme boxes.
Item {
    id: group

    required property Item header
    readonly property var layout: header.layout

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
        active: group.header.followPlayhead
        pressedIconColor: group.header.followPlayhead ? Theme.textOnAccent : Theme.accentLight
        onClicked: {
            group.header.followPlayhead = !group.header.followPlayhead
            group.header.forwardToggled(group.header.followPlayhead)
        }
    }
    IconButton {
        objectName: "snapToggle"
        x: group.layout.edit[1].pos + group.layout.togglePair[1].pos
        icon: group.header.snapEnabled ? "magnet-on" : "magnet-off"
        active: group.header.snapEnabled
        pressedIconColor: group.header.snapEnabled ? Theme.textOnAccent : Theme.accentLight
        onClicked: {
            group.header.snapEnabled = !group.header.snapEnabled
            group.header.snapToggled(group.header.snapEnabled)
        }
    }
    KeyDropdown {
        objectName: "keyDropdown"
        x: group.layout.edit[2].pos
    }
    ThemeDropdown {
        objectName: "themeDropdown"
        x: group.layout.edit[3].pos
        onSelected: (index) => group.header.themeSelected(index)
    }
}
