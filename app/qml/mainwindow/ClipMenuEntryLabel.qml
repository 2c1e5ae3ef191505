import QtQuick

// The text of one clip-menu entry: dimmed when disabled, else the warning colour for a dangerous one.
Text {
    required property var entry

    x: 8
    width: 146
    height: 24
    text: entry.label
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 9
    font.weight: Font.Bold
    color: entry.disabled ? Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b,
                                    Math.floor(Theme.textMuted.a * 255 * 0.6 + 0.5) / 255)
         : entry.danger ? Theme.amber : Theme.text
}
