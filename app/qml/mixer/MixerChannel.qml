import QtQuick
import Zorvi.markup
import "MixerSizes.js" as MixerSizes

// One channel of the mixer panel: row `index` of every per-channel list (the panel's, bound in), handed
// to one strip, and the strip's requests handed back with the channel number. A list shorter than the mute list reads
// false, 0 or the empty text on the rows it lacks. The master is the last row; its name is "Master",
// every other strip shows its track's name.
Item {
    id: channel

    // The channel, as the panel's row window names it.
    required property int listIndex
    readonly property int index: listIndex
    property var mixerMuted: []
    property var mixerSoloed: []
    property var mixerArmed: []
    property var mixerVolumes: []
    property var mixerPans: []
    property var mixerLevels: []
    property var mixerInsertCounts: []
    property var mixerInsertNames: []
    property var mixerInsertEnabled: []
    property var trackNames: []
    readonly property bool isMaster: index === mutedRow.count - 1
    // The channel's rows, as its strip reads them.
    readonly property var mutedValue: mutedRow.value
    readonly property var soloedValue: soloedRow.value
    readonly property var armedValue: armedRow.value
    readonly property var volumeValue: volumeRow.value
    readonly property var panValue: panRow.value
    readonly property var levelValue: levelRow.value
    readonly property var countValue: countRow.value
    readonly property var nameValue: nameRow.value

    signal mixerChannelChanged(string parameter, int channel, real value)
    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal focusReleased()

    width: MixerSizes.stripWidth

    ListRow { id: mutedRow; model: channel.mixerMuted; index: channel.index }
    ListRow { id: soloedRow; model: channel.mixerSoloed; index: channel.index }
    ListRow { id: armedRow; model: channel.mixerArmed; index: channel.index }
    ListRow { id: volumeRow; model: channel.mixerVolumes; index: channel.index }
    ListRow { id: panRow; model: channel.mixerPans; index: channel.index }
    ListRow { id: levelRow; model: channel.mixerLevels; index: channel.index }
    ListRow { id: countRow; model: channel.mixerInsertCounts; index: channel.index }
    ListRow { id: nameRow; model: channel.trackNames; index: channel.index }

    function number(value) { return typeof value === "number" ? value : 0 }

    // The strip's file is loaded when the channel is made (the panel makes channels in view only), so a
    // strip made again shows the lists as they stand.
    Loader {
        objectName: "stripSlot"
        Component.onCompleted: setSource("MixerChannelStrip.qml", { host: channel })
    }
}
