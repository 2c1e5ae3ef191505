pragma ComponentBehavior: Bound
import QtQuick

// The four tabs in the status bar that choose the bottom dock's panel. It holds which panel is active
// and whether the dock is open (the main window's activePanel and panelOpen): a click on the active
// tab of an open dock closes it and leaves no tab active; any other click opens the dock on the tab's
// panel. The active tab follows activePanel alone, so the dock can be closed with its tab still lit.
Item {
    id: switcher

    property int activePanel: -1        // 0 mixer, 1 sampler, 2 piano roll, 3 assistant; −1 none
    property bool panelOpen: false
    readonly property var labels: ["Mixer", "Sampler", "Piano Roll", "AI Assistant"]

    // The tabs with 6 px between them and 5 px at both ends; a wider switcher centres them.
    implicitWidth: tabs.implicitWidth + 10
    implicitHeight: 26

    function select(panel: int) {
        if (activePanel === panel && panelOpen) {
            panelOpen = false
            activePanel = -1
        } else {
            activePanel = panel
            panelOpen = true
        }
    }

    Row {
        id: tabs
        x: 5 + (switcher.width - 10 - implicitWidth) / 2
        y: 5.5
        spacing: 6

        Repeater {
            model: switcher.labels
            PanelSwitcherTab {
                required property int index
                required property string modelData
                objectName: "tab" + index
                label: modelData
                panel: index
                activePanel: switcher.activePanel
                onSelectPanel: switcher.select(panel)
            }
        }
    }
}
