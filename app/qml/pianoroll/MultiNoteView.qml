import QtQuick

// The inspector's summary of several selected notes, with the button that deletes them all.
Item {
    id: view

    property int count: 0

    Rectangle {
        x: 12
        y: 54
        width: view.width - 24
        height: 220
        color: Theme.inset
        Rectangle {
            width: parent.width
            height: 56
            radius: 4
            color: Theme.border
            Text {
                objectName: "count"
                x: 14
                width: 80
                height: 56
                text: String(view.count)
                font.pixelSize: 24
                font.weight: 800
                color: Theme.accent
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                x: 92
                y: 14
                width: view.width - 128
                height: 28
                text: "notas selecionadas."
                font.pixelSize: 10
                font.weight: 600
                color: Theme.textMuted
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        DialogButton {
            objectName: "deleteSelected"
            y: 76
            width: view.width - 24
            height: 30
            text: "Excluir " + view.count + " notas"
            onClicked: PianoRollActions.deleteSelectedNotes()
        }
    }
}
