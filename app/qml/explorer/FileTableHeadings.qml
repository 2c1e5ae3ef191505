pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The column headings over the file rows, sharing the width 4 : 1 : 1 : 1.5 : 2 like the rows do.
Rectangle {
    id: headings

    readonly property var cells: [
        {min: 0, preferred: Math.ceil(nameHeading.implicitWidth), stretch: 4},
        {min: 0, preferred: Math.ceil(typeHeading.implicitWidth), stretch: 1},
        {min: 0, preferred: Math.ceil(extHeading.implicitWidth), stretch: 1},
        {min: 0, preferred: Math.ceil(sizeHeading.implicitWidth), stretch: 1.5},
        {min: 0, preferred: Math.ceil(dateHeading.implicitWidth), stretch: 2}
    ]
    readonly property var spans: BoxLayout.solve(cells, width, 8, 8, 8, BoxLayout.Stretch)
    readonly property var widthInfo: BoxLayout.info(cells, 8, 8, 8, BoxLayout.Stretch)

    height: 24
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    component Heading: Text {
        property int cell: 0
        x: headings.spans[cell].pos
        width: headings.spans[cell].size
        y: (24 - implicitHeight) / 2
        font.pixelSize: 8
        font.weight: Font.DemiBold
        color: Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Heading { id: nameHeading; objectName: "nameHeading"; cell: 0; text: "Nome" }
    Heading { id: typeHeading; objectName: "typeHeading"; cell: 1; text: "Tipo"; horizontalAlignment: Text.AlignRight }
    Heading { id: extHeading; objectName: "extHeading"; cell: 2; text: "Ext"; horizontalAlignment: Text.AlignHCenter }
    Heading { id: sizeHeading; objectName: "sizeHeading"; cell: 3; text: "Tamanho"; horizontalAlignment: Text.AlignRight }
    Heading { id: dateHeading; objectName: "dateHeading"; cell: 4; text: "Modificado"; horizontalAlignment: Text.AlignRight }
}
