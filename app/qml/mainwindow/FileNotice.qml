import QtQuick
import Zorvi

// The line that tells why a file the user gave could not be used, over the foot of the lanes, where
// a drop shows its other feedback. It stays for a while, and a press on it takes it away at once.
Rectangle {
    id: notice
    objectName: "fileNotice"

    property string text: ""
    // Raised when the line has been shown its time or pressed away.
    signal dismissed()

    readonly property real margin: 8
    x: TimelineMetrics.x + margin
    y: TimelineMetrics.y + Math.max(0, TimelineMetrics.h - height - margin)
    width: Math.max(0, Math.min(label.implicitWidth + 24, TimelineMetrics.w - 2 * margin))
    height: label.implicitHeight + 12
    visible: text !== "" && TimelineMetrics.w > 0
    radius: 4
    color: Theme.surface
    border.color: Theme.alert
    border.width: 1

    Text {
        id: label
        objectName: "fileNoticeText"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: Text.AlignVCenter
        text: notice.text
        color: Theme.text
        font.pixelSize: 12
        elide: Text.ElideMiddle
    }

    // A new line is shown its full time.
    onTextChanged: text !== "" ? shownTime.restart() : shownTime.stop()
    Timer {
        id: shownTime
        interval: 8000
        onTriggered: notice.dismissed()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: notice.dismissed()
    }
}
