import QtQuick
import Zorvi.markup

// The track list's 25 px header strip: the title "TRACKS" in whatever width the two buttons leave
// (6 px in from the left, 8 from the right, 2 between the cells), the palette button that opens the
// colour pop-up and the plus button that opens the add-track chooser.
Item {
    id: header

    signal openColorPopup()
    signal openAddTrack()

    readonly property var spans: BoxLayout.solve(
        [{ min: 0, preferred: Math.ceil(title.implicitWidth), stretch: 1 }, { fixed: 20 }, { fixed: 20 }],
        width, 2, 6, 8)

    height: 25

    Text {
        id: title
        objectName: "title"
        x: header.spans[0].pos
        width: header.spans[0].size
        height: 25
        text: "TRACKS"
        font.pixelSize: 9
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: "TRACKS"
    }
    HeaderIconButton {
        objectName: "paletteButton"
        x: header.spans[1].pos
        y: 2.5
        icon: "tracks-palette"
        onClicked: header.openColorPopup()
    }
    HeaderIconButton {
        objectName: "addButton"
        x: header.spans[2].pos
        y: 2.5
        icon: "tracks-plus"
        onClicked: header.openAddTrack()
    }
}
