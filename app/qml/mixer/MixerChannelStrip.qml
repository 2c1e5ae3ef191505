import QtQuick

// A mixer channel's strip, made while the channel (`host`) is in the panel's view: the channel's rows of the
// per-channel lists handed to the strip, and the strip's requests handed back through the host.
ChannelStrip {
    id: strip

    required property MixerChannel host

    objectName: "channelStrip"
    height: host.height
    channelIndex: host.index
    channelName: host.isMaster ? "Master" : host.nameValue === undefined ? "" : String(host.nameValue)
    stripColor: host.isMaster ? Theme.text : Theme.accent
    isMaster: host.isMaster
    muted: host.mutedValue === true
    soloed: host.soloedValue === true
    armed: host.armedValue === true
    volume: host.number(host.volumeValue)
    pan: host.number(host.panValue)
    level: host.number(host.levelValue)
    insertCount: host.number(host.countValue)
    insertNames: host.mixerInsertNames
    insertEnabled: host.mixerInsertEnabled
    onChannelChanged: (parameter, number, value) => strip.host.mixerChannelChanged(parameter, number, value)
    onAddInsert: strip.host.addInsert(strip.host.index)
    onRemoveInsert: (slot) => strip.host.removeInsert(strip.host.index, slot)
    onToggleInsert: (slot) => strip.host.toggleInsert(strip.host.index, slot)
    onFocusReleased: strip.host.focusReleased()
}
