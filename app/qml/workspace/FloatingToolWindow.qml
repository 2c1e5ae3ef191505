import QtQuick
import QtQuick.Window
import "MixerSizes.js" as MixerSizes

// The detachable tool window: a frameless top-level window with its own singletons that hosts the
// mixer, the sampler or the piano roll (`kind` 0, 1, 2), under a title bar of its own with a close
// button, and with a resize grip in its bottom-right corner. It lays its content out by its real size
// but moves and sizes nothing itself: the close button, a drag of the title bar and the grip report to
// the application, which hides, moves or sizes the window. The application's mixer lists pass through to
// the hosted mixer and the mixer's events come back out, and so do the window's shortcut keys; C++ drives
// it through zorvi::FloatingToolWindow.
Window {
    id: root

    property int kind: 0
    readonly property string heading: kind === 0 ? "Mixer" : kind === 1 ? "Sampler" : "Piano Roll"
    // The title bar and the mixer whole (its header hidden): the height a floating mixer is sized to,
    // whatever the kind, and whether or not a mixer was built.
    readonly property real contentHeight: 28 + MixerSizes.contentHeight(false)
    property bool fileDragOver: false       // a file from another program hovers over the window
    readonly property int closeButtonState: titleBar.closeButton.buttonState

    // The hosted mixer's lists, one row per channel, the tracks and then the master.
    property var mixerMuted: [false, false, false, false, false]
    property var mixerSoloed: [false, false, false, false, false]
    property var mixerArmed: [false, false, false, false, false]
    property var mixerVolumes: [0.8, 0.8, 0.8, 0.8, 0.8]
    property var mixerPans: [0.5, 0.5, 0.5, 0.5, 0.5]
    property var mixerLevels: [0, 0, 0, 0, 0]
    property var mixerInsertCounts: [0, 0, 0, 0, 0]
    property var mixerInsertNames: []       // 8 per channel: insert k of channel c at c × 8 + k
    property var mixerInsertEnabled: []
    property int maxInsertCount: 8
    property var trackNames: ["Drums", "Bass", "Vocal", "Synth", "Master"]   // the strips' names, by channel

    signal closeRequested()
    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal resizeDragStarted()
    signal resizeDragged(real x, real y)    // the pointer in the window's logical coordinates
    signal resizeDragEnded()
    // A key of the main window's shortcuts pressed while this window has the keyboard: "undo", "redo",
    // "copy", "duplicate", "delete", "play" or "fit" (ShortcutKeys.js).
    signal shortcut(string action)
    // A press on the title bar moved 4 px or more: the application hands the window's move to the
    // window system.
    signal startWindowDrag()

    // Hands the keyboard back to the window's shortcut keys (a hosted panel is done with it).
    function focusKeyScope() {
        keyScope.forceActiveFocus(Qt.OtherFocusReason)
    }

    title: "Floating Tool"
    // A tool window: with the main window as its transient parent (set by the application) the window
    // manager keeps it above that window, which a click would otherwise raise over it. (X11 names a
    // window's transient parent only for tool and dialog windows.)
    flags: Qt.Tool | Qt.FramelessWindowHint
    width: 640
    height: 400
    color: Theme.background

    FloatingKeyScope {
        id: keyScope
        objectName: "keyScope"
        anchors.fill: parent
        focus: true
        window: root
    }

    FloatingTitleBar {
        id: titleBar
        objectName: "titleBar"
        width: root.width
        heading: root.heading
        onCloseClicked: root.closeRequested()
        onStartWindowDrag: root.startWindowDrag()
    }

    // Only the panel of `kind` is built, when the window is first shown (the application sets the kind
    // before); one of another kind is built if the kind changes, and a panel once built keeps its state.
    // Each is a file of its own (Floating*Page.qml), loaded with it.
    FieldKeysHome {
        id: fieldKeys
        window: root
        onHome: root.focusKeyScope()
    }

    Item {
        objectName: "content"
        y: 28
        width: root.width
        height: Math.max(root.height - 28, 0)
        clip: true
        Keys.onPressed: (event) => fieldKeys.keyLeft(event)

        BuiltWhenShown {
            shown: root.visible && root.kind === 0
            anchors.fill: parent
            part: "FloatingMixerPage.qml"
            partProperties: ({ window: root })
        }
        BuiltWhenShown {
            shown: root.visible && root.kind === 1
            anchors.fill: parent
            part: "FloatingSamplerPage.qml"
            partProperties: ({ window: root })
        }
        BuiltWhenShown {
            shown: root.visible && root.kind === 2
            anchors.fill: parent
            part: "FloatingPianoRollPage.qml"
            partProperties: ({ window: root })
        }
        RoundedBottomCorners {
            anchors.fill: parent
            radius: 6
            color: root.color
        }
    }

    ResizeGrip {
        objectName: "resizeGrip"
        x: root.width - width
        y: root.height - height
        heightOnly: root.kind === 0
        onDragStarted: root.resizeDragStarted()
        onDragged: (x, y) => root.resizeDragged(x, y)
        onDragEnded: root.resizeDragEnded()
    }
}
