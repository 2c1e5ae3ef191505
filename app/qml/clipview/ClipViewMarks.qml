pragma ComponentBehavior: Bound
import QtQuick

// The clip view's marks over everything else in the clip, none of which takes the pointer: the
// resize grips while the pointer is near an edge, the slice marker at the pointer, the bar along
// the top while a press may become a move, and the bar along the edge being dragged.
Item {
    id: marks

    property real outlineWidth: 1       // b below
    property int editTool: 0
    property bool nearLeftEdge: false
    property bool nearRightEdge: false
    property bool sliceHover: false
    property real sliceX: -100
    property bool movePending: false
    property bool beingDragged: false
    property bool resizing: false
    property int resizeEdge: 0

    readonly property bool showLeftGrip: editTool === 0 && nearLeftEdge
    readonly property bool showRightGrip: editTool === 0 && nearRightEdge
    readonly property bool showSliceMarker: editTool === 1 && sliceHover
    readonly property bool showPressBar: movePending && !beingDragged

    // Shown only while a mark is: a clip at rest shows no item here (every shown item costs the
    // renderer a node at every frame).
    visible: showLeftGrip || showRightGrip || showSliceMarker || showPressBar || resizing

    // The resize grips: -1 the left one, 1 the right one, each while shown.
    Repeater {
        model: (marks.showLeftGrip ? [-1] : []).concat(marks.showRightGrip ? [1] : [])
        Rectangle {
            required property int modelData
            objectName: modelData < 0 ? "leftGrip" : "rightGrip"
            x: modelData < 0 ? marks.outlineWidth + 1 : marks.width - marks.outlineWidth - 3
            y: 3
            width: 2
            height: marks.height - 6
            radius: 1
            opacity: marks.resizing ? 1 : 0.85
            color: Theme.text
        }
    }
    Repeater {
        model: marks.showSliceMarker ? 1 : 0
        Rectangle {
            objectName: "sliceMarker"
            x: marks.sliceX - 1
            width: 2
            height: marks.height
            opacity: 0.95
            color: Theme.danger
            // A faint band 3 px to each side of the line.
            Rectangle { x: -2; width: 6; height: marks.height; opacity: 0.12; color: Theme.danger }
        }
    }
    Repeater {
        model: marks.showPressBar ? 1 : 0
        Rectangle {
            objectName: "pressBar"
            x: marks.outlineWidth
            y: marks.outlineWidth
            width: marks.width - 2 * marks.outlineWidth
            height: 2
            opacity: 0.9
            color: Theme.accentLight
        }
    }
    Repeater {
        model: marks.resizing ? 1 : 0
        Rectangle {
            objectName: "resizeEdgeBar"
            x: marks.resizeEdge < 0 ? marks.outlineWidth : marks.width - marks.outlineWidth - 2
            y: marks.outlineWidth
            width: 2
            height: marks.height - 2 * marks.outlineWidth
            opacity: 0.95
            color: Theme.accentLight
        }
    }
}
