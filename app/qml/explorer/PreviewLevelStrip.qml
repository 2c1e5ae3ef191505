import QtQuick
import Zorvi.markup

// The preview card's level strip: a centre line, one 2 px bar per level from 4 px in, 4 px apart
// (bars that do not fit run on past the right end), the played overlay and the playhead.
Rectangle {
    id: strip

    property var levels: []
    property bool playing: false
    property real progress: 0

    height: 30
    radius: 2
    color: Theme.inset

    Rectangle {
        y: 15
        width: strip.width
        height: 1
        color: Theme.surface
    }
    LevelBars {
        objectName: "levelBars"
        height: 30
        levels: strip.levels
        color: Theme.textMuted
    }
    Rectangle {
        objectName: "playedOverlay"
        width: strip.progress * strip.width
        height: 30
        color: Theme.accent
        opacity: 0.12
    }
    Rectangle {
        objectName: "playhead"
        x: strip.progress * strip.width
        width: strip.playing ? 2 : 1
        height: 30
        color: Theme.accent
    }
}
