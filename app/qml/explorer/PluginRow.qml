import QtQuick

// One plug-in of the catalogue: its name beside the plug icon, hidden (keeping its place) while the
// format filter (`shownFormat`; "All" shows every one) excludes it. It never drags. The browser binds
// `selected` and answers the click.
Item {
    id: pluginRow

    required property int index
    required property var modelData    // PluginEntry: category, name, format
    property string shownFormat: "All"
    property bool selected: false

    signal clicked()

    visible: shownFormat === "All" || shownFormat === modelData.format
    height: 28

    BrowserRow {
        objectName: "pluginBrowserRow"
        width: pluginRow.width
        name: pluginRow.modelData.name
        icon: "explorer-plug"
        selected: pluginRow.selected
        onClicked: pluginRow.clicked()
    }
}
