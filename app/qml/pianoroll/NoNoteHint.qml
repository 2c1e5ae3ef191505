import QtQuick

// What the inspector says while no note is selected.
Item {
    id: hint

    Rectangle {
        x: 12
        y: 54
        width: hint.width - 24
        height: 200
        color: Theme.inset
        Text {
            width: parent.width
            height: 32
            text: "Nenhuma nota selecionada."
            font.pixelSize: 10
            font.weight: 600
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            y: 36
            width: parent.width
            height: 80
            text: "Clique em uma nota no grid para selecionar.\nShift + arrasto = selecionar várias notas."
            font.pixelSize: 9
            font.weight: 500
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
