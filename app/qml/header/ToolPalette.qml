pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The six edit tools (0 select, 1 slice, 2 glue, 3 stretch, 4 draw, 5 erase). The palette keeps the
// chosen tool itself; every click chooses and reports, the chosen tool again included.
Item {
    id: toolPalette

    property int activeTool: 0
    readonly property var tools: ["select", "slice", "glue", "stretch", "draw", "erase"]
    // Six 18 px buttons 2 apart, centred between paddings of 4; from the left edge when they do not fit.
    readonly property var spans: BoxLayout.solve(tools.map(() => ({ fixed: 18 })), width, 2, 4, 4, BoxLayout.Center)

    signal toolChanged(int tool)

    height: 20

    Repeater {
        model: toolPalette.tools
        IconButton {
            required property int index
            required property string modelData
            objectName: "tool-" + modelData
            x: toolPalette.spans[index].pos
            y: 1
            active: toolPalette.activeTool === index
            icon: "tool-" + modelData + (active ? "-active" : "")
            activeBackground: Theme.alert
            activeIconColor: Theme.white
            pressedIconColor: active ? Theme.white : Theme.accentLight
            onClicked: toolPalette.choose(index)
        }
    }

    function choose(tool: int) {
        activeTool = tool
        toolChanged(tool)
    }
}
