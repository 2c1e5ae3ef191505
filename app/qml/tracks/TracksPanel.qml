import QtQuick

// The column of track headers beside the arrangement: a rounded panel filled by one track list. The
// workspace places and feeds it (the window's track lists, its vertical scroll and zoom, the selected
// track, the mixer's channel lists) and takes its requests. It keeps no state: every list goes on to
// the list unchanged and every request comes back out unchanged.
Rectangle {
    id: panel

    property var trackNames: []
    property var trackColors: []        // palette index per track
    property var trackKinds: []         // the song's track kind per track
    property real scrollY: 0
    property real zoomY: 1              // 1 = 64 px per row
    property int selectedTrack: 0
    // The mixer's channel lists (the tracks in order, then the master): the rows show and edit these.
    property var mixerMuted: []
    property var mixerSoloed: []
    property var mixerArmed: []
    property var mixerVolumes: []
    // The rows' meters.
    property var meterLeftClips: []
    property var meterLeftLevels: []
    property var meterLeftPeaks: []
    property var meterRightClips: []
    property var meterRightLevels: []
    property var meterRightPeaks: []

    readonly property alias body: body

    signal addTrack(string kindCode)
    signal recolorTrack(int trackIndex, int color)
    signal trackClicked(int index)
    signal zoomWheel(real dx, real dy, real y)     // Alt with the wheel over the list, as the lanes take it
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal focusReleased()              // a row's dB field gave up the keyboard

    radius: 6
    color: Theme.border

    TrackListBody {
        id: body
        objectName: "trackListBody"
        rowWidth: panel.width
        panelHeight: panel.height
        // 24, not 25: the separator then takes the header's last pixel row and the rows start 25 px down,
        // level with the arrangement's lanes under its 25 px ruler.
        headerHeight: 24
        trackNames: panel.trackNames
        trackColors: panel.trackColors
        trackKinds: panel.trackKinds
        scrollY: panel.scrollY
        zoomY: panel.zoomY
        selectedTrack: panel.selectedTrack
        mixerMuted: panel.mixerMuted
        mixerSoloed: panel.mixerSoloed
        mixerArmed: panel.mixerArmed
        mixerVolumes: panel.mixerVolumes
        meterLeftClips: panel.meterLeftClips
        meterLeftLevels: panel.meterLeftLevels
        meterLeftPeaks: panel.meterLeftPeaks
        meterRightClips: panel.meterRightClips
        meterRightLevels: panel.meterRightLevels
        meterRightPeaks: panel.meterRightPeaks
        onAddTrack: (kindCode) => panel.addTrack(kindCode)
        onRecolorTrack: (trackIndex, color) => panel.recolorTrack(trackIndex, color)
        onTrackClicked: (index) => panel.trackClicked(index)
        onZoomWheel: (dx, dy, y) => panel.zoomWheel(dx, dy, y)
        onMixerChannelChanged: (parameter, channel, value) => panel.mixerChannelChanged(parameter, channel, value)
        onFocusReleased: panel.focusReleased()
    }
}
