import QtQuick
import Zorvi.markup

// Play/pause and stop, the LOOP and REV toggles and the ONE-SHOT / GATE choice, stacked from the top
// (rows at 0, 31 and 50, whatever the block's height). It shows the states it is handed and reports
// clicks; it never changes its inputs.
Item {
    id: options

    property bool playing: false
    property bool loopEnabled: false
    property bool reverseEnabled: false
    property bool oneShot: true

    readonly property var modes: ["ONE-SHOT", "GATE"]
    readonly property string modeText: oneShot ? "ONE-SHOT" : "GATE"

    signal playClicked()
    signal stopClicked()
    signal loopClicked()
    signal reverseClicked()
    signal modeChanged(bool oneShot)

    // The toggles share the free width equally on top of their labels' widths.
    readonly property var toggleSpans: BoxLayout.solve([loop.sizeHint, reverse.sizeHint], width, 4, 0, 0, BoxLayout.Stretch)

    PlaybackButton {
        id: play
        objectName: "playButton"
        icon: options.playing ? "sampler-pause" : "sampler-play"
        active: options.playing
        accent: "#4FC3A1"
        onClicked: options.playClicked()
    }
    PlaybackButton {
        objectName: "stopButton"
        x: play.width + 4
        icon: "sampler-stop"
        active: false
        accent: Theme.accent
        onClicked: options.stopClicked()
    }

    OptionToggle {
        id: loop
        objectName: "loopToggle"
        x: options.toggleSpans[0].pos
        width: options.toggleSpans[0].size
        y: 31
        text: "LOOP"
        on: options.loopEnabled
        onClicked: options.loopClicked()
    }
    OptionToggle {
        id: reverse
        objectName: "reverseToggle"
        x: options.toggleSpans[1].pos
        width: options.toggleSpans[1].size
        y: 31
        text: "REV"
        on: options.reverseEnabled
        onClicked: options.reverseClicked()
    }

    ModeSelector {
        objectName: "modeSelector"
        y: 50
        width: options.width
        options: options.modes
        current: options.modeText
        onSelected: (text) => options.modeChanged(text === "ONE-SHOT")
    }
}
