pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num

// One bar cell of the time ruler: its number (from 1) just right of the bar's rule, kept in sight at the
// ruler's left edge while the bar's start is scrolled out, with the beat and sixteenth there ("3.2.4") once
// a bar is wider than the view, so that a deep zoom still tells where it is; and while a beat is 48 px
// or wider, each further beat's "bar.beat" at its tick. The cell's shade,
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
    property int beatsPerBar: 4
    readonly property real beatWidth: beatsPerBar > 0 ? barWidth / beatsPerBar : 0
    // How far the ruler's left edge lies inside this bar (0 while the bar starts in view).
    readonly property real hidden: Math.max(-barX, 0)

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
        x: 3 + Math.min(bar.hidden, Math.max(bar.barWidth - 5 - implicitWidth, 0))
        width: bar.barWidth - 5 - (x - 3)
        height: bar.height
        text: {
            if (bar.hidden <= 0 || bar.barWidth <= bar.rulerWidth || bar.beatWidth <= 0)
                return bar.barIndex + 1
            const beat = Math.floor(bar.hidden / bar.beatWidth)
            const sixteenth = Math.floor((bar.hidden - beat * bar.beatWidth) / (bar.beatWidth / 4))
            return (bar.barIndex + 1) + "." + (beat + 1) + "." + (sixteenth + 1)
        }
        font.pixelSize: bar.odd ? 10 : 9
        font.weight: bar.odd ? Font.Bold : Font.Medium
        color: bar.odd ? Theme.text : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        objectName: "beatNumbers"
        model: bar.beatWidth >= 48 ? bar.beatsPerBar - 1 : 0
        Text {
            required property int index
            x: bar.beatWidth * (index + 1) + 3
            height: bar.height
            visible: bar.barX + x + implicitWidth > 0 && bar.barX + x < bar.rulerWidth
            text: (bar.barIndex + 1) + "." + (index + 2)
            font.pixelSize: 9
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
        }
    }
}
