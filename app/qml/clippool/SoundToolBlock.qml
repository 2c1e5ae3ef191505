import QtQuick
import Zorvi

// The sound panel's right group, packed against its right end: the master-volume knob, a line, and
// the switches of the beat sequencer, the explorer and the bottom panel area.
//
// The knob shows the panel's `volume` and never keeps a value of its own: a turn reports the new
// value (the panel's `volumeEdited`) and the knob is bound to `volume` again, so whatever the host
// makes of the request (the master's volume, also when it comes from the mixer) is what it shows.
Item {
    id: block

    required property Item panel        // the sound panel, whose flags and volume these are
    readonly property Item beatToggle: drumToggle

    readonly property var cells: [{ fixed: 26 }, { fixed: 1 }, { fixed: 18 }, { fixed: 18 }, { fixed: 18 }]
    readonly property var spans: BoxLayout.solve(cells, width, 2, 0, 0, BoxLayout.End)

    height: 26

    SmallKnob {
        id: knob
        objectName: "volumeKnob"
        x: block.spans[0].pos
        width: 26
        height: 26
        value: block.panel.volume
        onValueEdited: (v) => {
            knob.value = Qt.binding(() => block.panel.volume)
            block.panel.volumeEdited(v)
        }
    }
    SoundDivider { x: block.spans[1].pos; y: 3 }
    IconToggle {
        id: drumToggle
        objectName: "beatToggle"
        x: block.spans[2].pos
        y: 4
        icon: "sound-drum"
        active: block.panel.beatOpen
        onClicked: block.panel.beatOpen = !block.panel.beatOpen
    }
    IconToggle {
        objectName: "explorerToggle"
        x: block.spans[3].pos
        y: 4
        icon: "sound-folder"
        active: block.panel.explorerOpen
        onClicked: block.panel.explorerOpen = !block.panel.explorerOpen
    }
    IconToggle {
        objectName: "panelToggle"
        x: block.spans[4].pos
        y: 4
        icon: "sound-copy"
        active: block.panel.panelOpen
        onClicked: block.panel.panelOpen = !block.panel.panelOpen
    }
}
