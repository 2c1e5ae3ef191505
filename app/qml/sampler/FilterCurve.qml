pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.sampler

// One filter type's response sketch: 32 one-pixel dashes over the fixed list 0 … 31, each a little
// wider than the step between them so they read as a line, placed by SamplerReadouts.filterDash and
// shown only while the section's type is this curve's.
Repeater {
    id: repeater

    required property string curve
    // The filter section's settings and width, bound by it.
    property real cutoff: 0
    property real resonance: 0
    property string filterType: ""
    property bool filterOn: false
    property real sectionWidth: 0

    model: 32

    Rectangle {
        required property int index
        readonly property var dash: SamplerReadouts.filterDash(repeater.curve, index, repeater.cutoff,
                                                               repeater.resonance, repeater.sectionWidth)
        visible: repeater.filterType === repeater.curve
        x: dash.x
        y: dash.y
        width: dash.width
        height: 1
        color: repeater.filterOn ? Theme.accent : Theme.textMuted
    }
}
