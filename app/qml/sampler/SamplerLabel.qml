import QtQuick

// A small caption of the LFO section ("DEST", "SHAPE"): 8 px, 18 px high, left-aligned.
Text {
    height: 18
    font.pixelSize: 8
    verticalAlignment: Text.AlignVCenter
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
