import QtQuick
import Zorvi

// One channel of the mixer panel: row `index` of every per-channel list, handed to one strip, and the
// strip's requests handed back with the channel number. A list shorter than the mute list reads
// false, 0 or the empty text on the rows it lacks. The master is the last row; its name is "Master",
// every other strip shows its track's name.
Item {
    id: channel

    required property int index
    property Item panel: null
    readonly property bool isMaster: index === mutedRow.count - 1

    width: 100

    ListRow { id: mutedRow; model: channel.panel.mixerMuted; index: channel.index }
    ListRow { id: soloedRow; model: channel.panel.mixerSoloed; index: channel.index }
    ListRow { id: armedRow; model: channel.panel.mixerArmed; index: channel.index }
    ListRow { id: volumeRow; model: channel.panel.mixerVolumes; index: channel.index }
    ListRow { id: panRow; model: channel.panel.mixerPans; index: channel.index }
    ListRow { id: levelRow; model: channel.panel.mixerLevels; index: channel.index }
    ListRow { id: countRow; model: channel.panel.mixerInsertCounts; index: channel.index }
    ListRow { id: nameRow; model: channel.panel.trackNames; index: channel.index }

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
        insertNames: channel.panel.mixerInsertNames
        insertEnabled: channel.panel.mixerInsertEnabled
        onChannelChanged: (parameter, number, value) => channel.panel.mixerChannelChanged(parameter, number, value)
        onAddInsert: channel.panel.addInsert(channel.index)
        onRemoveInsert: (slot) => channel.panel.removeInsert(channel.index, slot)
        onToggleInsert: (slot) => channel.panel.toggleInsert(channel.index, slot)
        onFocusReleased: channel.panel.focusReleased()
    }
}
