import QtQuick

// One plug-in of the catalogue: its name beside the plug icon, hidden (keeping its place) while the
// format filter excludes it; a click selects it and names it to the browser. It never drags.
Item {
    id: pluginRow

    required property int index
    required property var modelData    // PluginEntry: category, name, format
    required property Item browser

    visible: browser.activeFilter === "All" || browser.activeFilter === modelData.format
    height: 28

    BrowserRow {
        objectName: "pluginBrowserRow"
        width: pluginRow.width
        name: pluginRow.modelData.name
        icon: "explorer-plug"
        selected: pluginRow.browser.selectedIndex === pluginRow.index
        onClicked: {
            pluginRow.browser.selectedIndex = pluginRow.index
            pluginRow.browser.pluginSelected(pluginRow.modelData.name, pluginRow.modelData.format)
        }
    }
}
