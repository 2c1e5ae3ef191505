import QtQuick

// The field in which a clip's name is edited, over the whole clip. It takes the keyboard focus and
// selects the name when it opens; Return or a loss of focus keeps the text, Escape drops it.
// Typing only edits: the placing view decides on `finished` what to keep.
Rectangle {
    id: field

    property string text: ""

    signal textEdited(string text)
    signal finished(bool keep)

    color: "#FFFFFF"
    radius: 2

    TextInput {
        id: input
        objectName: "renameInput"
        // A press on any clip takes the focus from it (the clips' touch areas take none themselves).
        readonly property bool endsOnClipPress: true
        x: 2
        width: field.width - 4
        height: field.height
        clip: true
        text: field.text
        color: "#101010"
        font.pixelSize: 9
        font.weight: Font.Bold
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true

        onTextEdited: field.textEdited(text)
        onAccepted: field.finished(true)
        onActiveFocusChanged: {
            if (!activeFocus)
                field.finished(true)
        }
        Keys.onEscapePressed: (event) => {
            event.accepted = true
            field.finished(false)
        }
        Component.onCompleted: {
            forceActiveFocus()
            selectAll()
        }
    }
}
