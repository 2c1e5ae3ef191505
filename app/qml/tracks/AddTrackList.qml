pragma ComponentBehavior: Bound
import QtQuick

// The add-track chooser's panel (210 × 290): the seven kinds of track as cards 40 px apart, each
// sending its kind code.
Item {
    id: list

    // title, description, accent, kind code, icon: top to bottom.
    readonly property var kinds: [
        { title: "MIDI", description: "Notas e controllers", accent: Theme.green, code: "MIDI", icon: "add-track-midi" },
        { title: "Audio", description: "Áudio gravado / importado", accent: Theme.highlight, code: "AUDIO", icon: "add-track-audio" },
        { title: "Instrumento", description: "Plugins instrumentais", accent: Theme.accent, code: "INSTRUMENT", icon: "add-track-instrument" },
        { title: "Bateria", description: "Kit de bateria", accent: Theme.accentVivid, code: "DRUM", icon: "add-track-drum" },
        { title: "FX", description: "Efeitos e sends", accent: Theme.amber, code: "FX", icon: "add-track-fx" },
        { title: "Bus", description: "Roteamento de grupo", accent: Theme.accent, code: "BUS", icon: "add-track-bus" },
        { title: "Master", description: "Saída principal", accent: Theme.danger, code: "MASTER", icon: "add-track-master" }
    ]

    signal chosen(string kindCode)

    width: 210
    height: 290

    Rectangle {
        objectName: "listPanel"
        anchors.fill: parent
        radius: 8
        color: Theme.background
        border.width: 1
        border.color: Theme.surface

        Repeater {
            model: list.kinds.length
            AddTrackCard {
                required property int index
                readonly property var kind: list.kinds[index]
                objectName: "card" + index
                x: 6
                y: 6 + 40 * index
                width: 198
                title: kind.title
                description: kind.description
                accent: kind.accent
                icon: kind.icon
                onClicked: list.chosen(kind.code)
            }
        }
    }
}
