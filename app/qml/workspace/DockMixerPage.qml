import QtQuick
import Zorvi.markup

// The bottom dock's mixer page (see BottomDock.qml), in a file of its own so that the mixer's types
// are loaded only when the page is first shown. Row 0 of the detached flags says whether the mixer is
// out in a floating window.
MixerPanel {
    id: mixer

    required property WorkspaceState ws

    objectName: "mixerPanel"
    detached: mixerOut.value === true
    maxInsertCount: ws.maxInsertCount
    mixerMuted: ws.mixerMuted
    mixerSoloed: ws.mixerSoloed
    mixerArmed: ws.mixerArmed
    mixerVolumes: ws.mixerVolumes
    mixerPans: ws.mixerPans
    mixerLevels: ws.mixerLevels
    mixerInsertCounts: ws.mixerInsertCounts
    mixerInsertNames: ws.mixerInsertNames
    mixerInsertEnabled: ws.mixerInsertEnabled
    trackNames: ws.trackNames

    ListRow { id: mixerOut; model: mixer.ws.detachedPanels; index: 0 }
}
