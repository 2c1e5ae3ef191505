pragma ComponentBehavior: Bound
import QtQuick
import "ClipDrags.js" as ClipDrags

// The handle that drags the clip's gain up and down, with the gain written beside it while the
// drag runs. Not clipped: handle and label may reach past the clip.
MouseArea {
    id: handle

    property bool dragged: false
    property real shownGain: 0          // dB

    signal dragBegun(real windowY)
    signal dragMoved(real windowY)
    signal dragEnded()
    signal dragAbandoned()

    width: 10
    height: 10
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    cursorShape: Qt.PointingHandCursor

    function windowY(mouse) { return handle.mapToItem(null, mouse.x, mouse.y).y }

    onPressed: (mouse) => {
        if (mouse.button === Qt.LeftButton)
            dragBegun(windowY(mouse))
    }
    onPositionChanged: (mouse) => {
        if (pressed && dragged)
            dragMoved(windowY(mouse))
    }
    onReleased: {
        if (dragged)
            dragEnded()
    }
    onCanceled: {
        if (dragged)
            dragAbandoned()
    }

    HandleDot {
        active: handle.dragged
        opacity: handle.dragged ? 1 : 0.9
    }

    Repeater {
        model: handle.dragged ? 1 : 0
        Text {
            objectName: "gainLabel"
            x: 14
            y: -1
            color: "#FFFFFF"
            font.pixelSize: 8
            font.weight: Font.Bold
            text: ClipDrags.gainText(handle.shownGain, Qt.locale().decimalPoint)
        }
    }
}
