pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// The drop-down under the header's menu button: "PATTERNS", one row per pattern by its name (the
// current one lit), then the four actions on the current pattern. Every click reports and closes the list. The
// list ends above `roomBottom` (the window's lower edge, in the parent's coordinates): the pattern rows
// that do not fit scroll between the caption and the actions, by the wheel anywhere over the list and
// by their bar, and the actions stay in sight.
BeatDropDown {
    id: popup

    property var patternNames: []
    property int currentPattern: 0
    property real roomBottom: Infinity
    readonly property int rowCount: patternNames.length
    // Whole rows of 25 px, as many as the room holds below the top (150 px are the caption's, the
    // separator's, the actions' and the margins'), at least one.
    readonly property int rowsShown: Math.min(rowCount, Math.max(1, Math.floor((roomBottom - 8 - y - 150) / 25)))
    readonly property real rowsHeight: 25 * rowsShown

    signal patternRowClicked(int pattern)
    signal duplicatePatternClicked()
    signal copyPatternClicked()
    signal clearPatternClicked()
    signal deletePatternClicked()

    y: 63
    width: 160
    height: rowsHeight + 150
    onWheelMoved: (dy) => rows.scrollBy(dy)

    BeatPopupEntry { y: 2; text: "PATTERNS"; textColor: Theme.textMuted; clickable: false }

    ListView {
        id: rows
        objectName: "patternRows"
        y: 27
        width: popup.width
        height: popup.rowsHeight
        clip: true
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        spacing: 1
        model: popup.rowCount
        T.ScrollBar.vertical: ListScrollBar {
            objectName: "patternRowsBar"
            policy: rows.contentHeight > rows.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
        }
        delegate: BeatPopupEntry {
            required property int index
            // The pattern's name, as the clip pool names it.
            text: popup.patternNames[index]
            highlighted: Math.abs(index - popup.currentPattern) < 0.000001
            textColor: highlighted ? Theme.text : Theme.textMuted
            onClicked: popup.act(() => popup.patternRowClicked(index))
        }
        // Opened on a long list, it shows the current pattern.
        Component.onCompleted: positionViewAtIndex(popup.currentPattern, ListView.Contain)

        function scrollBy(dy) {
            contentY = Math.max(originY, Math.min(originY + contentHeight - height, contentY + dy))
        }
    }

    Rectangle { x: 2; y: 27 + popup.rowsHeight; width: 156; height: 1; color: Theme.surface }

    Repeater {
        model: [["Duplicate Beat", "duplicate"], ["Copy Beat", "copy"], ["Clear Beat", "clear"], ["Delete Beat", "delete"]]
        BeatPopupEntry {
            required property var modelData
            required property int index
            y: 29 + popup.rowsHeight + 25 * index
            text: modelData[0]
            textColor: modelData[1] === "delete" ? Theme.amber : Theme.text
            onClicked: popup.act(() => popup[modelData[1] + "PatternClicked"]())
        }
    }

    function act(raise) {
        raise()
        close()
    }
}
