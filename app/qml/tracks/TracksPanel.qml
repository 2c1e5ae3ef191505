import QtQuick

// Stand-in for the tracks panel: the lists and view values the body feeds it, the selected row it
// shares and the events it raises, over an empty panel of its size. The track list's own work fills
// it in without renaming these.
Rectangle {
    property var trackNames: []
    property var trackColors: []        // palette index per track
    property real scrollY: 0
    property real zoomY: 1              // 1 = 64 px per row
    property int selectedTrack: 0
    // The rows' meters: nothing fills these, so the rows show their own defaults.
    property var meterLeftFlags: []
    property var meterLeftLevels: []
    property var meterLeftPeaks: []
    property var meterRightFlags: []
    property var meterRightLevels: []
    property var meterRightPeaks: []

    signal addTrack(string kindCode)
    signal recolorTrack(int trackIndex, int color)
    signal trackClicked(int index)
    signal zoomRequested(real zoom)

    color: Theme.inset
}
