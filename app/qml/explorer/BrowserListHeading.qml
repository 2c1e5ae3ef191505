import QtQuick

// The heading at the top of a browser's list: 8 px bold, muted, 20 px high.
Text {
    height: 20
    font.pixelSize: 8
    font.weight: Font.Bold
    color: Theme.textMuted
    verticalAlignment: Text.AlignVCenter
}
