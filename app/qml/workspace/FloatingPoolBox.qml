import QtQuick

// The floating clip-pool box (see WorkspaceBody.qml), in a file of its own so that its types are loaded
// only when the pool first floats.
ClipPoolBox {
    required property WorkspaceState ws

    objectName: "clipPoolBox"
    x: 260
    y: 80
    clips: ws.clips
}
