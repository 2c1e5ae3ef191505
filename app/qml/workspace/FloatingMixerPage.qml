import QtQuick

// The floating tool window's mixer (see FloatingToolWindow.qml), in a file of its own so that the mixer's
// types are loaded only when the window first shows one: the window's mixer lists in, the mixer's events
// out as the window's.
MixerPanel {
    required property FloatingToolWindow window

    objectName: "mixerPanel"
    showHeader: false
    maxInsertCount: window.maxInsertCount
    mixerMuted: window.mixerMuted
    mixerSoloed: window.mixerSoloed
    mixerArmed: window.mixerArmed
    mixerVolumes: window.mixerVolumes
    mixerPans: window.mixerPans
    mixerLevels: window.mixerLevels
    mixerInsertCounts: window.mixerInsertCounts
    mixerInsertNames: window.mixerInsertNames
    mixerInsertEnabled: window.mixerInsertEnabled
    trackNames: window.trackNames
    onAddInsert: (channel) => window.addInsert(channel)
    onRemoveInsert: (channel, slot) => window.removeInsert(channel, slot)
    onToggleInsert: (channel, slot) => window.toggleInsert(channel, slot)
    onMixerChannelChanged: (parameter, channel, value) => window.mixerChannelChanged(parameter, channel, value)
    onFocusReleased: window.focusKeyScope()
}
