pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num

// One bar of the time ruler: shaded in one of two alternating colours, a one-pixel rule at its
// left edge, its number (from 1) beside the rule and the beat grid's four tick layers on top.
// The ruler keeps one cell per visible row and renumbers them as it scrolls; a cell past the
// song's end stays but draws nothing.
Rectangle {
    id: bar

    property int row: 0
    // From the ruler:
    property int firstVisibleBar: 0
    property int barCount: 0
    property real barWidth: 0
    property real beatWidth: 0
    property int beatsPerBar: 0
    property real scrollX: 0

    readonly property int barIndex: Num.toInt(firstVisibleBar + row)
    readonly property bool inRange: barIndex >= 0 && barIndex < barCount
    readonly property real barX: Num.f32(barWidth * barIndex - scrollX)
    // Bars shown as 2, 4, 6 … are the odd ones.
    readonly property bool odd: barIndex % 2 === 1
    readonly property color ruleColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
    readonly property int tickCount: Math.max(beatsPerBar, 0)

    visible: inRange
    x: barX
    width: barWidth
    color: odd ? Theme.border : Theme.gridLineSoft

    Rectangle {
        objectName: "rule"
        width: 1
        height: bar.height - 1
        color: bar.odd ? bar.ruleColor : Qt.rgba(bar.ruleColor.r, bar.ruleColor.g, bar.ruleColor.b, bar.ruleColor.a * 0.55)
    }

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

    // The repeaters draw nothing themselves (their ticks are the bar's children): not shown.
    Repeater {
        visible: false
        model: bar.tickCount
        RulerBeatTick {
            required property int index
            beat: index
            barWidth: bar.barWidth
            beatWidth: bar.beatWidth
            rulerHeight: bar.height
        }
    }
    Repeater {
        visible: false
        model: bar.tickCount
        RulerHalfBeatTick {
            required property int index
            beat: index
            barWidth: bar.barWidth
            beatWidth: bar.beatWidth
            rulerHeight: bar.height
        }
    }
    Repeater {
        visible: false
        model: bar.tickCount
        RulerQuarterBeatTick {
            required property int index
            beat: index
            barWidth: bar.barWidth
            beatWidth: bar.beatWidth
            rulerHeight: bar.height
        }
    }
    Repeater {
        visible: false
        model: bar.tickCount
        RulerThreeQuarterBeatTick {
            required property int index
            beat: index
            barWidth: bar.barWidth
            beatWidth: bar.beatWidth
            rulerHeight: bar.height
        }
    }
}
