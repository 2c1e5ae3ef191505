import QtQuick
import "WorkspaceRouting.js" as Routing

// The bottom dock's four pages, each as large as the dock and shown only while the dock is open and
// the active panel is its number: the mixer, the sampler, the piano roll, and the assistant's empty
// page. Any other number shows none. A panel is built the first time its page is shown (the dock
// starts closed), from a file of its own (Dock*Page.qml), and its actions are connected then. Each of the three panels learns from row 0, 1 or
// 2 of the detached flags whether it is out in a floating window (a missing row: not); a panel that is
// out shows its header over an empty page.
Item {
    id: dock

    required property WorkspaceState workspace
    readonly property WorkspaceState ws: workspace    // shorter in the bindings below
    readonly property Item mixer: mixerPage.item as Item          // null until first shown
    readonly property Item sampler: samplerPage.item as Item
    readonly property Item pianoRoll: pianoRollPage.item as Item

    BuiltWhenShown {
        id: mixerPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 0
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "mixer", item)
        part: "DockMixerPage.qml"
        partProperties: ({ ws: dock.ws })
    }

    BuiltWhenShown {
        id: samplerPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 1
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "sampler", item)
        part: "DockSamplerPage.qml"
        partProperties: ({ ws: dock.ws })
    }

    BuiltWhenShown {
        id: pianoRollPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 2
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "pianoRoll", item)
        part: "DockPianoRollPage.qml"
        partProperties: ({ ws: dock.ws })
    }

    DockFloatingCover {
        objectName: "mixerFloatingCover"
        panel: dock.mixer
        detached: (dock.mixer as DockMixerPage)?.detached ?? false
        headerHeight: (dock.mixer as DockMixerPage)?.headerHeight ?? 0
    }
    DockFloatingCover {
        objectName: "samplerFloatingCover"
        panel: dock.sampler
        detached: (dock.sampler as DockSamplerPage)?.detached ?? false
        headerHeight: (dock.sampler as DockSamplerPage)?.headerHeight ?? 0
    }
    DockFloatingCover {
        objectName: "pianoRollFloatingCover"
        panel: dock.pianoRoll
        detached: (dock.pianoRoll as DockPianoRollPage)?.detached ?? false
        headerHeight: (dock.pianoRoll as DockPianoRollPage)?.headerHeight ?? 0
    }

    Rectangle {
        objectName: "assistantPage"
        visible: dock.ws.activePanel === 3
        width: dock.width
        height: dock.height
        color: Theme.background
    }
}
