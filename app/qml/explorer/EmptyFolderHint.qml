import QtQuick
import "Contrast.js" as Contrast

// What the file table shows instead of rows when its listing is empty: "Pasta vazia" centred in a
// 40 px band across the list.
Item {
    objectName: "emptyFolderHint"
    height: 40

    Text {
        objectName: "hintText"
        x: (parent.width - width) / 2
        y: (40 - height) / 2
        text: "Pasta vazia"
        font.pixelSize: 10
        color: Contrast.readable(Theme.textMuted, Theme.border, Theme.text, 4.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
