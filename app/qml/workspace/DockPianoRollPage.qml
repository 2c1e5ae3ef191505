import QtQuick
import Zorvi.markup

// The bottom dock's piano roll page (see BottomDock.qml), in a file of its own so that the piano roll's
// types are loaded only when the page is first shown. Row 2 of the detached flags says whether the
// piano roll is out in a floating window.
PianoRollPanel {
    id: pianoRoll

    required property WorkspaceState ws

    objectName: "pianoRollPanel"
    detached: pianoRollOut.value === true

    ListRow { id: pianoRollOut; model: pianoRoll.ws.detachedPanels; index: 2 }
}
