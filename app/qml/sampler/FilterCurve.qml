import QtQuick
import Zorvi

// One filter type's response sketch: 32 one-pixel dashes over the fixed list 0 … 31, each a little
// wider than the step between them so they read as a line, placed by SamplerReadouts.filterDash and
// shown only while the section's type is this curve's.
Repeater {
    id: repeater

    required property string curve
    required property Item host

    model: 32

    Rectangle {
        required property int index
        readonly property var dash: SamplerReadouts.filterDash(repeater.curve, index, repeater.host.cutoff,
                                                               repeater.host.resonance, repeater.host.width)
        visible: repeater.host.filterType === repeater.curve
        x: dash.x
        y: dash.y
        width: dash.width
        height: 1
        color: repeater.host.filterOn ? Theme.accent : Theme.textMuted
    }
}
