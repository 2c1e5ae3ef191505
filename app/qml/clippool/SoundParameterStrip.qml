import QtQuick
import Zorvi.markup

// The sound panel's six parameter cells, GAIN, PITCH, OCTAVE, PAN, PHASE and REVERSE, with a line
// between neighbours, centred as one 353 px group in whatever width the panel gives the strip. No
// value leaves the strip: PHASE and REVERSE flip their own flags, the fields keep what is typed.
Item {
    id: strip

    property bool phaseInverted: false
    property bool reverse: false

    readonly property var cells: [{ fixed: 58 }, { fixed: 1 }, { fixed: 58 }, { fixed: 1 }, { fixed: 58 }, { fixed: 1 },
                                  { fixed: 58 }, { fixed: 1 }, { fixed: 58 }, { fixed: 1 }, { fixed: 58 }]
    readonly property var spans: BoxLayout.solve(cells, width, 0, 0, 0, BoxLayout.Center)

    height: 26

    SoundParameterCell {
        objectName: "gainCell"
        x: strip.spans[0].pos
        caption: "GAIN"
        valueText: "0 dB"
        editable: true
    }
    SoundDivider { x: strip.spans[1].pos; y: 3 }
    SoundParameterCell {
        objectName: "pitchCell"
        x: strip.spans[2].pos
        caption: "PITCH"
        valueText: "0 st"
    }
    SoundDivider { x: strip.spans[3].pos; y: 3 }
    SoundParameterCell {
        objectName: "octaveCell"
        x: strip.spans[4].pos
        caption: "OCTAVE"
        valueText: NumberText.shortest(0) + " oct"
        editable: true
    }
    SoundDivider { x: strip.spans[5].pos; y: 3 }
    SoundParameterCell {
        objectName: "panCell"
        x: strip.spans[6].pos
        caption: "PAN"
        valueText: "C"
        editable: true
    }
    SoundDivider { x: strip.spans[7].pos; y: 3 }
    SoundParameterCell {
        objectName: "phaseCell"
        x: strip.spans[8].pos
        caption: "PHASE"
        valueText: strip.phaseInverted ? "180\u00b0" : "0\u00b0"
        switchable: true
        lit: strip.phaseInverted
        onToggled: strip.phaseInverted = !strip.phaseInverted
    }
    SoundDivider { x: strip.spans[9].pos; y: 3 }
    SoundParameterCell {
        objectName: "reverseCell"
        x: strip.spans[10].pos
        caption: "REVERSE"
        valueText: strip.reverse ? "ON" : "OFF"
        switchable: true
        lit: strip.reverse
        onToggled: strip.reverse = !strip.reverse
    }
}
