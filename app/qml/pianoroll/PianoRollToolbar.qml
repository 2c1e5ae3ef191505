import QtQuick

// The 28-pixel row under the header: the snap switch (a magnet), the grid division and Quantize.
Rectangle {
    id: toolbar

    property bool snapEnabled: true
    property int snapOptionIndex: 4
    property var snapOptions: []

    signal snapToggled()
    signal divisionChosen(string label)
    signal quantizeClicked()
    signal focusReleased()              // after a division is chosen

    height: 28
    color: Theme.inset

    PianoRollHeaderButton {
        objectName: "snapButton"
        x: 8
        y: 3
        width: 26
        height: 22
        iconSize: 16
        icon: toolbar.snapEnabled ? "magnet-on" : "magnet-off"
        checked: toolbar.snapEnabled
        onClicked: toolbar.snapToggled()
    }
    PianoRollChooser {
        objectName: "divisionSelector"
        x: 39
        y: 3
        width: 156
        height: 22
        model: toolbar.snapOptions
        currentIndex: toolbar.snapOptionIndex
        onChosen: (label) => toolbar.divisionChosen(label)
        onFocusReleased: toolbar.focusReleased()
    }
    Rectangle {
        x: 200
        y: 5
        width: 1
        height: 18
        color: Theme.surface
    }
    PianoRollHeaderButton {
        objectName: "quantizeButton"
        x: 206
        y: 3
        width: 78
        height: 22
        text: "Quantize"
        iconSize: 14
        borderWidth: 1
        onClicked: toolbar.quantizeClicked()
    }
    Rectangle {
        y: 27
        width: toolbar.width
        height: 1
        color: Theme.surface
    }
}
