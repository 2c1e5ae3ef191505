import QtQuick
import "WorkspaceRouting.js" as Routing

// The body between the sound strip and the status bar, its seven regions placed by the Workspace's
// layout values, later ones over earlier ones: the docked clip pool, the tracks row, the bottom dock,
// the explorer column, the dock's splitter, the drag card and the floating clip-pool box. A hidden
// region is neither drawn nor reached by the pointer; the clip-pool box is built the first time it is
// shown, and its actions connected then.
Item {
    id: body

    required property WorkspaceState workspace
    readonly property WorkspaceState ws: workspace    // shorter in the bindings below
    readonly property alias canvas: tracksRow.canvas
    readonly property alias tracksPanel: tracksRow.tracksPanel
    readonly property Item mixer: (dock.item as BottomDock)?.mixer ?? null          // null until first shown
    readonly property Item sampler: (dock.item as BottomDock)?.sampler ?? null
    readonly property Item pianoRoll: (dock.item as BottomDock)?.pianoRoll ?? null
    readonly property alias explorer: explorerColumn.explorer
    readonly property alias dockedPool: dockedPool
    readonly property Item poolBox: poolBoxPart.item as Item      // null until first shown

    ClipPool {
        id: dockedPool
        objectName: "dockedClipPool"
        visible: body.ws.poolDocked
        x: 5
        width: body.ws.poolWidth - 10
        height: body.height
        clips: body.ws.clips
    }

    TracksRow {
        id: tracksRow
        objectName: "mainArea"
        x: body.ws.mainX
        width: body.ws.mainWidth
        height: body.ws.mainHeight
        workspace: body.ws
    }

    // The dock, built the first time it opens (it starts closed); placed and sized here.
    BuiltWhenShown {
        id: dock
        objectName: "dock"
        shown: body.ws.panelOpen
        x: body.ws.dockX
        y: body.ws.dockY
        width: body.ws.mainWidth
        height: body.ws.dockHeight
        part: "BottomDock.qml"
        partProperties: ({ workspace: body.ws })
    }

    ExplorerColumn {
        id: explorerColumn
        objectName: "explorerColumn"
        visible: body.ws.explorerOpen
        x: body.ws.explorerX
        width: body.ws.explorerWidth - 5
        height: body.height
        workspace: body.ws
    }

    Splitter {
        id: dockSplitter
        objectName: "dockSplitter"
        value: body.ws.dockHeight
        onMoved: (height) => body.ws.dockHeight = height
        visible: body.ws.panelOpen
        vertical: false
        growth: -1
        minimum: 120
        maximum: 600
        x: body.ws.dockX
        y: body.ws.dockY - 5
        width: body.ws.mainWidth
        height: 5
        color: Theme.background
    }

    // The card, built when the first drag moves; placed, sized and turned here.
    BuiltWhenShown {
        objectName: "dragCard"
        shown: body.ws.dragCardVisible
        x: body.ws.dragCardX
        y: body.ws.dragCardY
        width: body.ws.dragCardWidth
        height: 38
        rotation: body.ws.dragShownTilt
        part: "DragCard.qml"
        onLoaded: {
            item.title = Qt.binding(() => body.ws.dragName)
            item.positionText = Qt.binding(() => body.ws.dragCaption)
            item.lengthText = Qt.binding(() => body.ws.dragDetail)
            item.accent = Qt.binding(() => body.ws.dragColor)
        }
    }

    BuiltWhenShown {
        id: poolBoxPart
        shown: body.ws.poolOpen && body.ws.poolFloating
        onLoaded: Routing.connect(body.ws, "poolBox", item)
        part: "FloatingPoolBox.qml"
        partProperties: ({ ws: body.ws })
    }
}
