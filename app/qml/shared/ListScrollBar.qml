import QtQuick
import QtQuick.Templates as T

// The thin scroll bar of the program's lists: a 6 px rounded handle, 2 px in from the bar's edges, in the
// palette's mid colour (dark while pressed). It shows while the list moves or the bar is held (always, with
// AlwaysOn) and fades out half a second after. It stands on the templates, not on a control style, so the
// window loads no style for it. Made with `attachedTo` (as ListScrollBars makes it), it attaches itself
// to that list as its bar of its `orientation`.
T.ScrollBar {
    id: bar

    property Flickable attachedTo: null

    readonly property bool handleShown: policy === T.ScrollBar.AlwaysOn || (active && size < 1.0)

    padding: 2
    implicitWidth: 10
    implicitHeight: 10
    visible: policy !== T.ScrollBar.AlwaysOff
    // The handle is never shorter than it is wide.
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    Component.onCompleted: {
        if (attachedTo === null)
            return
        if (orientation === Qt.Horizontal)
            attachedTo.T.ScrollBar.horizontal = bar
        else
            attachedTo.T.ScrollBar.vertical = bar
    }

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: bar.pressed ? bar.palette.dark : bar.palette.mid
        opacity: 0
        // Faded out it leaves the scene, which the renderer would otherwise walk at every frame.
        visible: opacity > 0
        states: State {
            name: "shown"
            when: bar.handleShown
            PropertyChanges { bar.contentItem.opacity: 0.75 }
        }
        // Shown at once; hidden only after a pause.
        transitions: Transition {
            from: "shown"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { property: "opacity"; duration: 200 }
            }
        }
    }
}
