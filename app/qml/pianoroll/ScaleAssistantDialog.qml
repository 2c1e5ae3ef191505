import QtQuick
import Zorvi.pianoroll

// The scale assistant: tonic, scale or mode, and three grid switches. It edits the live settings its
// host links to it; "Aplicar" and "Cancelar" (and the close icon, which does what "Cancelar" does)
// only report, the host keeps and restores. Shown, it holds the keyboard, and Escape cancels it; hidden,
// it hands the keyboard back (focusReleased).
Rectangle {
    id: dialog

    property string scaleTonic: "C"
    property string scaleName: "Maior (Jônio)"
    property bool highlightScale: true
    property bool snapToScale: false
    property bool foldKeys: false
    readonly property var tonicNames: PianoRollRules.tonicNames
    readonly property var scaleNames: PianoRollRules.scaleNames

    signal applied()
    signal cancelled()
    signal focusReleased()              // after a tonic or a scale is chosen

    Keys.onEscapePressed: cancelled()
    onVisibleChanged: {
        if (visible)
            forceActiveFocus(Qt.PopupFocusReason)
        else
            focusReleased()
    }

    width: 260
    height: 400
    radius: 4
    color: Theme.inset
    border.width: 1
    border.color: Theme.surface

    Rectangle {
        width: 260
        height: 34
        color: Theme.border
        Rectangle { x: 8; y: 5; width: 4; height: 24; radius: 2; color: Theme.accent }
        Text {
            x: 20
            height: 34
            text: "ASSISTENTE DE ESCALA"
            font.pixelSize: 14
            font.weight: 700
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        DialogButton {
            objectName: "closeButton"
            x: 228
            y: 5
            width: 24
            height: 24
            radius: 12
            icon: "pianoroll-close"
            onClicked: dialog.cancelled()
        }
    }
    Column {
        x: 12
        y: 46
        width: 236
        spacing: 16
        Column {
            spacing: 12
            Column {
                spacing: 4
                ScaleCaption { text: "Tônica" }
                PianoRollChooser {
                    objectName: "tonicChooser"
                    width: 236
                    height: 28
                    model: dialog.tonicNames
                    currentIndex: dialog.tonicNames.indexOf(dialog.scaleTonic)
                    onChosen: (text) => dialog.scaleTonic = text
                    onFocusReleased: dialog.focusReleased()
                }
            }
            Column {
                spacing: 4
                ScaleCaption { text: "Escala / Modo" }
                PianoRollChooser {
                    objectName: "scaleChooser"
                    width: 236
                    height: 28
                    model: dialog.scaleNames
                    currentIndex: dialog.scaleNames.indexOf(dialog.scaleName)
                    onChosen: (text) => dialog.scaleName = text
                    onFocusReleased: dialog.focusReleased()
                }
            }
        }
        Column {
            spacing: 8
            ScaleCaption { text: "Comportamento da Grade" }
            ScaleCheckBox {
                objectName: "highlightBox"
                width: 236
                text: "Destacar notas na escala"
                checked: dialog.highlightScale
                onToggled: (on) => dialog.highlightScale = on
            }
            ScaleCheckBox {
                objectName: "snapBox"
                width: 236
                text: "Snap to Scale (Ajustar notas)"
                checked: dialog.snapToScale
                onToggled: (on) => dialog.snapToScale = on
            }
            ScaleCheckBox {
                objectName: "foldBox"
                width: 236
                text: "Fold (Ocultar teclas fora da escala)"
                checked: dialog.foldKeys
                onToggled: (on) => dialog.foldKeys = on
            }
        }
    }
    DialogButton {
        objectName: "cancelButton"
        x: 102
        y: 364
        width: 70
        height: 24
        borderWidth: 0
        text: "Cancelar"
        onClicked: dialog.cancelled()
    }
    DialogButton {
        objectName: "applyButton"
        x: 178
        y: 364
        width: 70
        height: 24
        primary: true
        text: "Aplicar"
        onClicked: dialog.applied()
    }
}
