import QtQuick
import Zorvi.markup

// The 32 px strip under the header bar: the clip-pool switch, a line, the six parameter cells, a
// line, and the master-volume knob with the switches of the beat sequencer, the explorer and the
// bottom panel area. The four switches are the window's view flags, which the host reads (a click
// flips one); the knob is the master channel's volume, which the host binds and writes. Nothing
// else leaves the panel.
//
// The row: 8 px padding at both ends, 3 px apart; width beyond the 490 px the row needs is shared
// 5 : 2 between the parameter strip and the right group, and a narrower panel keeps every minimum
// (the row runs past its end).
Item {
    id: panel

    // Nothing is drawn outside the strip. Clipping also keeps the window's hover search, which runs at
    // every frame while anything moves, out of the strip's buttons while the pointer is elsewhere.
    clip: true

    property bool poolOpen: false
    property bool beatOpen: false
    property bool explorerOpen: true
    property bool panelOpen: true
    property real volume: 0.8           // the master channel's, 0 … 1
    property alias phaseInverted: strip.phaseInverted
    property alias reverse: strip.reverse
    // The beat sequencer's switch, which the window leaves usable while the sequencer's frame is open.
    readonly property Item beatToggle: toolBlock.beatToggle

    // The knob was turned to `value` (volumeChanged is the change signal of `volume`). The panel does
    // not store it: the host writes the master's volume, and `volume` follows.
    signal volumeEdited(real value)

    readonly property var cells: [{ fixed: 18 }, { fixed: 1, stretch: 1 }, { min: 353, stretch: 5 },
                                  { fixed: 1, stretch: 1 }, { min: 89, stretch: 2 }]
    readonly property var spans: BoxLayout.solve(cells, width, 3, 8, 8, BoxLayout.Stretch)

    implicitHeight: 32

    IconToggle {
        objectName: "poolToggle"
        x: panel.spans[0].pos
        y: 7
        icon: "pool-layers"
        paperLitInText: false
        active: panel.poolOpen
        onClicked: panel.poolOpen = !panel.poolOpen
    }
    SoundDivider { objectName: "leftDivider"; x: panel.spans[1].pos; y: 6 }
    SoundParameterStrip {
        id: strip
        objectName: "parameterStrip"
        x: panel.spans[2].pos
        y: 3
        width: panel.spans[2].size
    }
    SoundDivider { objectName: "rightDivider"; x: panel.spans[3].pos; y: 6 }
    SoundToolBlock {
        id: toolBlock
        objectName: "toolBlock"
        x: panel.spans[4].pos
        y: 3
        width: panel.spans[4].size
        volume: panel.volume
        beatOpen: panel.beatOpen
        explorerOpen: panel.explorerOpen
        panelOpen: panel.panelOpen
        onVolumeEdited: (value) => panel.volumeEdited(value)
        onBeatToggled: panel.beatOpen = !panel.beatOpen
        onExplorerToggled: panel.explorerOpen = !panel.explorerOpen
        onPanelToggled: panel.panelOpen = !panel.panelOpen
    }
}
