import QtQuick

// Stand-in for the sound panel, the strip under the header: the four view switches of its icon
// toggles and the master volume knob's value, over an empty strip of its size. The sound panel's own
// work fills it in without renaming these.
Rectangle {
    property bool poolOpen: true
    property bool beatOpen: false
    property bool explorerOpen: true
    property bool panelOpen: true
    property real volume: 0.8           // the master channel's, 0 … 1

    // The knob was turned to `value` (volumeChanged is the change signal of `volume`).
    signal volumeEdited(real value)

    implicitHeight: 32
    color: Theme.inset
}
