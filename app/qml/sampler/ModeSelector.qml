pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// A segmented choice: one segment per option text, the one equal to `current` marked. A click reports
// its segment's text; the selector never changes `current` itself.
Rectangle {
    id: selector

    property var options: []
    property string current: ""

    signal selected(string text)

    // Each segment its label's width (min: the smaller of that and an ellipsis), stretch 1, 1 px apart.
    readonly property var spans: {
        const cells = []
        for (let i = 0; i < segments.count; ++i) {
            const seg = segments.itemAt(i)
            if (!seg) return []
            const w = seg.labelWidth
            cells.push({ min: Math.min(w, Math.ceil(ellipsis.implicitWidth)), preferred: w, stretch: 1 })
        }
        return BoxLayout.solve(cells, width, 1, 1, 1, BoxLayout.Stretch)
    }

    height: 18
    radius: 2
    color: Theme.background
    border.width: 1
    border.color: Theme.inset

    Text {
        id: ellipsis
        visible: false
        text: "\u2026"
        font.pixelSize: 8
    }

    Item {
        anchors.fill: parent
        clip: true

        Repeater {
            id: segments
            model: selector.options
            ModeSegment {
                required property int index
                required property string modelData
                objectName: "segment" + modelData
                x: selector.spans.length > index ? selector.spans[index].pos : 0
                width: selector.spans.length > index ? selector.spans[index].size : 0
                y: 1
                text: modelData
                chosen: modelData === selector.current
                onClicked: selector.selected(modelData)
            }
        }
    }
}
