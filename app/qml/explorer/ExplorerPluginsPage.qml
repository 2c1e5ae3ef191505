import QtQuick

// The Plugins page: the plug-in catalogue; a chosen plug-in goes to the panel's preview texts.
PluginBrowser {
    required property ExplorerPanel explorer

    objectName: "pluginBrowser"
    onPluginSelected: (name, format) => {
        explorer.previewName = name
        explorer.previewInfo = format
    }
}
