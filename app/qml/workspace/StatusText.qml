import QtQuick

// A fixed text of the status bar, 10 px; the bar's row centres it in its height.
Text {
    font.pixelSize: 10
    color: Theme.textMuted
}
