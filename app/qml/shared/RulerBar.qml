import QtQuick
import "Num.js" as Num

// One bar cell of the time ruler: its number (from 1) just right of the bar's rule. The cell's shade,
// rule and ticks are the ruler's grid. The ruler keeps one cell per visible row and renumbers them as
// it scrolls; a cell past the song's end stays but is not shown. The number sits in a cell at the bar's
// place, as the bar's other parts are placed, so that it lands on the same pixels as they do.
Item {
    id: bar

    property int row: 0
    // From the ruler:
    property int firstVisibleBar: 0
    property int barCount: 0
    property real barWidth: 0
    property real scrollX: 0
    property real rulerWidth: 0         // the ruler clips its cells to its width

    readonly property int barIndex: Num.toInt(firstVisibleBar + row)
    readonly property bool inRange: barIndex >= 0 && barIndex < barCount
    readonly property real barX: Num.f32(barWidth * barIndex - scrollX)
    // Bars shown as 2, 4, 6 … are the odd ones.
    readonly property bool odd: barIndex % 2 === 1

    // A cell past the song's end or clipped away whole (the one left of the view) is not shown.
    visible: inRange && barX + barWidth > 0 && barX < rulerWidth
    x: barX
    width: barWidth

    Text {
        objectName: "number"
        x: 3
        width: bar.barWidth - 5
        height: bar.height
        text: bar.barIndex + 1
        font.pixelSize: bar.odd ? 10 : 9
        font.weight: bar.odd ? Font.Bold : Font.Medium
        color: bar.odd ? Theme.text : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
