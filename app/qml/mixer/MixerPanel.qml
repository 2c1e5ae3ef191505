import QtQuick

// Stand-in for the mixer panel: the per-channel lists it shows (one row per channel, the tracks and
// then the master), its header switch, the height its content asks for and the events of its strips,
// over an empty panel of its size. The mixer's own work fills it in without renaming these.
Item {
    property var mixerMuted: [false, false, false, false, false]
    property var mixerSoloed: [false, false, false, false, false]
    property var mixerArmed: [false, false, false, false, false]
    property var mixerVolumes: [0.8, 0.8, 0.8, 0.8, 0.8]
    property var mixerPans: [0.5, 0.5, 0.5, 0.5, 0.5]
    property var mixerLevels: [0, 0, 0, 0, 0]
    property var mixerInsertCounts: [0, 0, 0, 0, 0]
    property var mixerInsertNames: []   // 8 per channel: insert k of channel c at c × 8 + k
    property var mixerInsertEnabled: []
    property int maxInsertCount: 8
    property bool showHeader: true
    property bool detached: false
    // Insert rows of 22 px, the strip's 247 and 18 px of margins, and the 26 px header when shown.
    readonly property real contentHeight: 22 * maxInsertCount + 247 + 18 + (showHeader ? 26 : 0)

    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal detachClicked()
}
