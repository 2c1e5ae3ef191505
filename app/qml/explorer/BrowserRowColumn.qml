import QtQuick

// One text column of a browser row: 8 px text in the span its row's layout gives it, centred in the
// 28 px row at its own height, cut with an ellipsis when the span is narrower than the text.
Text {
    property var span: ({pos: 0, size: 0})

    x: span.pos
    width: span.size
    y: (28 - implicitHeight) / 2
    height: implicitHeight
    font.pixelSize: 8
    color: Theme.textMuted
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
