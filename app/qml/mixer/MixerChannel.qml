import QtQuick
import Zorvi.markup

// One channel of the mixer panel: row `index` of every per-channel list (the panel's, bound in), handed
// to one strip, and the strip's requests handed back with the channel number. A list shorter than the mute list reads
// false, 0 or the empty text on the rows it lacks. The master is the last row; its name is "Master",
// every other strip shows its track's name.
Item {
    id: channel

    required property int index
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

    signal mixerChannelChanged(string parameter, int channel, real value)
    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal focusReleased()

    width: 100

    ListRow { id: mutedRow; model: channel.mixerMuted; index: channel.index }
    ListRow { id: soloedRow; model: channel.mixerSoloed; index: channel.index }
    ListRow { id: armedRow; model: channel.mixerArmed; index: channel.index }
    ListRow { id: volumeRow; model: channel.mixerVolumes; index: channel.index }
    ListRow { id: panRow; model: channel.mixerPans; index: channel.index }
    ListRow { id: levelRow; model: channel.mixerLevels; index: channel.index }
    ListRow { id: countRow; model: channel.mixerInsertCounts; index: channel.index }
    ListRow { id: nameRow; model: channel.trackNames; index: channel.index }

    function number(value) { return typeof value === "number" ? value : 0 }

    ChannelStrip {
        id: strip
        objectName: "channelStrip"
        height: channel.height
        channelIndex: channel.index
        channelName: channel.isMaster ? "Master" : nameRow.value === undefined ? "" : String(nameRow.value)
        stripColor: channel.isMaster ? Theme.text : Theme.accent
        isMaster: channel.isMaster
        muted: mutedRow.value === true
        soloed: soloedRow.value === true
        armed: armedRow.value === true
        volume: channel.number(volumeRow.value)
        pan: channel.number(panRow.value)
        level: channel.number(levelRow.value)
        insertCount: channel.number(countRow.value)
        insertNames: channel.mixerInsertNames
        insertEnabled: channel.mixerInsertEnabled
        onChannelChanged: (parameter, number, value) => channel.mixerChannelChanged(parameter, number, value)
        onAddInsert: channel.addInsert(channel.index)
        onRemoveInsert: (slot) => channel.removeInsert(channel.index, slot)
        onToggleInsert: (slot) => channel.toggleInsert(channel.index, slot)
        onFocusReleased: channel.focusReleased()
    }
}
