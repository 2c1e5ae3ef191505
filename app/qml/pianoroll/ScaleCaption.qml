import QtQuick

// A section caption of the scale assistant.
Text {
    width: 236
    font.pixelSize: 9
    font.weight: 600
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
