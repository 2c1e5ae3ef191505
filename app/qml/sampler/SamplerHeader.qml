import QtQuick
import Zorvi.markup

// The sampler panel's top strip: an accent bar lit while a sample is loaded, "Zorvi Sampler" above the
// sample's name, a badge for each of the path and detail texts that is not empty, and LOAD and CLEAR
// (CLEAR only while a sample is loaded). It shows what it is handed and reports the two actions.
Rectangle {
    id: header

    property string sampleName: "No Sample"
    property bool hasSample: false
    property string samplePath: ""
    property string sampleDetail: ""

    signal loadClicked()
    signal clearClicked()

    // Muted text is `textMuted` itself: faded further it could not be read on the dark themes.
    readonly property color mutedText: Theme.textMuted

    function textCell(item, extra) {
        const w = Math.ceil(item.implicitWidth) + extra
        return { min: w, preferred: w }
    }
    // Accent bar, name column (stretch 1), the badges that exist, LOAD, CLEAR; packed from the left.
    readonly property var cells: {
        const column = Math.ceil(Math.max(title.implicitWidth, nameLine.implicitWidth))
        const list = [{ fixed: 2 }, { min: Math.ceil(title.implicitWidth), preferred: column, stretch: 1 }]
        if (samplePath !== "") list.push(textCell(pathBadge.label, 8))
        if (sampleDetail !== "") list.push(textCell(detailBadge.label, 8))
        list.push(textCell(loadAction.label, 8), textCell(clearAction.label, 8))
        return list
    }
    readonly property var spans: BoxLayout.solve(cells, width, 9, 9, 9, BoxLayout.Start)
    // A cell's span; none while the row is being rebuilt for a badge that came or went.
    function spanAt(i) { return spans[i] || { pos: 0, size: 0 } }
    readonly property int pathCell: 2
    readonly property int detailCell: samplePath !== "" ? 3 : 2
    readonly property int loadCell: cells.length - 2

    implicitHeight: 38
    color: Theme.background

    Rectangle {
        y: header.height - 1
        width: header.width
        height: 1
        color: Theme.surface
    }

    Rectangle {
        objectName: "accentBar"
        x: header.spanAt(0).pos
        y: 8
        width: 2
        height: header.height - 17
        radius: 1
        color: header.hasSample ? Theme.accent : Theme.surface
    }

    Item {
        id: column
        x: header.spanAt(1).pos
        width: header.spanAt(1).size
        height: header.height

        Text {
            id: title
            objectName: "title"
            y: (column.height - height - nameLine.height) / 2
            text: "Zorvi Sampler"
            font.pixelSize: 8
            font.weight: 700
            font.letterSpacing: 1.4
            color: header.mutedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: nameLine
            objectName: "nameLine"
            y: title.y + title.height
            width: column.width
            // The beat rows' cleared texts are empty; an empty name reads as the sampler's own "No Sample".
            text: header.sampleName !== "" ? header.sampleName : "No Sample"
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: 600
            color: header.hasSample ? Theme.text : header.mutedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    SamplerBadge {
        id: pathBadge
        objectName: "pathBadge"
        visible: header.samplePath !== ""
        x: visible ? header.spanAt(header.pathCell).pos : 0
        width: visible ? header.spanAt(header.pathCell).size : 0
        y: (header.height - 15) / 2
        text: header.samplePath
        letterSpacing: 0.5
    }
    SamplerBadge {
        id: detailBadge
        objectName: "detailBadge"
        visible: header.sampleDetail !== ""
        x: visible ? header.spanAt(header.detailCell).pos : 0
        width: visible ? header.spanAt(header.detailCell).size : 0
        y: (header.height - 15) / 2
        text: header.sampleDetail
    }

    SamplerHeaderAction {
        id: loadAction
        objectName: "loadAction"
        x: header.spanAt(header.loadCell).pos
        width: header.spanAt(header.loadCell).size
        y: (header.height - 14) / 2
        text: "LOAD"
        onClicked: header.loadClicked()
    }
    SamplerHeaderAction {
        id: clearAction
        objectName: "clearAction"
        x: header.spanAt(header.loadCell + 1).pos
        width: header.spanAt(header.loadCell + 1).size
        y: (header.height - 14) / 2
        text: "CLEAR"
        actionEnabled: header.hasSample
        onClicked: header.clearClicked()
    }
}
