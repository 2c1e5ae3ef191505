import QtQuick

// The drop-down under the header's menu button: "PATTERNS", one row per pattern (the current one
// lit), then the four actions on the current pattern. Every click reports and closes the list.
Rectangle {
    id: popup

    property var patternNames: []
    property int currentPattern: 0
    readonly property int rowCount: patternNames.length

    signal patternRowClicked(int pattern)
    signal duplicatePatternClicked()
    signal copyPatternClicked()
    signal clearPatternClicked()
    signal deletePatternClicked()
    signal done()

    y: 63
    width: 160
    height: 25 * (rowCount + 6)
    radius: 4
    color: Theme.border
    border.width: 1
    border.color: Theme.surface

    BeatPopupEntry { y: 2; text: "PATTERNS"; textColor: Theme.textMuted; clickable: false }

    Repeater {
        model: popup.rowCount
        BeatPopupEntry {
            required property int index
            y: 27 + 25 * index
            text: "Pattern " + (index + 1)
            highlighted: Math.abs(index - popup.currentPattern) < 0.000001
            textColor: highlighted ? Theme.text : Theme.textMuted
            onClicked: popup.act(() => popup.patternRowClicked(index))
        }
    }

    Rectangle { x: 2; y: 27 + 25 * popup.rowCount; width: 156; height: 1; color: Theme.surface }

    Repeater {
        model: [["Duplicate Beat", "duplicate"], ["Copy Beat", "copy"], ["Clear Beat", "clear"], ["Delete Beat", "delete"]]
        BeatPopupEntry {
            required property var modelData
            required property int index
            y: 29 + 25 * popup.rowCount + 25 * index
            text: modelData[0]
            textColor: modelData[1] === "delete" ? Theme.amber : Theme.text
            onClicked: popup.act(() => popup[modelData[1] + "PatternClicked"]())
        }
    }

    function act(raise) {
        raise()
        done()
    }
}
