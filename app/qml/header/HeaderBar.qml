pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.header

// The window's top strip and title bar: logo and title, the menu texts, undo and redo, the follow and
// snap switches, the key and theme boxes, the tool palette, the transport bar and the window dots, in
// one row solved by HeaderLayout in a band 34 px high, which gives way where the window is narrow (the
// title elides, the menus fold) before any control leaves it. Beneath them a drag area moves the window. The
// menu texts and undo and redo have no click action (undo and redo work from the keyboard). The bar
// paints no background of its own.
Item {
    id: header

    // Nothing is drawn outside the strip. Clipping also keeps the window's hover search, which runs at
    // every frame while anything moves, out of the strip's buttons while the pointer is elsewhere.
    clip: true

    // The transport bar's values, passed through the header.
    property int bpm: 120
    property int beatsPerBar: 4
    property int ticksPerBeat: 960
    property int playheadTick: 0
    property bool playing: false
    property bool loopEnabled: false
    property bool metronomeOn: false
    property int metronomeSound: 0
    property real metronomeVolume: 0.7
    // The header's own switches: snap for clip drags and paste, the arrangement following the playhead,
    // and the window's full-screen flag (one flag with the window's, both ways).
    property bool snapEnabled: true
    property bool followPlayhead: true
    property bool windowFullScreen: false
    // The drag area: where it was pressed, and whether the press has become a window drag.
    readonly property alias dragPressX: dragArea.pressX
    readonly property alias dragPressY: dragArea.pressY
    readonly property alias windowDragging: dragArea.dragging
    // What the bar stands on, as it paints no background of its own: the window's background.
    property color backdrop: Theme.background

    readonly property var menuLabels: ["File", "Edit", "New", "Save", "Save As", "Settings", "Help"]
    readonly property var labelWidths: menuLabels.map(t => Math.ceil(menuFont.advanceWidth(t)))
    readonly property var layout: HeaderLayout.solve(width, Math.ceil(title.implicitWidth), Math.ceil(title.implicitHeight),
                                                     labelWidths, transport.layoutInfo)
    // Reached through the beat pop-up's layer too.
    readonly property Item tempoBox: transport.tempoBox
    readonly property Item transportBar: transport
    readonly property Item windowButtons: dots

    signal closeApp()
    signal minimizeWindow()
    signal startWindowDrag()
    signal windowDragMoved(real dx, real dy)
    signal windowDragEnded()
    signal themeSelected(int index)
    signal snapToggled(bool on)
    signal forwardToggled(bool on)
    // The transport bar's events; the metronome's two carry the Edited names, as the values
    // above already own the Changed ones.
    signal playToggled(bool playing)
    signal loopToggled(bool on)
    signal tempoChanged(real bpm)
    signal metronomeToggled(bool on)
    signal metronomeSoundEdited(int sound)
    signal metronomeVolumeEdited(real volume)
    // The tool palette's choice, 0 select … 5 erase.
    signal toolChanged(int tool)
    // The tempo field has given up the keyboard.
    signal focusReleased()

    implicitHeight: 34

    // White, or black at 90 %, whichever stands out more from `under` (by the contrast of their relative
    // luminances, the black seen through over `under`): the title reads on the bar in every theme,
    // whatever the desktop's own palette is.
    function titleColorOn(under: color): color {
        const linear = (v) => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const luminance = (r, g, b) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)
        const back = luminance(under.r, under.g, under.b) + 0.05
        const black = luminance(0.1 * under.r, 0.1 * under.g, 0.1 * under.b) + 0.05
        return (1.05 / back) >= (back / black) ? "#FFFFFF" : "#E6000000"
    }

    // Beneath everything: a press that moves 4 px or more (along either axis) drags the window.
    WindowDragArea {
        id: dragArea
        objectName: "dragArea"
        width: header.width
        height: 34
        onStarted: header.startWindowDrag()
        onMoved: (dx, dy) => header.windowDragMoved(dx, dy)
        onEnded: header.windowDragEnded()
    }

    // The menu labels are measured in the label font, for the row's widths.
    FontMetrics {
        id: menuFont
        font.pixelSize: 11
        font.letterSpacing: 1
    }

    // Logo group.
    Item {
        x: header.layout.main[0].pos
        y: header.layout.mainCross[0].pos
        width: header.layout.main[0].size
        height: header.layout.mainCross[0].size
        HeaderLogo {
            x: header.layout.logo[0].pos
            y: header.layout.logoCross[0].pos
        }
        Text {
            id: title
            objectName: "title"
            x: header.layout.logo[1].pos
            y: header.layout.logoCross[1].pos
            // Elided, or gone, where the header is short of width.
            width: header.layout.titleShown
            visible: width >= 1
            elide: Text.ElideRight
            text: "Zorvi Studio"
            font.family: "poppins"
            font.pixelSize: 12
            font.letterSpacing: 1
            horizontalAlignment: Text.AlignHCenter
            color: header.titleColorOn(header.backdrop)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Menu group: text buttons without an action.
    Item {
        x: header.layout.main[1].pos
        y: header.layout.mainCross[1].pos
        Repeater {
            model: header.menuLabels
            TextButton {
                required property int index
                required property string modelData
                objectName: "menu-" + modelData
                // Folded from the last where the header is short of width.
                visible: index < header.layout.menusShown
                x: header.layout.menu[index].pos
                width: header.layout.menu[index].size
                text: modelData
                letterSpacing: 1
            }
        }
    }

    HeaderEditGroup {
        x: header.layout.main[2].pos
        y: header.layout.mainCross[2].pos
        layout: header.layout
        followPlayhead: header.followPlayhead
        snapEnabled: header.snapEnabled
        onForwardToggled: (on) => {
            header.followPlayhead = on
            header.forwardToggled(on)
        }
        onSnapToggled: (on) => {
            header.snapEnabled = on
            header.snapToggled(on)
        }
        onThemeSelected: (index) => header.themeSelected(index)
    }

    ToolPalette {
        objectName: "toolPalette"
        x: header.layout.main[3].pos
        y: header.layout.mainCross[3].pos
        width: header.layout.main[3].size
        onToolChanged: (tool) => header.toolChanged(tool)
    }

    TransportBar {
        id: transport
        objectName: "transportBar"
        x: header.layout.main[4].pos
        y: header.layout.mainCross[4].pos
        width: header.layout.main[4].size
        // The playhead is written at every frame while the song plays and flows one way: a plain binding.
        playheadTick: header.playheadTick
        onPlayToggled: (on) => header.playToggled(on)
        onLoopToggled: (on) => header.loopToggled(on)
        onMetronomeToggled: (on) => header.metronomeToggled(on)
        onMetronomeSoundEdited: (sound) => header.metronomeSoundEdited(sound)
        onMetronomeVolumeEdited: (volume) => header.metronomeVolumeEdited(volume)
        onTempoChanged: (value) => header.tempoChanged(value)
        onFocusReleased: header.focusReleased()
    }
    PropertyLink {
        source: header
        target: transport
        names: ["bpm", "beatsPerBar", "ticksPerBeat", "playing", "loopEnabled", "metronomeOn",
                "metronomeSound", "metronomeVolume"]
    }

    HeaderWindowDots {
        id: dots
        x: header.layout.main[5].pos
        y: header.layout.mainCross[5].pos
        width: header.layout.main[5].size
        height: header.layout.mainCross[5].size
        layout: header.layout
        onMinimizeWindow: header.minimizeWindow()
        onFullScreenToggled: header.windowFullScreen = !header.windowFullScreen
        onCloseApp: header.closeApp()
    }
}
