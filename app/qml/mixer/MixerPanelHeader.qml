import QtQuick

// The docked mixer's header, a file of its own so that a mixer without one (the floating window's)
// never builds it.
MixerHeader {
    required property MixerPanel mixer

    objectName: "mixerHeader"
    width: mixer.width
    detached: mixer.detached
    onDetachClicked: mixer.detachClicked()
}
