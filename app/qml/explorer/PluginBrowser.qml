pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The Plugins page: the "Plugins" title box, the format chips (All, Native, VST3, CLAP) spread across
// their band, and the constant catalogue under "PLUGINS". Nothing is scanned or loaded. A chip
// chooses which rows are drawn (hidden rows keep their place); a click on a row selects it and names
// the plug-in and its format. The page neither scrolls nor clips.
Item {
    id: pluginBrowser

    property string activeFilter: "All"
    property int selectedIndex: -1
    readonly property var plugins: [
        {category: "Instruments", name: "Zorvi Synth", format: "Native"},
        {category: "Effects", name: "Zorvi EQ", format: "Native"},
        {category: "Effects", name: "Zorvi Compressor", format: "Native"},
        {category: "Effects", name: "Dravel", format: "Native"},
        {category: "Instruments", name: "Surge XT", format: "VST3"},
        {category: "Instruments", name: "Surge XT", format: "CLAP"}
    ]

    signal pluginSelected(string name, string format)

    readonly property var chips: [{value: "All", width: 45}, {value: "Native", width: 55},
                                  {value: "VST3", width: 48}, {value: "CLAP", width: 48}]
    readonly property var chipSpans: BoxLayout.solve(chips.map(c => ({fixed: c.width})), width, 3, 0, 0,
                                                     BoxLayout.SpaceBetween)

    implicitHeight: 62 + list.height

    BrowserBadge {
        objectName: "pluginHeader"
        width: pluginBrowser.width
        icon: "explorer-plug"
        text: "Plugins"
    }
    Item {
        objectName: "filterRow"
        y: 31
        width: pluginBrowser.width
        height: 26
        Repeater {
            model: pluginBrowser.chips
            delegate: BrowserChip {
                required property int index
                required property var modelData
                objectName: "filterChip"
                x: pluginBrowser.chipSpans[index].pos
                y: 1.5
                width: modelData.width
                text: modelData.value
                chosen: pluginBrowser.activeFilter === modelData.value
                // The "All" chip reads in the text colour when chosen, the formats in the accent.
                chosenLabelColor: modelData.value === "All" ? Theme.text : Theme.accent
                onClicked: pluginBrowser.activeFilter = modelData.value
            }
        }
    }
    Item {
        id: list
        objectName: "pluginList"
        y: 62
        width: pluginBrowser.width
        height: 20 + 29 * pluginBrowser.plugins.length
        BrowserListHeading {
            width: list.width
            text: "PLUGINS"
        }
        Repeater {
            model: pluginBrowser.plugins
            delegate: PluginRow {
                y: 21 + 29 * index
                width: list.width
                shownFormat: pluginBrowser.activeFilter
                selected: pluginBrowser.selectedIndex === index
                onClicked: {
                    pluginBrowser.selectedIndex = index
                    pluginBrowser.pluginSelected(modelData.name, modelData.format)
                }
            }
        }
    }
}
