pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.mixer

// A strip fader's track (4 × 142 px): the fill up to the fader position, brighter up to 0 dB and
// fainter above it, the scale marks at +6, +3, 0, −6, −12 and −24 dB and the bottom, placed by the
// volume law, and the "0" beside the 0 dB mark.
Rectangle {
    id: track

    property real position: 0.8
    readonly property real travel: 142

    // The marks: a level, its length to the left of the track, thickness, colour and opacity. Each is
    // centred on its level's height, the bottom one kept inside the track.
    readonly property var marks: [
        { db: 6, left: 6, width: 5, height: 1, strong: false, opacity: 0.65 },
        { db: 3, left: 5, width: 4, height: 1, strong: false, opacity: 0.5 },
        { db: 0, left: 8, width: 7, height: 2, strong: true, opacity: 1 },
        { db: -6, left: 5, width: 4, height: 1, strong: false, opacity: 0.5 },
        { db: -12, left: 5, width: 4, height: 1, strong: false, opacity: 0.5 },
        { db: -24, left: 4, width: 3, height: 1, strong: false, opacity: 0.35 },
        { db: -60, left: 6, width: 5, height: 1, strong: false, opacity: 0.65 }
    ]

    function markY(db, thickness) {
        const y = (1 - VolumeLaw.dbToPosition(db)) * travel - (thickness - 1) / 2
        return Math.min(y, travel - thickness)
    }

    x: 22
    width: 4
    height: travel
    radius: 2
    color: Theme.border

    Rectangle {
        objectName: "lowerFill"
        readonly property real part: Math.min(track.position, 0.75)
        y: (1 - part) * track.travel
        width: 4
        height: Math.max(part * track.travel, 0)
        radius: 2
        color: Theme.accent
        opacity: 0.6
    }
    Rectangle {
        objectName: "upperFill"
        y: (1 - track.position) * track.travel
        width: 4
        height: Math.max((track.position - 0.75) * track.travel, 0)
        radius: 2
        color: Theme.accent
        opacity: 0.25
    }

    Repeater {
        model: track.marks
        Rectangle {
            required property int index
            required property var modelData
            objectName: "mark" + index
            x: -modelData.left
            y: track.markY(modelData.db, modelData.height)
            width: modelData.width
            height: modelData.height
            radius: modelData.strong ? 1 : 0
            color: modelData.strong ? Theme.text : Theme.textMuted
            opacity: modelData.opacity
        }
    }

    Text {
        objectName: "zeroLabel"
        x: 8
        y: 30.5
        text: "0"
        font.pixelSize: 8
        font.weight: Font.Bold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
