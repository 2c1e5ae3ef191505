import QtQuick
import Zorvi.markup

// The narrow stereo meter at a track row's right edge: two 5 px bars with a 1 px line between them.
// Each bar's fill rises from 1 px above its bottom and shows the lowest part of a scale fixed to the
// bar (green to 75 % of the travel, amber to 90 %, red above), with a 2 px peak marker, red while the
// bar's over flag is set. It draws only what it is given.
Item {
    id: chip

    property real gap: 2
    property color troughColor: "#111111"
    property real leftLevel: 0
    property real rightLevel: 0
    property real leftPeak: 0
    property real rightPeak: 0
    property bool leftClip: false
    property bool rightClip: false

    readonly property real barHeight: Math.max(height, 1)
    readonly property var spans: BoxLayout.solve([{ fixed: 5 }, { fixed: 1 }, { fixed: 5 }], width, gap / 2, 0, 0,
                                                 BoxLayout.Center)

    width: gap + 11

    TrackMeterBar {
        objectName: "leftBar"
        x: chip.spans[0].pos
        height: chip.barHeight
        color: chip.troughColor
        squareCornerLeft: true
        level: chip.leftLevel
        peak: chip.leftPeak
        clipFlag: chip.leftClip
    }
    Rectangle {
        objectName: "meterSeparator"
        x: chip.spans[1].pos
        width: 1
        height: chip.barHeight
        color: Theme.themeIndex === 6 ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.4)
                                      : Theme.surface
    }
    TrackMeterBar {
        objectName: "rightBar"
        x: chip.spans[2].pos
        height: chip.barHeight
        color: chip.troughColor
        squareCornerLeft: false
        level: chip.rightLevel
        peak: chip.rightPeak
        clipFlag: chip.rightClip
    }
}
