import QtQuick
import Zorvi.markup

// The sound panel's right group, packed against its right end: the master-volume knob, a line, and
// the switches of the beat sequencer, the explorer and the bottom panel area.
//
// The knob shows `volume` and never keeps a value of its own: a turn reports the new value
// (`volumeEdited`) and the knob is bound to `volume` again, so whatever the host makes of the request
// (the master's volume, also when it comes from the mixer) is what it shows. The sound panel binds its
// flags and volume and flips a flag whose switch is clicked.
Item {
    id: block

    property real volume: 0.8
    property bool beatOpen: false
    property bool explorerOpen: true
    property bool panelOpen: true
    readonly property Item beatToggle: drumToggle

    signal volumeEdited(real value)
    signal beatToggled()
    signal explorerToggled()
    signal panelToggled()

    readonly property var cells: [{ fixed: 26 }, { fixed: 1 }, { fixed: 18 }, { fixed: 18 }, { fixed: 18 }]
    readonly property var spans: BoxLayout.solve(cells, width, 2, 0, 0, BoxLayout.End)

    height: 26

    SmallKnob {
        id: knob
        objectName: "volumeKnob"
        x: block.spans[0].pos
        width: 26
        height: 26
        value: block.volume
        onValueEdited: (v) => {
            knob.value = Qt.binding(() => block.volume)
            block.volumeEdited(v)
        }
    }
    SoundDivider { x: block.spans[1].pos; y: 3 }
    IconToggle {
        id: drumToggle
        objectName: "beatToggle"
        x: block.spans[2].pos
        y: 4
        icon: "sound-drum"
        active: block.beatOpen
        onClicked: block.beatToggled()
    }
    IconToggle {
        objectName: "explorerToggle"
        x: block.spans[3].pos
        y: 4
        icon: "sound-folder"
        active: block.explorerOpen
        onClicked: block.explorerToggled()
    }
    IconToggle {
        objectName: "panelToggle"
        x: block.spans[4].pos
        y: 4
        icon: "sound-copy"
        active: block.panelOpen
        onClicked: block.panelToggled()
    }
}
