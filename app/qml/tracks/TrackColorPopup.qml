import QtQuick
import "Num.js" as Num
import Zorvi.markup

// The track colour pop-up (197 × 45): the colour grid, ringed at the selected track's colour index,
// whose pick goes out as `picked`, the track list's recolour request for the selected track.
TrackListPopup {
    id: popup

    // The track list's colours and selection, which the list binds in.
    property var trackColors: null
    property int selectedTrack: -1
    // The selected track's stored colour index, or −1 when the selection has no entry; it follows
    // both while the pop-up is open.
    property ListRow colorRow: ListRow { model: popup.trackColors; index: popup.selectedTrack }

    signal picked(int colorIndex)

    readonly property int currentIndex: {
        const row = colorRow
        if (row.index < 0 || row.index >= row.count)
            return -1
        return typeof row.value === "number" ? Num.toInt(row.value) : 0
    }

    width: 197
    height: 45

    contentItem: ColorSwatchGrid {
        objectName: "swatchGrid"
        background: Theme.background
        selectedIndex: popup.currentIndex
        onPicked: (colorIndex) => popup.picked(colorIndex)
    }
}
