pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zorvi.markup
import "MixerSizes.js" as MixerSizes
import "Models.js" as Models

// The mixer: an optional header and, below it, a sideways-scrolling row of strips, one per row
// of `mixerMuted` (the tracks in order, then the master). It holds no mixer state: the host hands in
// the application's per-channel lists and passes every request on. Each strip needs 501 px; the
// content is never shorter, so nothing is cut off, and `contentHeight` is what a host must give it.
// Strips that do not fit sideways scroll, by the scroll bar under them, the wheel and a drag; a channel
// out of view is not made.
Item {
    id: mixer

    property var mixerMuted: [false, false, false, false, false]
    property var mixerSoloed: [false, false, false, false, false]
    property var mixerArmed: [false, false, false, false, false]
    property var mixerVolumes: [0.8, 0.8, 0.8, 0.8, 0.8]
    property var mixerPans: [0.5, 0.5, 0.5, 0.5, 0.5]
    property var mixerLevels: [0, 0, 0, 0, 0]
    property var mixerInsertCounts: [0, 0, 0, 0, 0]
    property var mixerInsertNames: []   // 8 per channel: insert k of channel c at c × 8 + k
    property var mixerInsertEnabled: []
    property var trackNames: ["Drums", "Bass", "Vocal", "Synth", "Master"]
    property int maxInsertCount: 8
    property bool showHeader: true
    property bool detached: false

    readonly property real headerHeight: showHeader ? MixerSizes.headerHeight : 0
    readonly property real stripNeeds: MixerSizes.stripNeeds
    readonly property real contentHeight: MixerSizes.contentHeight(showHeader)
    readonly property int channelCount: Models.watchedCount(mixerMuted)
    readonly property real rowWidth: Math.max(MixerSizes.stripWidth * channelCount, mixer.width)
    readonly property bool scrolls: MixerSizes.stripWidth * channelCount > mixer.width
    readonly property real stripHeight: Math.max(stripNeeds, area.height)
    readonly property alias scrollArea: area
    // Strips are made this far beyond either side of the view, so a notch or a drag meets strips made.
    readonly property real stripMargin: 200

    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal detachClicked()
    // A strip's dB field gave up the keyboard after Return: the window hands it to its shortcuts.
    signal focusReleased()

    implicitHeight: headerHeight

    Loader {
        objectName: "headerSlot"
        width: mixer.width
        active: mixer.showHeader
        Component.onCompleted: setSource("MixerPanelHeader.qml", { mixer: mixer })
    }

    Flickable {
        id: area
        objectName: "channelArea"
        y: mixer.headerHeight
        width: mixer.width
        height: Math.max(mixer.height - mixer.headerHeight - (mixer.scrolls ? MixerSizes.scrollBarHeight : 0), 0)
        clip: true
        interactive: true
        contentWidth: mixer.rowWidth
        contentHeight: mixer.stripHeight
        boundsBehavior: Flickable.StopAtBounds
        // Under the strips, shown while they do not all fit.
        T.ScrollBar.horizontal: ListScrollBar {
            objectName: "mixerScrollBar"
            parent: mixer
            y: area.y + area.height
            width: mixer.width
            height: MixerSizes.scrollBarHeight
            policy: mixer.scrolls ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        // A notch moves the row by one strip: sideways, unless the strips are taller than the area (then
        // a plain notch scrolls down and Shift, or a sideways wheel, scrolls along).
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: (event) => {
                const step = (delta, pixels) => pixels !== 0 ? pixels : delta / 120 * MixerSizes.stripWidth
                const upright = area.contentHeight > area.height && !(event.modifiers & Qt.ShiftModifier)
                const along = event.angleDelta.x !== 0 ? step(event.angleDelta.x, event.pixelDelta.x)
                                                       : upright ? 0 : step(event.angleDelta.y, event.pixelDelta.y)
                const down = upright && event.angleDelta.x === 0 ? step(event.angleDelta.y, event.pixelDelta.y) : 0
                area.contentX = Math.max(0, Math.min(area.contentWidth - area.width, area.contentX - along))
                area.contentY = Math.max(0, Math.min(area.contentHeight - area.height, area.contentY - down))
            }
        }

        // Channels are made for the strips in view and `stripMargin` beyond, so a channel out of view
        // costs no items.
        RowWindow {
            id: shownChannels
            listCount: mixer.channelCount
            rowHeight: MixerSizes.stripWidth
            top: area.contentX
            height: area.width
            margin: mixer.stripMargin
        }

        Repeater {
            model: shownChannels
            MixerChannel {
                objectName: "mixerChannel"
                x: MixerSizes.stripWidth * index
                height: mixer.stripHeight
                mixerMuted: mixer.mixerMuted
                mixerSoloed: mixer.mixerSoloed
                mixerArmed: mixer.mixerArmed
                mixerVolumes: mixer.mixerVolumes
                mixerPans: mixer.mixerPans
                mixerLevels: mixer.mixerLevels
                mixerInsertCounts: mixer.mixerInsertCounts
                mixerInsertNames: mixer.mixerInsertNames
                mixerInsertEnabled: mixer.mixerInsertEnabled
                trackNames: mixer.trackNames
                onMixerChannelChanged: (parameter, number, value) => mixer.mixerChannelChanged(parameter, number, value)
                onAddInsert: (number) => mixer.addInsert(number)
                onRemoveInsert: (number, slot) => mixer.removeInsert(number, slot)
                onToggleInsert: (number, slot) => mixer.toggleInsert(number, slot)
                onFocusReleased: mixer.focusReleased()
            }
        }
    }
}
