import QtQuick
import "Contrast.js" as Contrast

// The bottom row of the body: the program's name and, 16 px after it, the panel switcher at the left;
// pushed to the right end, the song's tempo, what the engine says of the sound (the device's rate and
// sample format, or that there is none and why) and the phase, 16 px apart and 8 px from the edges. Each
// child is centred in the 22 px, so the 26 px switcher stands 2 px beyond the bar on both sides.
Item {
    id: statusBar

    property alias switcher: switcher
    property int bpm: 120
    property bool soundOn: false  // the engine's word: the device plays
    property string soundRate: ""
    property string soundDepth: ""

    implicitHeight: 22

    Row {
        x: 8
        height: statusBar.height
        spacing: 16

        StatusText {
            objectName: "productText"
            y: (statusBar.height - height) / 2
            text: "Zorvi Studio 0.1.0"
        }
        PanelSwitcher {
            id: switcher
            objectName: "panelSwitcher"
            width: implicitWidth
            height: 26
            y: (statusBar.height - height) / 2
        }
    }

    Row {
        x: statusBar.width - 8 - width
        height: statusBar.height
        spacing: 16

        StatusText { objectName: "tempoText"; y: (statusBar.height - height) / 2; text: statusBar.bpm + " BPM" }
        StatusText {
            objectName: "rateText"
            y: (statusBar.height - height) / 2
            text: statusBar.soundRate
            // No sound is said in the primary text colour, so that it is seen.
            color: statusBar.soundOn ? Theme.textMuted : Theme.text
        }
        StatusText {
            objectName: "depthText"
            y: (statusBar.height - height) / 2
            visible: text !== ""
            text: statusBar.soundDepth
        }
        StatusText { objectName: "phaseText"; y: (statusBar.height - height) / 2; text: "FASE 1 - UI"
                     color: Contrast.readable(Theme.accent, Theme.background, Theme.text, 4.5) }
    }
}
